#include "app/mainwindow/SourceButtons.h"

#include "app/mainwindow/FocusModes.h"
#include "hostlink/HostCommand.h"
#include "hostlink/HostCommandIds.h"
#include "hostlink/HostWindows.h"
#include "hostlink/PaletteTabs.h"
#include "resources/MainWindowIds.h"

#include <array>
#include <utility>

namespace {

struct ButtonImage
{
    int buttonId;
    int bitmapId;
};

struct SourceButtonRow
{
    int focusMode;
    HostCommand editCommand;
    HostCommand mainCommand;
    int wheelSnapshot;
    // Set in this order; the framed picture marks the source button used last.
    std::array<ButtonImage, 7> images;
};

constexpr SourceButtonRow kCamTo{FOCUS_CAM_TO,
                                 AcceleratorCommand(kHostCommandEditCamTo),
                                 AcceleratorCommand(kHostCommandMainCamTo),
                                 7,
                                 {{{IDC_CAM_TO, IDB_CAMERA_MARKED},
                                   {IDC_RESTORE_SNAPSHOT5, IDB_BADGE_5},
                                   {IDC_RESTORE_SNAPSHOT4, IDB_BADGE_4},
                                   {IDC_RESTORE_SNAPSHOT3, IDB_BADGE_3},
                                   {IDC_RESTORE_SNAPSHOT2, IDB_BADGE_2},
                                   {IDC_RESTORE_SNAPSHOT1, IDB_BADGE_1},
                                   {IDC_FILE_TO, IDB_FLOPPY}}}};
constexpr SourceButtonRow kFileTo{FOCUS_FILE_TO,
                                  AcceleratorCommand(kHostCommandEditFileTo),
                                  AcceleratorCommand(kHostCommandMainFileTo),
                                  6,
                                  {{{IDC_FILE_TO, IDB_FLOPPY_MARKED},
                                    {IDC_RESTORE_SNAPSHOT5, IDB_BADGE_5},
                                    {IDC_RESTORE_SNAPSHOT4, IDB_BADGE_4},
                                    {IDC_RESTORE_SNAPSHOT3, IDB_BADGE_3},
                                    {IDC_RESTORE_SNAPSHOT2, IDB_BADGE_2},
                                    {IDC_RESTORE_SNAPSHOT1, IDB_BADGE_1},
                                    {IDC_CAM_TO, IDB_CAMERA}}}};

constexpr HostCommand kToFileCommand = AcceleratorCommand(kHostCommandEditToFile);

// False when the host left the command unanswered.
bool SendInFront(HWND window, HostCommand command)
{
    SetForegroundWindow(window);
    return DeliverHostCommand(window, command, Delivery::Sent);
}

// A click on the second tab and back to the page that was showing, so that the host repaints page 2.
void ClickSecondTabAndBack()
{
    if (!FindHostEditWindow())
        return;
    const EditPaletteLookup palette = FindHostEditPalette();
    if (!palette.tabs || !palette.pages[0] || !palette.pages[1])
        return;
    const int shown = ShownPalettePage(palette);
    ClickPaletteTab(palette.tabs, 2, Delivery::Posted);
    UpdateWindow(palette.pages[1]);
    if (shown != 2)
        ClickPaletteTab(palette.tabs, shown, Delivery::Posted);
}

} // namespace

void RunSourceButton(SourceButton button, HWND mainWindow, int& focusMode, int& wheelSnapshot,
                     const ButtonBitmapLookup& bitmap)
{
    const SourceButtonRow& row = button == SourceButton::CamTo ? kCamTo : kFileTo;
    focusMode = row.focusMode;
    if (IsPaletteControlDisabled())
        return;
    bool answered = true;
    if (HWND edit = FindHostEditWindow())
        answered = SendInFront(edit, row.editCommand);
    // Normally only reached without an edit window: the edit window is in front after the send. A host
    // that left the first command unanswered is sent nothing more.
    const MainWindowLookup main = FindHostMainWindow();
    if (answered && main.found && main.isForeground && main.isVisible)
        answered = SendInFront(main.window, row.mainCommand);
    wheelSnapshot = row.wheelSnapshot;
    for (const ButtonImage& image : row.images)
        SendDlgItemMessageW(mainWindow, image.buttonId, BM_SETIMAGE, IMAGE_BITMAP,
                            reinterpret_cast<LPARAM>(bitmap(image.bitmapId)));
    if (answered)
        ClickSecondTabAndBack();
}

void RunToFileButton(int& focusMode, int& wheelSnapshot)
{
    focusMode = FOCUS_TO_FILE;
    if (HWND edit = FindHostEditWindow())
        SendInFront(edit, kToFileCommand);
    wheelSnapshot = 0;
}

void RunRecipeButton(RecipeButton button, HWND mainWindow)
{
    static constexpr std::pair<HostCommand, HostCommand> kCommands[] = {
        {MenuCommand(kHostCommandEditCopyRecipe), MenuCommand(kHostCommandMainCopyRecipe)}, // Copy
        {MenuCommand(kHostCommandEditPasteRecipe), MenuCommand(kHostCommandMainPasteRecipe)}, // Paste
        {MenuCommand(kHostCommandEditPasteRecipeAll), MenuCommand(kHostCommandMainPasteRecipe)}, // PasteAll
    };
    const auto& [editCommand, mainCommand] = kCommands[static_cast<int>(button)];
    const MainWindowLookup main = FindHostMainWindow();
    HWND target = FindHostEditWindow();
    HostCommand command = editCommand;
    if (!target) {
        target = main.window;
        command = mainCommand;
    }
    if (target) {
        SetForegroundWindow(target);
        DeliverHostCommand(target, command, Delivery::Posted);
    }
    SetForegroundWindow(mainWindow);
}
