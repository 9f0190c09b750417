#pragma once
#include "framework/gdi/Geometry.h"
#include "hostlink/HostWindows.h"

// The host's colour wheel, in its dialog's client area: centre (116, 116), radius 96 at full strength,
// hue 0 to the right and angles counted counter-clockwise.
CPoint ColourWheelPoint(int hue, int chroma);

// Types the hue and the strength into the host's colour dialog, then clicks its wheel at their point;
// stops at the first message the dialog leaves unanswered.
void EnterColourCast(const ColorDialogLookup& dialog, int hue, int chroma);
