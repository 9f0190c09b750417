#pragma once
#include <windows.h>

#include "framework/text/String.h"

#include <map>
#include <optional>

// A list of strings kept as the values "1" .. "n" of one section, with n in a count value of the same
// section. Readers go by the count alone: a value beyond it is stale and is overwritten by the next
// append.
class NumberedList
{
public:
    NumberedList(LPCTSTR section, LPCTSTR countEntry, int maxCount)
        : m_section(section), m_countEntry(countEntry), m_maxCount(maxCount)
    {}

    // The stored count, read within 0 .. the list's maximum.
    int GetCount() const;
    // Whether the count stands at the list's maximum: nothing more may be appended.
    bool IsFull() const;
    void SetCount(int count) const;
    // Entry n, the empty string when it is missing.
    CString Read(int n) const;
    // Stores entry n; the count is left as it is.
    void Write(const CString& text, int n) const;
    // Appends after the counted entries; returns the new entry's number.
    int Append(const CString& text) const;
    // The entries 1 .. count that are stored, by number, in one pass over the section: a stored count
    // may stand far beyond the entries, and a read per number would hold the user interface for
    // seconds.
    std::map<int, CString> ReadStored() const;
    // The first entry whose text equals `text` without regard to case; nothing without one.
    std::optional<int> FindNoCase(const CString& text) const;
    // Removes entry i (from 1) and moves the later ones down; an index outside 1..count changes nothing.
    void Remove(int i) const;

private:
    LPCTSTR m_section;
    LPCTSTR m_countEntry;
    int m_maxCount;
};

// Custom picture styles: name, separator, path of the style file.
inline constexpr int kMaxCustomPictureStyles = 32765;
NumberedList CustomPictureStyleList();

// Custom crop ratios: "<width> : <height>" as the host's edits show them. They stand as items of the
// host's ratio list as the styles stand in the program's own, and take the same cap.
inline constexpr int kMaxCustomRatios = kMaxCustomPictureStyles;
NumberedList CustomRatioList();
