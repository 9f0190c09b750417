#include "recipes/KeptAsideFile.h"

#include "recipes/RecipeFiles.h"

namespace {

// A new empty file of the folder that nothing else uses; empty when none could be made.
CString ReserveNameBeside(const CString& path)
{
    const CString folder = path.Left(path.ReverseFind(TEXT('\\')) + 1);
    TCHAR reserved[MAX_PATH] = {};
    if (!GetTempFileName(folder, TEXT("upd"), 0, reserved))
        return CString();
    return reserved;
}

} // namespace

KeptAsideFile::KeptAsideFile(const CString& path) : m_path(path)
{
    if (!IsExistingRegularFile(path))
        return;
    const CString backup = ReserveNameBeside(path);
    if (backup.IsEmpty() || !MoveFileEx(path, backup, MOVEFILE_REPLACE_EXISTING)) {
        const DWORD error = GetLastError();
        if (!backup.IsEmpty())
            DeleteFile(backup);
        SetLastError(error);
        m_failed = true;
        return;
    }
    m_backup = backup;
}

bool KeptAsideFile::PutBack()
{
    if (m_backup.IsEmpty()) {
        RemoveEmptyFile(m_path);
        return true;
    }
    if (!MoveFileEx(m_backup, m_path, MOVEFILE_REPLACE_EXISTING))
        return false;
    m_backup.Empty();
    return true;
}
