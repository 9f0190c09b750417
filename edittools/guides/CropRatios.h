#pragma once
#include "framework/text/String.h"

#include <windows.h>

#include <optional>

// Custom crop ratios in the host's ratio list: the entries after the host's own entry for a typed
// ratio.

struct RatioList
{
    HWND dialog = nullptr; // the crop window's dialog
    HWND combo = nullptr; // its ratio list
};
// Both found, or both null.
RatioList FindHostRatioList();

// "<width> : <height>" from the crop dialog's width and height edits; nothing when one is missing.
std::optional<CString> ReadTypedRatio(const RatioList& ratios);

// Appends the typed ratio and selects it, only while the host's typed-ratio entry is selected.
// Returns the text added.
std::optional<CString> AddTypedRatio(const RatioList& ratios);

// Deletes the added entry whose text is exactly the typed ratio (ignoring case) and selects the entry
// that takes its place, or the new last one. The host's own entries are never touched. Returns the
// text removed.
std::optional<CString> RemoveTypedRatio(const RatioList& ratios);
