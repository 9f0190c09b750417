#pragma once
#include "hostsim/BatchDialog.h"
#include "hostsim/BatchWriter.h"
#include "hostsim/ControlWindow.h"
#include "hostsim/CropWindow.h"
#include "hostsim/ColourDialog.h"
#include "hostsim/EditWindow.h"
#include "hostsim/EventLog.h"
#include "hostsim/FileDialog.h"
#include "hostsim/MenuBar.h"
#include "hostsim/MainWindow.h"
#include "hostsim/Picture.h"
#include "hostsim/Scenario.h"
#include "hostsim/ToolPalette.h"

#include <optional>
#include <string>
#include <string_view>

namespace sim {

// The simulated host: its scenario, its log, its image state and every window it shows. One UI
// thread owns all of it; the batch writer only posts reports.
class Host
{
public:
    static Host& Get();

    bool French() const;
    // Log name of one of our windows ("main", "batch", ...), "none", or the handle in hex.
    std::string NameOf(HWND window) const;
    // Logs a WM_COMMAND that carries no control (a menu or accelerator command) and runs its mapping.
    void OnHostCommand(std::string_view window, WPARAM wParam, LPARAM lParam);
    void LogActivation(std::string_view window, UINT message, WPARAM wParam);

    // Window actions shared by commands, menu mappings and the scenario's start state.
    // Returns false with a reason in `error`.
    bool Perform(std::string_view action, const std::string& argument, std::string& error);

    // Applies a "set" at run time: the scenario value, then whatever shows it.
    bool SetValue(const std::string& key, const std::string& value, std::string& error);
    void RetitleAll();

    void OnWriterReport(const WriterReport& report);
    // Every key, or only the named ones: the whole dump of a large batch is one message of over 100 KB
    // to the asking window, and Wine ends a process whose request that large to its server is
    // interrupted.
    std::string Dump(const std::vector<std::string>& keys = {}) const;

    void Quit(int code, std::string_view reason);
    [[noreturn]] void Crash();

    Scenario scenario;
    EventLog log;
    PictureBase picture;
    Adjustments adjustments; // the image shown (edit window) or selected (main window)
    Adjustments savedAdjustments; // what the image's file holds (FILE->)
    std::optional<Adjustments> recipeClipboard;

    MainWindow mainWindow;
    BatchDialog batchDialog;
    EditWindow editWindow;
    CropWindow cropWindow;
    ColourDialog colourDialog;
    ToolPalette toolPalette;
    FileDialog fileDialog;
    ControlWindow control;
    BatchWriter writer;

private:
    Host() = default;
};

} // namespace sim
