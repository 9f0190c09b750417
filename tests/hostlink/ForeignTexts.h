#pragma once
#include <windows.h>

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
