#pragma once
#include <windows.h>

#include <array>
#include <vector>

// Windows shaped like the host's, built on the calling thread: the test program builds them as the
// host, the look-alike helper builds the same shapes in a process that is not the host.
namespace shapes {

void RegisterClasses();

HWND Dialog(HWND parent, const char16_t* title, RECT rect, int id = 0);
HWND TopLevel(const TCHAR* className, const char16_t* title, RECT rect);
HWND Child(HWND parent, const TCHAR* className, int id, DWORD style = 0, const char16_t* text = u"");

struct Palette
{
    HWND palette = nullptr;
    HWND tabs = nullptr;
    std::array<HWND, 3> pages{};
    HWND trackbar = nullptr; // on page 1
    HWND levels = nullptr; // first child of the container on page 1
};
// A palette dialog: tab control, then pages 1 to 3; page 1 shows. Page 1 holds a trackbar with id
// trackbarId (-12..12) and the levels container. A tab click shows its page.
Palette MakePalette(HWND palette, int trackbarId);

struct EditWindow
{
    HWND window = nullptr;
    HWND view = nullptr;
    Palette palette; // empty when built without one
};
EditWindow MakeEditWindow(bool withPalette);

struct CropWindow
{
    HWND window = nullptr;
    HWND dialog = nullptr;
    HWND view = nullptr;
};
CropWindow MakeCropWindow();

HWND MakeMainWindow(const char16_t* title);
// pageCount dialog children; control 22500 on page 1 when there is one.
HWND MakeToolPalette(const char16_t* title, SIZE size, int pageCount, bool guardDisabled);
// The four colour controls, base ids plus idOffset (0 or 20000).
HWND MakeColourDialog(int idOffset);
HWND MakeBatchDialog();
// Combo 1136 lists `filter` and "All files (*.*)"; `selected` selects the first entry.
HWND MakeFileDialog(const char16_t* filter, bool selected);

// The visible top-level windows of a process, topmost first.
std::vector<HWND> VisibleTopLevelWindowsOf(DWORD processId);

} // namespace shapes
