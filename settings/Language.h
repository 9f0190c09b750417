#pragma once
#include <windows.h>

// The process-wide language flag: true selects the French text of every bilingual message and
// caption, at the moment it is shown. Set from the host's menu language; read on any thread.
extern bool g_bFrench;

// The English or the French text, as the flag says now.
inline const TCHAR* Localized(const TCHAR* english, const TCHAR* french)
{
    return g_bFrench ? french : english;
}
