#pragma once
#include "framework/text/String.h"
#include "recipes/HostRecipeExchange.h"

#include <optional>

// Five numbered snapshots per image: recipe files "<image file>_SnapShot<n>.vrd" in a folder
// "SnapShots" beside the image, whose path the host's edit window shows in its title.

inline constexpr int kSnapshotCount = 5;

// The snapshot path of number n for an edit-window title: the image path is the text between the first
// '[' and the last ']' (without a trailing " *"). Empty when the title has no usable ']' or the image
// path is not a plain absolute path (drive or UNC, no wildcard, no '"'): the path is typed into the
// host's dialog and names files that are created and deleted.
CString SnapshotPathFromTitle(const CString& title, int n);

// The same for the host's edit window now; empty without one.
CString GetSnapshotPath(int n);

// Saves or restores snapshot n through the host, creating the "SnapShots" folder first. Without a
// snapshot path nothing happens and there is no outcome.
std::optional<RecipeExchangeOutcome> SaveSnapshot(int n);
std::optional<RecipeExchangeOutcome> RestoreSnapshot(int n);

// Sends snapshot n of the image to the recycle bin when that file exists.
void DeleteSnapshot(int n);

// The host exchanges of the two operations. A save that the host did not write says so.
RecipeExchangeOutcome SaveSnapshotThroughHost(const CString& path);
RecipeExchangeOutcome LoadSnapshotThroughHost(const CString& path);
