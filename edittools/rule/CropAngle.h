#pragma once
#include "framework/text/TString.h"

#include <windows.h>

#include <optional>
#include <string>

// The host's crop angle: its edit holds degrees with a decimal comma ("-1,50").

// The number at the start of the text, read with a decimal comma or point; nothing when the text does
// not begin with a number.
std::optional<double> ParseHostAngle(const TString& text);

struct CropAngleEdit
{
    HWND dialog = nullptr; // the crop window's dialog
    HWND edit = nullptr; // its angle edit
};
// Both found, or both null.
CropAngleEdit FindHostCropAngleEdit();

// The angle the edit holds now; nothing when it does not read as a number.
std::optional<double> ReadHostCropAngle(const CropAngleEdit& crop);

// Replaces the edit's text with the clipboard's, then presses the angle spin's upper and lower halves
// once each, which has the host take the text.
void PasteHostCropAngle(const CropAngleEdit& crop);
