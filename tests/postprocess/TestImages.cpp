#include "tests/postprocess/TestImages.h"

#include "postprocess/finishing/ImageFile.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace {

void PutLittle(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

Magick::Image FromPixels(int columns, int rows, const char* map, const std::vector<unsigned char>& pixels)
{
    return Magick::Image(columns, rows, map, MagickCore::CharPixel, pixels.data());
}

} // namespace

Magick::Image MakePhoto(int columns, int rows)
{
    std::vector<unsigned char> pixels(static_cast<size_t>(columns) * rows * 3);
    unsigned char* p = pixels.data();
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const double u = static_cast<double>(x) / columns, v = static_cast<double>(y) / rows;
            const double detail = 24.0 * std::sin(x * 0.37) * std::cos(y * 0.23);
            *p++ = static_cast<unsigned char>(std::clamp(40.0 + 180.0 * u + detail, 0.0, 255.0));
            *p++ = static_cast<unsigned char>(std::clamp(60.0 + 150.0 * v - detail, 0.0, 255.0));
            *p++ = static_cast<unsigned char>(std::clamp(200.0 - 120.0 * u * v + detail * 0.5, 0.0, 255.0));
        }
    }
    return FromPixels(columns, rows, "RGB", pixels);
}

Magick::Image MakeScene(int columns, int rows)
{
    uint32_t seed = 20111231;
    auto random = [&] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>(seed >> 8) / (1 << 24);
    };
    const size_t pixels = static_cast<size_t>(columns) * rows;
    std::vector<double> light(pixels * 3, 0.0);
    // Octaves of smooth noise, each finer one weaker, as natural scenes have.
    double amplitude = 90;
    for (int cell = 1024; cell >= 2; cell /= 2, amplitude *= 0.62) {
        const int gridColumns = columns / cell + 2, gridRows = rows / cell + 2;
        std::vector<double> grid(static_cast<size_t>(gridColumns) * gridRows * 3);
        for (double& g : grid)
            g = random() - 0.5;
        for (int y = 0; y < rows; ++y) {
            const double gy = static_cast<double>(y) / cell;
            const int y0 = static_cast<int>(gy);
            const double fy = gy - y0, wy = fy * fy * (3 - 2 * fy);
            for (int x = 0; x < columns; ++x) {
                const double gx = static_cast<double>(x) / cell;
                const int x0 = static_cast<int>(gx);
                const double fx = gx - x0, wx = fx * fx * (3 - 2 * fx);
                for (int c = 0; c < 3; ++c) {
                    auto at = [&](int i, int j) { return grid[(static_cast<size_t>(j) * gridColumns + i) * 3 + c]; };
                    const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * wx;
                    const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * wx;
                    light[(static_cast<size_t>(y) * columns + x) * 3 + c] += amplitude * (top + (bottom - top) * wy);
                }
            }
        }
    }
    // Hard edges: discs of flat colour, shaded by the light above.
    for (int disc = 0; disc < 24; ++disc) {
        const double cx = random() * columns, cy = random() * rows, radius = (0.02 + 0.1 * random()) * columns;
        const double colour[3] = {random() * 160 - 80, random() * 160 - 80, random() * 160 - 80};
        for (int y = std::max(0, static_cast<int>(cy - radius)); y < std::min(rows, static_cast<int>(cy + radius) + 1);
             ++y)
            for (int x = std::max(0, static_cast<int>(cx - radius));
                 x < std::min(columns, static_cast<int>(cx + radius) + 1); ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius)
                    for (int c = 0; c < 3; ++c)
                        light[(static_cast<size_t>(y) * columns + x) * 3 + c] += colour[c];
    }
    std::vector<unsigned char> bytes(pixels * 3);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(std::clamp(128.0 + light[i] + 6 * (random() - 0.5), 0.0, 255.0));
    return FromPixels(columns, rows, "RGB", bytes);
}

std::string ExifWithCaptureDate(std::string_view date)
{
    std::string exif("Exif\0\0", 6);
    const std::string tiffStart = "II*\0";
    exif.append(tiffStart.data(), 4);
    PutLittle(exif, 8, 4); // first IFD right after the header
    PutLittle(exif, 1, 2); // IFD0: one entry, the pointer to the EXIF IFD
    PutLittle(exif, 0x8769, 2);
    PutLittle(exif, 4, 2); // LONG
    PutLittle(exif, 1, 4);
    PutLittle(exif, 26, 4);
    PutLittle(exif, 0, 4); // no next IFD
    PutLittle(exif, 1, 2); // EXIF IFD at 26: DateTimeOriginal
    PutLittle(exif, 0x9003, 2);
    PutLittle(exif, 2, 2); // ASCII
    PutLittle(exif, static_cast<uint32_t>(date.size() + 1), 4);
    PutLittle(exif, 44, 4);
    PutLittle(exif, 0, 4);
    exif.append(date);
    exif += '\0';
    return exif;
}

std::string MakeJpeg(int columns, int rows, std::string_view date)
{
    Magick::Image photo = MakePhoto(columns, rows);
    if (!date.empty()) {
        const std::string exif = ExifWithCaptureDate(date);
        photo.profile("EXIF", Magick::Blob(exif.data(), exif.size()));
    }
    return Encoded(photo, "JPEG");
}

std::string Encoded(Magick::Image image, const std::string& format)
{
    if (format == "JPEG")
        image.quality(92);
    const Magick::Blob encoded = EncodeImage(image, format);
    return std::string(static_cast<const char*>(encoded.data()), encoded.length());
}

std::string MakeWatermarkPng(int columns, int rows)
{
    std::vector<unsigned char> pixels(static_cast<size_t>(columns) * rows * 4);
    unsigned char* p = pixels.data();
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const double dx = (x - columns / 2.0) / (columns / 2.0), dy = (y - rows / 2.0) / (rows / 2.0);
            const double r = std::sqrt(dx * dx + dy * dy);
            *p++ = 250;
            *p++ = static_cast<unsigned char>(200 * (1 - std::min(r, 1.0)));
            *p++ = 30;
            *p++ = static_cast<unsigned char>(r < 1 ? 255 * (1 - r * 0.6) : 0);
        }
    }
    Magick::Image mark = FromPixels(columns, rows, "RGBA", pixels);
    const Magick::Blob encoded = EncodeImage(mark, "PNG");
    return std::string(static_cast<const char*>(encoded.data()), encoded.length());
}

TempFolder::TempFolder()
{
    // Wine reuses process ids from one program to the next: a folder left by an earlier program is
    // passed over.
    static int counter = 0;
    TCHAR base[MAX_PATH];
    const DWORD length = GetTempPath(MAX_PATH, base);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::string unique =
            "lks_test_" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(++counter);
        m_path = TString(base, length) + TString(unique.begin(), unique.end());
        if (CreateDirectory(m_path.c_str(), nullptr))
            return;
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    throw std::runtime_error("cannot create the test folder");
}

std::vector<TString> TempFolder::FileNames() const
{
    return FileNamesIn(m_path);
}

std::vector<TString> FileNamesIn(const TString& folder)
{
    std::vector<TString> names;
    WIN32_FIND_DATA found;
    HANDLE search = FindFirstFile((folder + TEXT("\\*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        const TString name(found.cFileName);
        if (name != TEXT(".") && name != TEXT(".."))
            names.push_back(name);
    } while (FindNextFile(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

TempFolder::~TempFolder()
{
    for (const TString& name : FileNames())
        DeleteFile(File(name).c_str());
    RemoveDirectory(m_path.c_str());
}

void WriteFileBytes(const TString& path, std::string_view bytes)
{
    HANDLE file = CreateFile(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot create a test file");
    DWORD written = 0;
    const bool ok =
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
    CloseHandle(file);
    if (!ok)
        throw std::runtime_error("cannot write a test file");
}

std::string ReadFileBytes(const TString& path)
{
    return ReadWholeFile(path);
}
