#include "DemoDialog.h"

#include <shellapi.h>

#include <cstdio>

// The demo of the class library: the demo dialog as the application's main window, run from the
// framework's own entry routine. "--close-after MS" cancels it by itself after MS milliseconds.
namespace {
void CALLBACK CancelDemo(HWND dialog, UINT, UINT_PTR, DWORD)
{
    ::PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
}

int CloseAfterFromCommandLine()
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    int milliseconds = 0;
    for (int i = 1; arguments && i + 1 < count; ++i)
        if (CString(arguments[i]) == TEXT("--close-after"))
            ParseDialogInt(arguments[i + 1], milliseconds);
    LocalFree(arguments);
    return milliseconds;
}

class DemoApp : public CWinApp
{
public:
    DemoApp() : CWinApp(TEXT("Démo")) {}

    BOOL InitInstance() override
    {
        DemoDialog dialog;
        m_pMainWnd = &dialog;
        if (const int closeAfter = CloseAfterFromCommandLine(); closeAfter > 0)
            dialog.m_onInit = [closeAfter](DemoDialog& self) {
                ::SetTimer(self.m_hWnd, 1, static_cast<UINT>(closeAfter), &CancelDemo);
            };
        const INT_PTR result = dialog.DoModal();
        m_pMainWnd = nullptr;
        std::printf("demo ended with %d\n", static_cast<int>(result));
        std::fflush(stdout);
        return FALSE;
    }
};

DemoApp theApp;
} // namespace
