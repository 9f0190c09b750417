// DPPViewer.exe: the simulated host. No arguments: the program starts it exactly so.
//   --scenario <file>   scenario file (else DPPVIEWER_SCENARIO, else DPPViewer.scn beside the exe)
//   --selfcheck         build every window, check the lookup invariants, exit 0 / 1
#include "hostsim/ControlProtocol.h"
#include "hostsim/Host.h"
#include "hostsim/ImageEncoder.h"
#include "hostsim/SelfCheck.h"
#include "hostsim/SimText.h"

#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct Options
{
    bool selfCheck = false;
    std::optional<std::u16string> scenarioFile;
};

Options ReadOptions()
{
    Options options;
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; arguments && i < count; ++i) {
        std::u16string argument = arguments[i];
        if (argument == u"--selfcheck")
            options.selfCheck = true;
        else if (argument == u"--scenario" && i + 1 < count)
            options.scenarioFile = std::u16string(arguments[++i]);
    }
    LocalFree(arguments);
    return options;
}

void OpenStartWindows(sim::Host& host)
{
    const char* windows[] = {"edit", "crop", "batch", "colour", "toolpalette"};
    std::string error;
    for (const char* window : windows)
        if (host.scenario.GetFlag(std::string(window) + ".open", false) &&
            !host.Perform(std::string("open-") + window, "", error))
            host.log.Write("host", "start-window-failed", {{"window", window}, {"error", error}});
}

int RunHost(const Options& options)
{
    sim::Host& host = sim::Host::Get();
    bool scenarioRead = sim::LoadScenario(host.scenario, options.scenarioFile);
    std::optional<std::u16string> logPath = sim::EnvironmentValue(u"DPPVIEWER_LOG");
    if (!logPath && host.scenario.Has("host.log"))
        logPath = sim::Utf16(host.scenario.Get("host.log"));
    if (logPath)
        host.log.Open(sim::ResolveBesideModule(*logPath));
    host.picture = sim::PictureBase::FromScenario(host.scenario);
    host.adjustments.brightness = int(host.scenario.GetInt("edit.brightness", 0));
    host.savedAdjustments = host.adjustments;

    if (!options.selfCheck && FindWindowW(sim::kControlClass, nullptr)) {
        host.log.Write("host", "refused", {{"reason", "another simulator runs"}});
        return 2;
    }
    if (!host.mainWindow.Create())
        return 3;
    if (options.selfCheck)
        return host.control.Create() ? sim::RunSelfCheck() : 3;
    OpenStartWindows(host);
    // Last: a client that finds the control window finds every start window too.
    if (!host.control.Create())
        return 3;
    host.log.Write("host", "start",
                   {{"pid", std::to_string(GetCurrentProcessId())},
                    {"scenario", sim::Utf8(host.scenario.Source())},
                    {"scenario_ok", scenarioRead ? "1" : "0"},
                    {"control", sim::Hex(host.control.Hwnd())},
                    {"main", sim::Hex(host.mainWindow.Hwnd())}});
    host.control.StartHeartbeat();

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    host.writer.Stop();
    host.log.Write("host", "exit", {{"code", std::to_string(message.wParam)}});
    return int(message.wParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_USEREX_CLASSES |
                                                        ICC_TAB_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    try {
        sim::InitializeImageLibrary();
        return RunHost(ReadOptions());
    } catch (...) {
        return 4;
    }
}
