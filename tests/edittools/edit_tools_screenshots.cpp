// Takes the pictures of the edit-window tools for the documentation: the simulated host's edit window
// with the edit block and the histogram panel beside it, in English and in French, with the red channel
// previewed, with both clipping alerts on the gray preview, and with the level handles where an
// automatic white point left them on a softer picture. Writes PNG files of the screen area of
// the edit window and the block into the folder given (a Unix path), with ImageMagick's import.
//
// Run (the simulated host installed in the prefix; with a DISPLAY):
//   build/wine-run build/tests/edittools/edit_tools_screenshots.exe.so <folder>
#include "hostlink/HostWindows.h"
#include "resources/MainWindowIds.h"
#include "tests/commands/MainWindowUnderTest.h"
#include "tests/edittools/HostView.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The screen as X shows it, through ImageMagick's import (this is a Linux tool run under Wine).
bool SaveScreenArea(const RECT& area, const std::string& path)
{
    char command[512];
    std::snprintf(command, sizeof command, "import -window root -crop %dx%d+%d+%d +repage '%s'",
                  int(area.right - area.left), int(area.bottom - area.top), int(area.left), int(area.top),
                  path.c_str());
    return std::system(command) == 0;
}

void Click(CCorvaleDlg& window, int id)
{
    window.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(window.m_hWnd, id)));
}

// Opens the host's edit window and waits for the main window's edit block beside it.
bool ShowBeside(hostsim::Session& host, MainWindowUnderTest& window)
{
    const HostView view = host.Started() ? OpenHostView(host) : HostView{};
    if (!view.window) {
        std::fprintf(stderr, "edit_tools_screenshots: the simulated host's edit window did not open\n");
        return false;
    }
    SetForegroundWindow(FindHostEditWindow());
    if (!PumpUntil([&] { return window->Blocks().m_editBlock.IsShown() && window->Histogram().m_bShown; })) {
        std::fprintf(stderr, "edit_tools_screenshots: the edit block did not appear\n");
        return false;
    }
    return true;
}

// The screen area of the host's edit window, the panel and every visible control of the main window.
CRect ToolsArea(MainWindowUnderTest& window)
{
    CRect area;
    GetWindowRect(FindHostEditWindow(), &area);
    CRect box = window->Histogram().m_rcBox;
    box.InflateRect(8, 0, 6, 6);
    window->ClientToScreen(&box);
    area = area | box;
    for (HWND child = GetWindow(window.Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (IsWindowVisible(child)) {
            CRect control;
            GetWindowRect(child, &control);
            area = area | control;
        }
    area.InflateRect(4, 4);
    return area;
}

void Shoot(const CRect& area, const std::string& folder, const char* name)
{
    PumpUntil([] { return false; }); // let every control repaint (about five seconds)
    if (!SaveScreenArea(area, folder + "/" + name + ".png"))
        std::fprintf(stderr, "edit_tools_screenshots: %s not written\n", name);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: edit_tools_screenshots <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    {
        hostsim::Session host("");
        MainWindowUnderTest window;
        if (!ShowBeside(host, window))
            return 1;
        const CRect area = ToolsArea(window);
        auto shoot = [&](const char* name) { Shoot(area, folder, name); };
        shoot("edit-tools-beside-edit-window");
        Click(*window, IDC_RED_CHANNEL);
        shoot("edit-tools-red-channel");
        Click(*window, IDC_ALL_CHANNELS);
        Click(*window, IDC_PREVIEW_GRAY);
        Click(*window, IDC_ALERT_PLUS);
        Click(*window, IDC_ALERT_MINUS);
        shoot("edit-tools-gray-with-both-alerts");
        Click(*window, IDC_PREVIEW_GRAY);
        Click(*window, IDC_ALERT_PLUS);
        Click(*window, IDC_ALERT_MINUS);
        window->SetLanguage(true);
        window->Histogram().Paint(&*window);
        shoot("edit-tools-beside-edit-window-fr");
    }
    // Ramps short of both ends and no pure patches: the white point ends inside the track.
    hostsim::Session host("[image]\npatches=0\nramp_lo=20\nramp_hi=235\ndark=12\nbright=228\n");
    MainWindowUnderTest window;
    if (!ShowBeside(host, window))
        return 1;
    window->Channels().m_bLuminance = true;
    Click(*window, IDC_BEST_WHITE_POINT);
    Shoot(ToolsArea(window), folder, "levels-after-best-white-point");
    return 0;
}
