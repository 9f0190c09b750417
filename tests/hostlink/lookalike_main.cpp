// A process that is not the host but shows windows shaped like the host's, and a window of texts
// for cross-process reads. Arguments: <ready event> <quit event> idle|windows.
#include "tests/hostlink/ForeignTexts.h"
#include "tests/hostlink/HostShapes.h"

#include <windows.h>
#include <commctrl.h>

#include <string>

namespace {

HWND g_probe = nullptr;

// A question to the look-alike's file-type combo shows in the probe's title, which another process
// reads without sending a message.
LRESULT CALLBACK CountQuestions(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == CB_GETCURSEL || message == CB_GETLBTEXT || message == CB_GETLBTEXTLEN)
        SetWindowText(g_probe, kProbeAskedTitle);
    return DefSubclassProc(window, message, wParam, lParam);
}

void MakeTextProbe()
{
    WNDCLASSEX cls{};
    cls.cbSize = sizeof(cls);
    cls.lpfnWndProc = DefWindowProc;
    cls.hInstance = GetModuleHandle(nullptr);
    cls.lpszClassName = kTextProbeClass;
    RegisterClassEx(&cls);
    HWND probe = CreateWindowEx(0, kTextProbeClass, kProbeTitle, WS_POPUP | WS_VISIBLE, 0, 900, 300, 200, nullptr,
                                nullptr, cls.hInstance, nullptr);
    g_probe = probe;
    SetWindowText(shapes::Child(probe, TEXT("Edit"), kProbeEdit, WS_BORDER), kProbeEditText);
    HWND combo = shapes::Child(probe, TEXT("ComboBox"), kProbeCombo, CBS_DROPDOWNLIST);
    HWND list = shapes::Child(probe, TEXT("ListBox"), kProbeList);
    for (const char16_t* item : kProbeItems) {
        SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    HWND many = shapes::Child(probe, TEXT("ListBox"), kProbeManyList);
    for (int i = 0; i < kProbeManyRows; ++i)
        SendMessage(many, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ProbeManyRow(i).c_str()));
}

void MakeLookalikes()
{
    shapes::RegisterClasses();
    shapes::MakeMainWindow(u"Digital Photo Professional");
    shapes::MakeEditWindow(true);
    shapes::MakeCropWindow();
    shapes::MakeToolPalette(u"Tool palette", {290, 756}, 3, true);
    shapes::MakeColourDialog(0);
    shapes::MakeBatchDialog();
    MakeTextProbe();
    SetWindowSubclass(GetDlgItem(shapes::MakeFileDialog(u"Recipe file (*.vrd)", true), 1136), CountQuestions, 1, 0);
    // Topmost, so that they come before any window of the host in every enumeration.
    for (HWND window : shapes::VisibleTopLevelWindowsOf(GetCurrentProcessId()))
        SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

} // namespace

extern "C" int wmain(int argc, WCHAR** argv)
{
    if (argc != 4)
        return 2;
    HANDLE ready = OpenEvent(EVENT_MODIFY_STATE, FALSE, argv[1]);
    HANDLE quit = OpenEvent(SYNCHRONIZE, FALSE, argv[2]);
    if (!ready || !quit)
        return 3;
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_USEREX_CLASSES};
    InitCommonControlsEx(&controls);
    if (std::u16string(argv[3]) == u"windows")
        MakeLookalikes();
    SetEvent(ready);
    while (MsgWaitForMultipleObjects(1, &quit, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
        MSG message;
        while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
    }
    return 0;
}
