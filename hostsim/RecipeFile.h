#pragma once
#include "hostsim/Picture.h"

#include <array>
#include <optional>
#include <string>

namespace sim {

// The simulator's recipe file: plain UTF-8 lines, so tests can read and compare it.
//   DPPSIM-VRD 1 / brightness= / levels=ib,iw,ob,ow / style=index|name / colour=hue,strength /
//   alerts=O,U / source=<image path>
std::string FormatRecipe(const Adjustments& adjustments, const std::u16string& styleName, const std::u16string& source);
std::optional<Adjustments> ParseRecipe(const std::string& text);

// A picture-style file: "name=<text>" (else the file title) and "tint=r,g,b", loaded from `path`.
struct PictureStyle
{
    std::u16string name;
    std::u16string path;
    std::array<int, 3> tint{};
};
PictureStyle ParsePictureStyle(const std::string& text, const std::u16string& path);

bool ReadWholeFile(const std::u16string& path, std::string& text);
bool WriteWholeFile(const std::u16string& path, const std::string& text);
bool FolderExists(const std::u16string& path);

} // namespace sim
