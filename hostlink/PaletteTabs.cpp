#include "hostlink/PaletteTabs.h"

void ClickPaletteTab(HWND tabs, int page, Delivery delivery)
{
    const POINT& point = kPaletteTabPoints[page - 1];
    DeliverHostClick(tabs, point.x, point.y, delivery);
}

int ShownPalettePage(const EditPaletteLookup& palette)
{
    auto visible = [](HWND page) { return (GetWindowLongPtr(page, GWL_STYLE) & WS_VISIBLE) != 0; };
    if (visible(palette.pages[0]))
        return 1;
    return visible(palette.pages[1]) ? 2 : 3;
}
