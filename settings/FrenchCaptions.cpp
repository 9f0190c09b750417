#include "settings/FrenchCaptions.h"

void ApplyFrenchCaptions(HWND window, std::span<const FrenchCaption> captions)
{
    for (const FrenchCaption& caption : captions)
        ::SetDlgItemText(window, caption.id, caption.text);
}

void ApplyFrenchCaptions(HMENU menu, std::span<const FrenchCaption> captions)
{
    for (const FrenchCaption& caption : captions)
        ::ModifyMenu(menu, caption.id, MF_BYCOMMAND | MF_STRING, caption.id, caption.text);
}
