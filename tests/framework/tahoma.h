#pragma once
#include <windows.h>

// The description of the program's control font: Tahoma at a pixel height, as its windows ask for it.
inline LOGFONT Tahoma(LONG height = -11)
{
    LOGFONT font{};
    font.lfHeight = height;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = PROOF_QUALITY;
    lstrcpyW(font.lfFaceName, u"Tahoma");
    return font;
}
