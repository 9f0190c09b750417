#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace sim {

// An APP1 payload ("Exif\0\0" + a little-endian TIFF structure) whose only tag is DateTimeOriginal.
// The date is written as given ("YYYY:MM:DD HH:MM:SS"), cut or blank-padded to 19 characters.
std::vector<uint8_t> ExifWithDateTimeOriginal(const std::string& date);

} // namespace sim
