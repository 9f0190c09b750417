#pragma once
#include <windows.h>

#include "framework/Framework.h"
#include "postprocess/batchhook/HostStartFollow.h"
#include "postprocess/options/PostParams.h"

// The two buttons of the main window laid over the host's batch dialog.
struct BatchButtons
{
    CWnd* overlay; // the main window, their parent
    CButton* executeBatch; // 1105
    CButton* options; // 1106
};

// The buttons are shown over the host's batch dialog (the previous hook run's verdict).
extern bool g_bBatchButtonsShown;
// "Execute Batch" unticked the host's editor hand-off; the next hook run ticks it again.
extern bool g_bEditorHandOff;

// Posted to the overlay when a host batch dialog without the editor hand-off check box comes up, so
// that the message is shown once per dialog, outside the repaint that found it.
constexpr UINT WM_BATCH_HOOK_REPORT = WM_APP + 2;

// One run of the hook, at every repaint of the main window: shows, hides, enables, captions and places
// the buttons, and gives the host back its editor hand-off after a batch was started. While a start it
// pressed is followed, "Execute Batch" stays disabled and the hand-off is left as the start needs it.
void AttachBatchButtons(const BatchButtons& buttons, HWND taskListWindow, bool startFollowed);

// The message for WM_BATCH_HOOK_REPORT.
void ShowMissingHandOffCheckBox();

// "Execute Batch" up to the host's own start: predicts the output files, refuses when one exists, the
// folder is missing or a path is too long, says so when the host does not answer, takes over the
// host's editor hand-off, presses the host's start button and begins to follow the start. False when
// nothing was pressed.
bool PressHostStart(const PostParams& settings, HostStartFollow& follow);

// Tells the user, in a box of the host's dialog, that the host has not started the conversion.
void TellHostStartIsLate(HWND hostDialog);
