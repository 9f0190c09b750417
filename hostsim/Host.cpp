#include "hostsim/Host.h"

#include "hostsim/SimText.h"

#include <algorithm>

namespace sim {

namespace {

std::string KeyAlias(const std::string& key)
{
    if (key == "lang")
        return "host.lang";
    if (key == "menu0")
        return "main.menu0";
    return key;
}

} // namespace

Host& Host::Get()
{
    static Host host;
    return host;
}

bool Host::French() const
{
    return Lower(scenario.Get("host.lang", "en")) == "fr";
}

std::string Host::NameOf(HWND window) const
{
    if (!window)
        return "none";
    HWND root = GetAncestor(window, GA_ROOT);
    const std::pair<const SimWindow*, const char*> windows[] = {
        {&mainWindow, "main"},     {&batchDialog, "batch"},       {&editWindow, "edit"},    {&cropWindow, "crop"},
        {&colourDialog, "colour"}, {&toolPalette, "toolpalette"}, {&fileDialog, "filedlg"}, {&control, "control"}};
    for (const auto& [simWindow, name] : windows)
        if (simWindow->Hwnd() && simWindow->Hwnd() == root)
            return name;
    return Hex(window);
}

void Host::OnHostCommand(std::string_view window, WPARAM wParam, LPARAM lParam)
{
    int id = LOWORD(wParam);
    log.Write(window, "command",
              {{"id", std::to_string(id)},
               {"flag", HIWORD(wParam) == 1 ? "acc" : "menu"},
               {"via", InSendMessage() ? "sent" : "posted"},
               {"fg", NameOf(GetForegroundWindow())},
               {"lparam", std::to_string(lParam)}});

    auto reset = [this](const Adjustments& to, const char* what) {
        adjustments = to;
        log.Write("host", "reset", {{"to", what}});
        editWindow.OnAdjustmentsChanged();
    };
    HWND owner = window == "edit" ? editWindow.Hwnd() : mainWindow.Hwnd();
    switch (id) {
    case 31531:
    case 30541: reset(Adjustments{}, "camera"); break;
    case 31530:
    case 30540: reset(savedAdjustments, "file"); break;
    case 31000:
        savedAdjustments = adjustments;
        editWindow.SetModified(false);
        break;
    case 31113:
    case 30144: recipeClipboard = adjustments; break;
    case 31114:
    case 31115:
    case 30145:
        if (recipeClipboard) {
            adjustments = *recipeClipboard;
            editWindow.OnAdjustmentsChanged();
        }
        break;
    case 31240:
        adjustments.alertOver = !adjustments.alertOver;
        editWindow.OnAdjustmentsChanged();
        break;
    case 31241:
        adjustments.alertUnder = !adjustments.alertUnder;
        editWindow.OnAdjustmentsChanged();
        break;
    case 31111:
    case 30141: fileDialog.Request(FileDialog::Kind::RecipeSave, owner, ""); break;
    case 31112:
    case 30142: fileDialog.Request(FileDialog::Kind::RecipeLoad, owner, ""); break;
    case kCmdOpenBatch: batchDialog.Open(); break;
    case kCmdCloseEdit: editWindow.Close("menu"); break;
    case kCmdExit: Quit(0, "menu"); break;
    }
    std::string mapped = scenario.Get("map." + std::to_string(id));
    std::string error;
    if (!mapped.empty() && !Perform(mapped, "", error))
        log.Write("host", "map-failed", {{"id", std::to_string(id)}, {"action", mapped}, {"error", error}});
}

void Host::LogActivation(std::string_view window, UINT message, WPARAM wParam)
{
    if (message == WM_ACTIVATE)
        log.Write(window, "activate", {{"state", std::to_string(LOWORD(wParam))}});
    else
        log.Write(window, "setfocus");
}

bool Host::Perform(std::string_view action, const std::string& argument, std::string& error)
{
    bool ok = true;
    if (action == "open-edit")
        ok = editWindow.Open(
            Utf16(argument.empty() ? scenario.Get("edit.image", "C:\\Pictures\\IMG_0001.CR2") : argument));
    else if (action == "close-edit")
        editWindow.Close("command");
    else if (action == "minimize-edit" || action == "restore-edit") {
        if (!editWindow.IsOpen())
            return error = "no edit window", false;
        ShowWindow(editWindow.Hwnd(), action == "minimize-edit" ? SW_MINIMIZE : SW_RESTORE);
    } else if (action == "open-crop")
        ok = cropWindow.Open();
    else if (action == "close-crop")
        cropWindow.Close("command");
    else if (action == "open-batch")
        ok = batchDialog.Open();
    else if (action == "close-batch")
        batchDialog.Close("command");
    else if (action == "open-colour")
        ok = colourDialog.Open();
    else if (action == "close-colour")
        colourDialog.Close("command");
    else if (action == "open-toolpalette") {
        bool disabled = scenario.GetFlag("toolpalette.disabled", false);
        if (argument.starts_with("disabled="))
            disabled = ParseInt(argument.substr(9)).value_or(0) != 0;
        ok = toolPalette.Open(disabled);
    } else if (action == "close-toolpalette")
        toolPalette.Close("command");
    else if (action == "open-filedlg") {
        HWND owner = editWindow.IsOpen() ? editWindow.Hwnd() : mainWindow.Hwnd();
        if (argument == "vrd-save")
            fileDialog.Request(FileDialog::Kind::RecipeSave, owner, "");
        else if (argument == "vrd-load")
            fileDialog.Request(FileDialog::Kind::RecipeLoad, owner, "");
        else if (argument == "pf2")
            fileDialog.Request(FileDialog::Kind::Style, owner, "");
        else if (argument.starts_with("decoy:"))
            fileDialog.Request(FileDialog::Kind::Decoy, owner, argument.substr(6));
        else
            return error = "open filedlg wants vrd-save, vrd-load, pf2 or decoy:<filter>", false;
    } else if (action == "close-filedlg")
        fileDialog.Close("command");
    else
        return error = "unknown action '" + std::string(action) + "'", false;
    if (!ok)
        error = "the window could not be created";
    return ok;
}

bool Host::SetValue(const std::string& rawKey, const std::string& quotedValue, std::string& error)
{
    const std::string value = Unquote(quotedValue);
    std::string key = KeyAlias(rawKey);
    if (key.empty())
        return error = "set wants a key", false;
    std::string rest = value;
    auto word = [&rest] {
        rest = Trim(rest);
        size_t blank = rest.find(' ');
        std::string first = rest.substr(0, blank);
        rest = blank == std::string::npos ? "" : Trim(rest.substr(blank + 1));
        return first;
    };
    if (key == "trackbar" || key == "disable") {
        auto id = ParseInt(word());
        auto number = ParseInt(rest);
        if (!id || !number)
            return error = key + " wants <id> <value>", false;
        if (key == "disable" && *id == ToolPalette::kTrackbar && toolPalette.IsOpen() && !editWindow.IsOpen())
            return toolPalette.SetDisabled(*number != 0);
        bool ok = key == "trackbar" ? editWindow.SetTrackbar(int(*id), int(*number))
                                    : editWindow.SetDisabled(int(*id), *number != 0);
        return ok || (error = "no such control", false);
    }
    if (key == "levels") {
        std::vector<std::string> parts = Split(value, ',');
        int v[4] = {};
        for (size_t i = 0; i < 4; ++i) {
            auto number = i < parts.size() ? ParseInt(parts[i]) : std::nullopt;
            if (!number || parts.size() != 4)
                return error = "levels wants ib,iw,ob,ow", false;
            v[i] = int(*number);
        }
        adjustments.inBlack = v[0], adjustments.inWhite = v[1], adjustments.outBlack = v[2],
        adjustments.outWhite = v[3];
        editWindow.OnAdjustmentsChanged();
        return true;
    }
    if (key == "style") {
        auto index = ParseInt(value);
        if (!index || *index < 0 || *index >= 6 + long(editWindow.LoadedStyles().size()))
            return error = "no such style", false;
        adjustments.style = int(*index);
        editWindow.OnAdjustmentsChanged();
        return true;
    }
    if (key.find('.') == std::string::npos)
        return error = "unknown key '" + key + "'", false;

    scenario.Set(key, value);
    if (key.starts_with("batch.")) {
        batchDialog.ApplyField(key, value);
    } else if (key.starts_with("image.")) {
        picture = PictureBase::FromScenario(scenario);
        editWindow.OnAdjustmentsChanged();
    } else if (key.starts_with("crop.")) {
        cropWindow.ApplyField(key);
    } else if (key == "toolpalette.disabled") {
        toolPalette.SetDisabled(scenario.GetFlag(key, false));
    } else if (key == "edit.modified") {
        editWindow.SetModified(scenario.GetFlag(key, false));
    } else {
        RetitleAll();
    }
    return true;
}

void Host::RetitleAll()
{
    mainWindow.Retitle();
    mainWindow.RebuildMenu();
    editWindow.Retitle();
    editWindow.RebuildMenu();
    batchDialog.Retitle();
    cropWindow.Retitle();
    colourDialog.Retitle();
}

void Host::OnWriterReport(const WriterReport& report)
{
    batchDialog.OnWriterReport(report);
}

std::string Host::Dump(const std::vector<std::string>& keys) const
{
    Fields fields;
    fields.emplace_back("lang", French() ? "fr" : "en");
    fields.emplace_back("pid", std::to_string(GetCurrentProcessId()));
    fields.emplace_back("log.count", std::to_string(log.Count()));
    mainWindow.Dump(fields);
    editWindow.Dump(fields);
    cropWindow.Dump(fields);
    batchDialog.Dump(fields);
    colourDialog.Dump(fields);
    toolPalette.Dump(fields);
    fileDialog.Dump(fields);
    fields.emplace_back("recipe.clipboard", recipeClipboard ? "1" : "0");
    std::string text;
    for (const auto& [key, value] : fields)
        if (keys.empty() || std::find(keys.begin(), keys.end(), key) != keys.end())
            text += key + "=" + value + "\n";
    return text;
}

void Host::Quit(int code, std::string_view reason)
{
    log.Write("host", "quit", {{"code", std::to_string(code)}, {"reason", std::string(reason)}});
    writer.Stop();
    fileDialog.Close("quit");
    batchDialog.Close("quit");
    colourDialog.Close("quit");
    toolPalette.Close("quit");
    cropWindow.Close("quit");
    editWindow.Close("quit");
    if (mainWindow.IsOpen())
        DestroyWindow(mainWindow.Hwnd());
    PostQuitMessage(code);
}

void Host::Crash()
{
    log.Write("host", "crash");
    TerminateProcess(GetCurrentProcess(), 3);
    ExitProcess(3);
}

} // namespace sim
