#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sim {

// The settings of one simulator run: INI sections flattened to "section.key" (e.g. "[batch] close_ms=200"
// is "batch.close_ms"). Keys and section names are case-insensitive; values keep their case.
class Scenario
{
public:
    // Parses INI text; returns false (and keeps what it read) when a line is neither a section, a
    // key=value pair, blank nor a comment.
    bool LoadText(std::string_view text);
    bool LoadFile(const std::u16string& path);

    bool Has(std::string_view key) const;
    std::string Get(std::string_view key, std::string_view fallback = {}) const;
    // A value that is not an integer gives the fallback.
    long GetInt(std::string_view key, long fallback) const;
    bool GetFlag(std::string_view key, bool fallback) const { return GetInt(key, fallback ? 1 : 0) != 0; }
    void Set(std::string_view key, std::string_view value);

    const std::u16string& Source() const { return m_source; }

private:
    std::map<std::string, std::string> m_values;
    std::u16string m_source;
};

// Folder of the running executable, with a final backslash.
std::u16string ModuleFolder();
// A path from a scenario or the environment: relative paths are taken from the module's folder,
// never from the working folder (the program starts the host with its own working folder).
std::u16string ResolveBesideModule(const std::u16string& path);
std::optional<std::u16string> EnvironmentValue(const char16_t* name);

// First source found wins: the --scenario argument, DPPVIEWER_SCENARIO, DPPViewer.scn beside the exe.
// Returns false when a named source cannot be read (the run goes on with what it has).
bool LoadScenario(Scenario& scenario, const std::optional<std::u16string>& commandLineFile);

} // namespace sim
