#include "hostsim/RecipeFile.h"

#include "hostsim/SimText.h"

#include <windows.h>

namespace sim {

namespace {

bool ParseInts(const std::string& text, int* out, size_t count)
{
    std::vector<std::string> parts = Split(text, ',');
    if (parts.size() != count)
        return false;
    for (size_t i = 0; i < count; ++i) {
        auto value = ParseInt(parts[i]);
        if (!value)
            return false;
        out[i] = int(*value);
    }
    return true;
}

} // namespace

std::string FormatRecipe(const Adjustments& a, const std::u16string& styleName, const std::u16string& source)
{
    auto n = [](int v) { return std::to_string(v); };
    return "DPPSIM-VRD 1\nbrightness=" + n(a.brightness) + "\nlevels=" + n(a.inBlack) + "," + n(a.inWhite) + "," +
           n(a.outBlack) + "," + n(a.outWhite) + "\nstyle=" + n(a.style) + "|" + Utf8(styleName) +
           "\ncolour=" + n(a.hue) + "," + n(a.strength) + "\nalerts=" + n(a.alertOver) + "," + n(a.alertUnder) +
           "\nsource=" + Utf8(source) + "\n";
}

std::optional<Adjustments> ParseRecipe(const std::string& text)
{
    std::vector<std::string> lines = Split(text, '\n');
    if (lines.empty() || Trim(lines[0]) != "DPPSIM-VRD 1")
        return std::nullopt;
    Adjustments a;
    for (const std::string& raw : lines) {
        std::string line = Trim(raw);
        size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        std::string key = line.substr(0, equals), value = line.substr(equals + 1);
        int v[4] = {};
        if (key == "brightness" && ParseInts(value, v, 1))
            a.brightness = v[0];
        else if (key == "levels" && ParseInts(value, v, 4))
            a.inBlack = v[0], a.inWhite = v[1], a.outBlack = v[2], a.outWhite = v[3];
        else if (key == "style" && ParseInts(value.substr(0, value.find('|')), v, 1))
            a.style = v[0];
        else if (key == "colour" && ParseInts(value, v, 2))
            a.hue = v[0], a.strength = v[1];
        else if (key == "alerts" && ParseInts(value, v, 2))
            a.alertOver = v[0] != 0, a.alertUnder = v[1] != 0;
    }
    return a;
}

PictureStyle ParsePictureStyle(const std::string& text, const std::u16string& path)
{
    PictureStyle style;
    style.path = path;
    for (const std::string& raw : Split(text, '\n')) {
        std::string line = Trim(raw);
        if (line.starts_with("name=") && style.name.empty())
            style.name = Utf16(Trim(line.substr(5)));
        else if (line.starts_with("tint="))
            ParseInts(line.substr(5), style.tint.data(), 3);
    }
    if (style.name.empty()) {
        std::u16string title = path.substr(path.find_last_of(u"\\/") + 1);
        style.name = title.substr(0, title.rfind(u'.'));
    }
    return style;
}

bool ReadWholeFile(const std::u16string& path, std::string& text)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    text.clear();
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
        text.append(buffer, read);
    CloseHandle(file);
    return true;
}

bool WriteWholeFile(const std::u16string& path, const std::string& text)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    bool ok = WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr) && written == text.size();
    CloseHandle(file);
    return ok;
}

bool FolderExists(const std::u16string& path)
{
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace sim
