#include "app/CorvaleApp.h"

#include "app/CommonControls.h"
#include "app/mainwindow/CorvaleDlg.h"
#include "postprocess/finishing/ImagePolicy.h"

#include <iterator>

CCorvaleApp theApp;

namespace {

using Operation = void (CCorvaleDlg::*)();

struct CtrlShortcut
{
    WPARAM key;
    Operation operation;
    // Run instead while the picture-style list is dropped down.
    Operation whileStylesDropped = nullptr;
};
constexpr CtrlShortcut kCtrlShortcuts[] = {
    {VK_LEFT, &CCorvaleDlg::HostCmdCtrlLeft},
    {VK_RIGHT, &CCorvaleDlg::HostCmdCtrlRight},
    {VK_UP, &CCorvaleDlg::HostCmdCtrlUp, &CCorvaleDlg::MovePictureStyleUp},
    {VK_DOWN, &CCorvaleDlg::HostCmdCtrlDown, &CCorvaleDlg::MovePictureStyleDown},
    {'Z', &CCorvaleDlg::HostCmdCtrlZ},
    {'T', &CCorvaleDlg::HostCmdCtrlT},
};

struct AltShortcut
{
    WPARAM key;
    Operation operation;
};
// clang-format off
constexpr AltShortcut kAltShortcuts[] = {
    {'N', &CCorvaleDlg::OnBnClickedU},
    {'M', &CCorvaleDlg::OnBnClickedO},
    {'C', &CCorvaleDlg::HostCmdAltC},
    {'S', &CCorvaleDlg::HostCmdAltS},
    {'Q', &CCorvaleDlg::HostCmdAltQ},
};
// clang-format on

// What a plain arrow does: an operation, one notch of the wheel, or nothing (consumed all the same).
struct ArrowAction
{
    Operation operation = nullptr;
    short wheel = 0;
};
constexpr ArrowAction kNothing{};
constexpr ArrowAction kWheelUp{nullptr, WHEEL_DELTA};
constexpr ArrowAction kWheelDown{nullptr, -WHEEL_DELTA};
constexpr ArrowAction Run(Operation operation)
{
    return {operation, 0};
}

struct ArrowRow
{
    FocusTarget target;
    ArrowAction left, right, up, down;
};
// By the focus mode's target: left, right, up, down.
// clang-format off
constexpr ArrowRow kArrowRows[] = {
    {FocusTarget::HostBlackPoint, Run(&CCorvaleDlg::NudgeBlackPointLeft), Run(&CCorvaleDlg::NudgeBlackPointRight), kWheelUp, kWheelDown},
    {FocusTarget::HostWhitePoint, Run(&CCorvaleDlg::NudgeWhitePointLeft), Run(&CCorvaleDlg::NudgeWhitePointRight), kWheelUp, kWheelDown},
    {FocusTarget::InputWhite,     Run(&CCorvaleDlg::StepInputWhiteLeft),  Run(&CCorvaleDlg::StepInputWhiteRight),  kNothing, kNothing},
    {FocusTarget::InputBlack,     Run(&CCorvaleDlg::StepInputBlackLeft),  Run(&CCorvaleDlg::StepInputBlackRight),  kNothing, kNothing},
    {FocusTarget::OutputWhite,    kNothing, kNothing, Run(&CCorvaleDlg::StepOutputWhiteUp), Run(&CCorvaleDlg::StepOutputWhiteDown)},
    {FocusTarget::OutputBlack,    kNothing, kNothing, Run(&CCorvaleDlg::StepOutputBlackUp), Run(&CCorvaleDlg::StepOutputBlackDown)},
    {FocusTarget::Other,          kWheelUp, kWheelDown, kWheelUp, kWheelDown},
};
// clang-format on

bool KeyHeld(int key)
{
    return (GetAsyncKeyState(key) & 0x8000) != 0;
}

bool CtrlHeld()
{
    return KeyHeld(VK_LCONTROL) || KeyHeld(VK_RCONTROL);
}

bool AltHeld()
{
    return KeyHeld(VK_MENU);
}

// A key without an entry does nothing.
void RunCtrlShortcut(CCorvaleDlg& window, WPARAM key)
{
    for (const CtrlShortcut& shortcut : kCtrlShortcuts)
        if (shortcut.key == key) {
            const bool dropped = shortcut.whileStylesDropped && window.PictureStyleList().GetDroppedState();
            (window.*(dropped ? shortcut.whileStylesDropped : shortcut.operation))();
            return;
        }
}

void RunAltShortcut(CCorvaleDlg& window, WPARAM key)
{
    for (const AltShortcut& shortcut : kAltShortcuts)
        if (shortcut.key == key) {
            (window.*shortcut.operation)();
            return;
        }
}

// Whether the arrow is consumed: a notch of the wheel that cycles no snapshot leaves it to the focused
// control, and a key other than the four arrows is not one.
bool RunArrowKey(CCorvaleDlg& window, WPARAM key)
{
    const FocusTarget target = FocusTargetOf(window.Focus().m_nFocusMode);
    const ArrowRow* row = std::begin(kArrowRows);
    while (row->target != target)
        ++row;
    ArrowAction action;
    switch (key) {
    case VK_LEFT: action = row->left; break;
    case VK_RIGHT: action = row->right; break;
    case VK_UP: action = row->up; break;
    case VK_DOWN: action = row->down; break;
    default: return false;
    }
    if (action.operation) {
        (window.*action.operation)();
        return true;
    }
    if (action.wheel != 0) {
        window.SendWheel(0, action.wheel, CPoint(0, 0));
        return window.Focus().m_nWheelSnapshot != 0;
    }
    return true;
}

} // namespace

BOOL CCorvaleApp::InitInstance()
{
    m_hwndKeyFilter = nullptr;
    SetupRegistryKey();
    RegisterCommonControls();
    // The image library starts here, on this thread, before a worker can use it.
    LoadImagePolicy();
    CCorvaleDlg mainWindow(nullptr);
    m_pMainWnd = &mainWindow;
    mainWindow.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}

void CCorvaleApp::SetupRegistryKey()
{
    // The profile name is taken from the application name at the moment the key is set.
    SetAppName(TEXT("Ostrawind"));
    SetRegistryKey(TEXT("Ostrawind"));
    SetAppName(TEXT("Larkspur"));
}

BOOL CCorvaleApp::ProcessMessageFilter(int code, LPMSG msg)
{
    const HWND filtered = m_hwndKeyFilter;
    if (!filtered || (msg->hwnd != filtered && !::IsChild(filtered, msg->hwnd)))
        return CWinApp::ProcessMessageFilter(code, msg);
    auto* window = dynamic_cast<CCorvaleDlg*>(CWnd::FromHandlePermanent(filtered));
    if (!window)
        return CWinApp::ProcessMessageFilter(code, msg);

    // Every Ctrl key and every Alt combination addressed to the main window is taken, so that Alt+F4
    // cannot close it; a system key without Alt (F10) goes on.
    if (msg->message == WM_KEYDOWN && CtrlHeld()) {
        RunCtrlShortcut(*window, msg->wParam);
        return TRUE;
    }
    if (msg->message == WM_KEYDOWN && RunArrowKey(*window, msg->wParam))
        return TRUE;
    if (msg->message == WM_SYSKEYDOWN && AltHeld()) {
        RunAltShortcut(*window, msg->wParam);
        return TRUE;
    }
    return CWinApp::ProcessMessageFilter(code, msg);
}
