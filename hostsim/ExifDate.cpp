#include "hostsim/ExifDate.h"

namespace sim {

namespace {

void Put16(std::vector<uint8_t>& out, unsigned value)
{
    out.push_back(uint8_t(value & 0xFF));
    out.push_back(uint8_t((value >> 8) & 0xFF));
}

void Put32(std::vector<uint8_t>& out, uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

void PutEntry(std::vector<uint8_t>& out, unsigned tag, unsigned type, uint32_t count, uint32_t valueOrOffset)
{
    Put16(out, tag);
    Put16(out, type);
    Put32(out, count);
    Put32(out, valueOrOffset);
}

} // namespace

std::vector<uint8_t> ExifWithDateTimeOriginal(const std::string& date)
{
    constexpr unsigned kLong = 4, kAscii = 2;
    constexpr uint32_t kIfd0 = 8, kExifIfd = kIfd0 + 2 + 12 + 4, kDate = kExifIfd + 2 + 12 + 4;
    std::string text = date.substr(0, 19);
    text.resize(19, ' ');

    std::vector<uint8_t> out = {'E', 'x', 'i', 'f', 0, 0};
    std::vector<uint8_t> tiff = {'I', 'I', 42, 0};
    Put32(tiff, kIfd0);
    Put16(tiff, 1);
    PutEntry(tiff, 0x8769, kLong, 1, kExifIfd); // pointer to the Exif IFD
    Put32(tiff, 0);
    Put16(tiff, 1);
    PutEntry(tiff, 0x9003, kAscii, 20, kDate); // DateTimeOriginal
    Put32(tiff, 0);
    tiff.insert(tiff.end(), text.begin(), text.end());
    tiff.push_back(0);
    out.insert(out.end(), tiff.begin(), tiff.end());
    return out;
}

} // namespace sim
