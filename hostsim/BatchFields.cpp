#include "hostsim/BatchFields.h"

#include "hostsim/Scenario.h"
#include "hostsim/SimText.h"

namespace sim {

namespace {
constexpr const char* kFieldKeys[] = {"batch.sources", "batch.folder",     "batch.format", "batch.same_folder",
                                      "batch.rename",  "batch.name",       "batch.start",  "batch.suffix",
                                      "batch.editor",  "batch.editor_path"};

bool Flag(const std::string& value, bool& out)
{
    auto number = ParseInt(value);
    if (!number)
        return false;
    out = *number != 0;
    return true;
}
} // namespace

void BatchFields::LoadFrom(const Scenario& scenario)
{
    for (const char* key : kFieldKeys)
        if (scenario.Has(key))
            Apply(key, scenario.Get(key));
}

bool BatchFields::Apply(const std::string& key, const std::string& value)
{
    if (key == "batch.sources") {
        sources.clear();
        for (const std::string& path : Split(value, '|'))
            if (!Trim(path).empty())
                sources.push_back(Utf16(Trim(path)));
        return true;
    }
    if (key == "batch.folder")
        return folder = Utf16(value), true;
    if (key == "batch.format") {
        if (Lower(value) == "none")
            return format = -1, true;
        auto number = ParseInt(value);
        if (!number || *number < -1 || *number > 4)
            return false;
        return format = int(*number), true;
    }
    if (key == "batch.same_folder")
        return Flag(value, sameFolder);
    if (key == "batch.rename")
        return Flag(value, rename);
    if (key == "batch.name")
        return renameBase = Utf16(value), true;
    if (key == "batch.start")
        return renameStart = Utf16(value), true;
    if (key == "batch.suffix")
        return suffix = Utf16(value), true;
    if (key == "batch.editor")
        return Flag(value, editor);
    if (key == "batch.editor_path")
        return editorPath = Utf16(value), true;
    return false;
}

std::u16string FileNameOf(const std::u16string& path)
{
    size_t slash = path.find_last_of(u"\\/");
    return slash == std::u16string::npos ? path : path.substr(slash + 1);
}

} // namespace sim
