#pragma once
#include "framework/text/TString.h"
#include "hostlink/HostWindows.h"

#include <array>
#include <string>

// The histogram panel keeps the host's four level edits as: input black, the input-white gap
// (255 - input white), output black and the output-white gap, the last two on a 0 to 100 scale.
enum KeptLevel
{
    kInputBlack = 0,
    kInputWhiteGap = 1,
    kOutputBlack = 2,
    kOutputWhiteGap = 3
};
using KeptLevels = std::array<int, 4>;

// The edit on page 2 that holds each kept level.
int HostEditOfLevel(int level);

// Whether page 2 of the palette holds all four level edits.
bool HasAllLevelEdits(const EditPaletteLookup& palette);

// A host edit's text as a kept level: the text read as a decimal number (0 without digits), converted,
// and 0 when the result lies outside what the panel keeps.
int KeptLevelFromHostText(int level, const TString& text);
// The text written back to the host for a kept level.
TString HostTextOfKeptLevel(int level, int value);

// Reads the four edits of page 2 into `levels` in two passes, each behind a posted click on page 2's
// tab and a click back on the page that was showing. Does nothing without the tab control or the
// pages; a pass without one of the edits reads nothing. A host that stops answering the clicks ends
// the reads there, the levels kept as they were.
void ReadHostLevels(const EditPaletteLookup& palette, KeptLevels& levels);

// Writes one kept level into its edit; nothing when page 2 or the edit is missing.
void WriteHostLevel(const EditPaletteLookup& palette, int level, int value);

// Makes the host take what its edits hold: page 2 in front, a sent click on each edit, then the page
// that was showing back in front. Nothing without the tab control or page 2.
void CommitHostLevels(const EditPaletteLookup& palette);
