#pragma once
#include <string>
#include <vector>

namespace sim {

class Scenario;

// The batch dialog's field values. They come from the scenario, then from what the previous opening
// left: a run that unticks the editor hand-off finds it unticked at the next opening.
struct BatchFields
{
    std::vector<std::u16string> sources; // full paths; the list shows the file names
    std::u16string folder;
    int format = 0; // -1: no selection
    bool sameFolder = false;
    bool rename = false;
    std::u16string renameBase = u"IMG_";
    std::u16string renameStart = u"0001";
    std::u16string suffix;
    bool editor = false;
    std::u16string editorPath;

    // Reads every batch.* field key present in the scenario.
    void LoadFrom(const Scenario& scenario);
    // One field from its scenario key ("batch.folder", ...). False: not a field key, or a bad value.
    bool Apply(const std::string& key, const std::string& value);
};

std::u16string FileNameOf(const std::u16string& path);

} // namespace sim
