#include "settings/Profile.h"

#include "framework/WinApp.h"

// The application name is left alone here: the profile location was fixed when the registry key was
// set, and worker threads take the name as their message-box title at any moment.
int LoadSetting(const IntSetting& setting)
{
    return static_cast<int>(AfxGetApp()->GetProfileInt(setting.section, setting.entry, setting.defaultValue));
}

void SaveSetting(const IntSetting& setting, int value)
{
    AfxGetApp()->WriteProfileInt(setting.section, setting.entry, value);
}
