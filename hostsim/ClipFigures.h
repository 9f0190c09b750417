#pragma once
#include <string>

namespace sim {

// The host's own clipping figures, so that tests can tell the answer an automatic search must find.
// A figure is a percentage of the picture's pixels, as count x 100 / area.
//   "now":        luminance at 0, luminance at 255, pure black, pure white of the picture shown;
//   "white":      luminance at 255 for each input-white value 0..255 ("-" where the host refuses it);
//   "black":      luminance at 0 for each input-black value 0..255 ("-" where the host refuses it);
//   "brightness": pure black for each brightness position -12..12.
// Every other adjustment stays as the host holds it. Empty for an unknown series.
std::string ClipFigures(const std::string& series);

} // namespace sim
