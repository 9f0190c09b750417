#include "settings/Profile.h"

#include "framework/app/WinApp.h"

#include <algorithm>

// The application name is left alone here: the profile location was fixed when the registry key was
// set, and worker threads take the name as their message-box title at any moment.
int LoadSetting(const IntSetting& setting)
{
    const int stored =
        static_cast<int>(AfxGetApp()->GetProfileInt(setting.section, setting.entry, setting.defaultValue));
    return std::clamp(stored, setting.lowest, setting.highest);
}

void SaveSetting(const IntSetting& setting, int value)
{
    AfxGetApp()->WriteProfileInt(setting.section, setting.entry, value);
}
