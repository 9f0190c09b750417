#pragma once
#include <windows.h>

#include <string>

// What the look-alike helper shows in its text probe window, read back across the process boundary.
inline constexpr const TCHAR* kTextProbeClass = TEXT("HostlinkTextProbe");
// The probe's title, and its title once the look-alike's file-type combo has been asked anything.
inline constexpr const char16_t* kProbeTitle = u"probe";
inline constexpr const char16_t* kProbeAskedTitle = u"asked";
inline constexpr int kProbeEdit = 10;
inline constexpr int kProbeCombo = 11;
inline constexpr int kProbeList = 12;
inline constexpr const char16_t* kProbeEditText = u"C:\\Sortie été\\lot №2";
inline constexpr const char16_t* kProbeItems[] = {u"IMG_0001.CR2", u"Réglé – ✓", u""};
// A longer list, read by several threads at once: row i of kProbeManyRows.
inline constexpr int kProbeManyList = 13;
inline constexpr int kProbeManyRows = 600;
inline std::u16string ProbeManyRow(int i)
{
    std::u16string row = u"IMG_";
    for (char digit : std::to_string(i))
        row += char16_t(digit);
    return row + std::u16string(size_t(i % 5), u'é') + u".CR2";
}
