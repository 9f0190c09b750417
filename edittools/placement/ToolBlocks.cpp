#include "edittools/placement/ToolBlocks.h"

#include "edittools/placement/BlockPlacement.h"
#include "hostlink/HostWindows.h"

#include <initializer_list>
#include <vector>

namespace {

bool IsWindowOfThisProcess(HWND window)
{
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    return process == ::GetCurrentProcessId();
}

CRect ScreenRectOf(HWND window)
{
    CRect rect;
    ::GetWindowRect(window, &rect);
    return rect;
}

// A host window that a block goes beside, and what of it the block must leave uncovered.
struct BlockHost
{
    HWND window = nullptr;
    std::vector<RECT> keepClear;
};

// Nothing when the window, or one of the areas that show it is usable, is missing or minimised. A
// floating tool palette is kept clear as well.
BlockHost BesideHostWindow(HWND window, std::initializer_list<HWND> keepClear)
{
    if (!window || ::IsIconic(window))
        return {};
    BlockHost host{window, {}};
    for (HWND area : keepClear) {
        if (!area)
            return {};
        host.keepClear.push_back(ScreenRectOf(area));
    }
    if (const ToolPaletteLookup floating = FindToolPalette(); floating.found)
        host.keepClear.push_back(ScreenRectOf(floating.palette));
    return host;
}

RECT VirtualScreen()
{
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

std::optional<CPoint> PlaceToolBlock(const ToolBlock& block, const CWnd& overlay, const BlockHost& host)
{
    const std::optional<POINT> place =
        PlaceBlockBeside(block.Size(), ScreenRectOf(host.window), host.keepClear, VirtualScreen());
    if (!place)
        return std::nullopt;
    CPoint client = *place;
    overlay.ScreenToClient(&client);
    return client;
}

} // namespace

BlockPlaces WantedBlockPlaces(const ToolBlocks& blocks, const CWnd& overlay)
{
    const HWND front = ::GetForegroundWindow();
    const bool ownInFront = front && IsWindowOfThisProcess(front);
    const BlockHost crop = BesideHostWindow(FindHostCropWindow(), {FindHostCropView()});
    const BlockHost edit = BesideHostWindow(FindHostEditWindow(), {FindHostImageView(), FindHostEditPalette().palette});
    const bool cropWanted = crop.window && (front == crop.window || (ownInFront && blocks.m_cropBlock.IsShown()));
    const bool editWanted =
        !cropWanted && edit.window && (front == edit.window || (ownInFront && blocks.m_editBlock.IsShown()));
    BlockPlaces places;
    if (cropWanted)
        places.crop = PlaceToolBlock(blocks.m_cropBlock, overlay, crop);
    if (editWanted)
        places.edit = PlaceToolBlock(blocks.m_editBlock, overlay, edit);
    return places;
}
