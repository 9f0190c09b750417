#pragma once
#include "edittools/channels/ChannelToggles.h"
#include "edittools/histogram/HistogramPanel.h"
#include "edittools/levels/LevelSearch.h"

#include <optional>

// Automatic exposure ("AE_BLACK"), best white point and best black point: the searches of LevelSearch
// over the host's brightness trackbars and levels handles, each probe read from the histogram panel
// and shown in its box with the search's progress text. Each stops at once when the host does not
// answer as it should, and within a total time limit.

// What a search works on: the overlay it draws on, the panel it reads, the font of its progress text
// and the toggles that choose the figure of saving blacks.
struct SearchSurface
{
    CWnd& overlay;
    HistogramPanel& panel;
    CFont& font;
    const ChannelToggles& channels;
};

// Drags the host's white or black levels handle to the best point. Nothing to report when the host's
// levels control or view is missing, or the luminance channel is off.
std::optional<SearchStop> RunPointSearch(const SearchSurface& surface, bool whiteHandle);
// Moves each enabled brightness trackbar of the host's first palette page to the lowest position that
// leaves no measured pixel at 0.
SearchStop RunSavingBlacks(const SearchSurface& surface);
