#pragma once
#include "edittools/placement/ToolBlock.h"

#include <optional>

// The main window's two blocks of controls beside the host's windows: the edit window's, which carries
// the histogram panel's box, and the crop window's.
struct ToolBlocks
{
    ToolBlock m_editBlock;
    ToolBlock m_cropBlock;
    // The histogram panel's box as the template lays out its buttons.
    CRect m_rcPanelTemplate;
};

// Where the blocks go on this heartbeat, in overlay client coordinates; nothing for a block to hide. A
// block goes beside its host window while that window is in front, or while one of the program's own
// windows is in front right after it (the user is working with the controls); the crop window's block
// wins over the edit window's. A block never covers the host's image view or tool palette, so captures
// of the view read the picture alone, and stays on the virtual screen.
struct BlockPlaces
{
    std::optional<CPoint> crop;
    std::optional<CPoint> edit;
};
BlockPlaces WantedBlockPlaces(const ToolBlocks& blocks, const CWnd& overlay);
