#pragma once
#include <windows.h>

#include "framework/text/String.h"

// The old version of a recipe or snapshot file, moved under a name of its own folder that nothing else
// uses while the host writes the new one: a write the host cannot finish (a full disk) truncates only
// the new file, and the old one is put back whole.
class KeptAsideFile
{
public:
    // Moves the file at `path` aside when there is one.
    explicit KeptAsideFile(const CString& path);
    KeptAsideFile(const KeptAsideFile&) = delete;
    KeptAsideFile& operator=(const KeptAsideFile&) = delete;

    // There was a file, and it could not be moved aside: the last error says why.
    bool Failed() const { return m_failed; }
    // Where the old file is kept; empty when there was none.
    const CString& Backup() const { return m_backup; }

    // After a write that did not come through: whatever the host left at the path gives way to the old
    // file, or, without one, an empty file the host left is removed. False when the old file could not
    // be put back; it stays at Backup().
    bool PutBack();

private:
    CString m_path;
    CString m_backup;
    bool m_failed = false;
};
