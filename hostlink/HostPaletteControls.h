#pragma once

// Controls of the edit palette's pages that the program reads and drives.

// Page 2: the level edits, on the host's 0 to 255 scale.
inline constexpr int kHostInputBlackEdit = 2400;
inline constexpr int kHostInputWhiteEdit = 2401;
inline constexpr int kHostOutputBlackEdit = 2402;
inline constexpr int kHostOutputWhiteEdit = 2403;
// The order in which a click on each makes the host take all four.
inline constexpr int kHostLevelEditCommitOrder[4] = {kHostInputWhiteEdit, kHostInputBlackEdit, kHostOutputWhiteEdit,
                                                     kHostOutputBlackEdit};
// Where an edit is clicked.
inline constexpr int kHostEditClickX = 3;
inline constexpr int kHostEditClickY = 3;

// Page 1: the brightness trackbar, under its id and its twin's, tried in this order.
inline constexpr int kHostBrightnessTrackbars[2] = {2500, 22500};
// Page 1: the picture-style list and the button that loads a style file; each may stand under its
// twin's id (kHostTwinIdOffset further).
inline constexpr int kHostPictureStyleList = 2201;
inline constexpr int kHostPictureStyleLoadButton = 2606;
