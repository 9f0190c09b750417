// A stand-in for the host while only its batch dialog matters: a process whose module is named as
// the host's, showing one dialog with the batch dialog's controls at the screen position given on
// the command line ("x y"). It runs until it is terminated.
#include <windows.h>

#include <cstdlib>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
    char* rest = commandLine;
    const int x = static_cast<int>(std::strtol(rest, &rest, 10));
    const int y = static_cast<int>(std::strtol(rest, &rest, 10));
    HWND dialog = CreateWindowEx(0, TEXT("#32770"), TEXT("Batch process settings"), WS_POPUP | WS_CAPTION | WS_VISIBLE,
                                 x, y, 600, 420, nullptr, nullptr, instance, nullptr);
    struct Child {
        int id;
        const TCHAR* className;
    };
    constexpr Child children[] = {{1751, TEXT("ListBox")}, {1753, TEXT("Edit")},   {1757, TEXT("ComboBox")},
                                  {1780, TEXT("Button")},  {1781, TEXT("Button")}, {1782, TEXT("Edit")},
                                  {1783, TEXT("Edit")},    {1790, TEXT("Button")}, {1791, TEXT("Edit")}};
    int top = 10;
    for (const Child& child : children) {
        CreateWindowEx(0, child.className, TEXT(""), WS_CHILD | WS_VISIBLE | WS_BORDER, 10, top, 200, 24, dialog,
                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(child.id)), instance, nullptr);
        top += 30;
    }
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return 0;
}
