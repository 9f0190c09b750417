#include "hostsim/Scenario.h"

#include "hostsim/SimText.h"

#include <windows.h>

namespace sim {

bool Scenario::LoadText(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    bool clean = true;
    std::string section;
    for (const std::string& raw : Split(text, '\n')) {
        std::string line = Trim(raw);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            section = Lower(Trim(std::string_view(line).substr(1, line.size() - 2)));
            continue;
        }
        size_t equals = line.find('=');
        if (equals == std::string::npos || equals == 0) {
            clean = false;
            continue;
        }
        std::string key = Lower(Trim(std::string_view(line).substr(0, equals)));
        Set(section.empty() ? key : section + "." + key, Unquote(Trim(std::string_view(line).substr(equals + 1))));
    }
    return clean;
}

bool Scenario::LoadFile(const std::u16string& path)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    std::string text;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
        text.append(buffer, read);
    CloseHandle(file);
    m_source = path;
    return LoadText(text);
}

bool Scenario::Has(std::string_view key) const
{
    return m_values.contains(Lower(key));
}

std::string Scenario::Get(std::string_view key, std::string_view fallback) const
{
    auto found = m_values.find(Lower(key));
    return found == m_values.end() ? std::string(fallback) : found->second;
}

long Scenario::GetInt(std::string_view key, long fallback) const
{
    auto found = m_values.find(Lower(key));
    if (found == m_values.end())
        return fallback;
    return ParseInt(found->second).value_or(fallback);
}

void Scenario::Set(std::string_view key, std::string_view value)
{
    m_values[Lower(key)] = std::string(value);
}

std::u16string ModuleFolder()
{
    char16_t path[MAX_PATH * 2] = {};
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH * 2);
    std::u16string folder(path, length);
    size_t slash = folder.find_last_of(u"\\/");
    return slash == std::u16string::npos ? std::u16string() : folder.substr(0, slash + 1);
}

std::u16string ResolveBesideModule(const std::u16string& path)
{
    bool absolute = (path.size() >= 2 && path[1] == u':') || path.starts_with(u"\\") || path.starts_with(u"/");
    return absolute || path.empty() ? path : ModuleFolder() + path;
}

std::optional<std::u16string> EnvironmentValue(const char16_t* name)
{
    char16_t value[4096];
    DWORD length = GetEnvironmentVariableW(name, value, 4096);
    if (length == 0 || length >= 4096)
        return std::nullopt;
    return std::u16string(value, length);
}

bool LoadScenario(Scenario& scenario, const std::optional<std::u16string>& commandLineFile)
{
    if (commandLineFile)
        return scenario.LoadFile(ResolveBesideModule(*commandLineFile));
    if (auto fromEnvironment = EnvironmentValue(u"DPPVIEWER_SCENARIO"))
        return scenario.LoadFile(ResolveBesideModule(*fromEnvironment));
    std::u16string besideExe = ModuleFolder() + u"DPPViewer.scn";
    if (GetFileAttributesW(besideExe.c_str()) != INVALID_FILE_ATTRIBUTES)
        return scenario.LoadFile(besideExe);
    return true;
}

} // namespace sim
