#include "tests/support/gtest_native.h"

#include "core_resource.h"
#include "framework/Framework.h"
#include "framework/WinThread.h"

#include <atomic>
#include <cstdio>

namespace {
const UINT kRegistered = RegisterWindowMessage(TEXT("WorkerSendsProbe"));

class CountingDialog : public CDialog
{
public:
    std::atomic<long> m_handled{0};

protected:
    LRESULT OnProbe(WPARAM, LPARAM)
    {
        ++m_handled;
        return 1;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kRegistered)
            return OnProbe(wParam, lParam);
        return CDialog::WindowProc(message, wParam, lParam);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CountingDialog, CDialog)
    ON_MESSAGE(WM_APP + 1, &CountingDialog::OnProbe)
END_MESSAGE_MAP()

std::atomic<bool>* g_done = nullptr;
void CALLBACK EndModalWhenDone(HWND, UINT, UINT_PTR, DWORD)
{
    if (*g_done) {
        HWND active = GetActiveWindow();
        if (active)
            PostMessage(active, WM_COMMAND, IDCANCEL, 0);
    }
}
void CALLBACK EndBoxWhenDone(HWND, UINT, UINT_PTR, DWORD)
{
    if (*g_done) {
        HWND box = FindWindow(TEXT("#32770"), TEXT("probe"));
        if (box)
            PostMessage(box, WM_COMMAND, IDOK, 0);
    }
}

struct Case
{
    const char* name;
    UINT message;
    int where; // 0 modal framework dialog, 1 MessageBox on the ui thread, 2 ui thread in a raw peek pump
    int workers = 1;
    bool uiSends = false;
};
HWND g_elsewhere = nullptr;
void CALLBACK SendElsewhere(HWND, UINT, UINT_PTR, DWORD)
{
    for (int i = 0; i < 50; ++i)
        SendMessage(g_elsewhere, WM_NULL, 0, 0);
}

void RunCase(const Case& c, int sends)
{
    CountingDialog list;
    ASSERT_TRUE(list.Create(IDD_CORE_MODELESS, CWnd::GetDesktopWindow()));
    std::atomic<long> lost{0};
    std::atomic<bool> done{false};
    const HWND target = list.m_hWnd;
    std::atomic<int> running{c.workers};
    std::atomic<bool> helperUp{false}, helperStop{false};
    WinThread helper([&] {
        g_elsewhere = CreateWindowEx(0, TEXT("STATIC"), TEXT("x"), WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        helperUp = true;
        while (!helperStop) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
            MSG m;
            while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
                DispatchMessage(&m);
        }
        DestroyWindow(g_elsewhere);
    });
    while (!helperUp)
        Sleep(1);
    const UINT_PTR elsewhereTimer = c.uiSends ? SetTimer(nullptr, 0, 1, SendElsewhere) : 0;
    auto body = [&] {
        for (int i = 0; i < sends; ++i) {
            const long before = list.m_handled;
            const LRESULT r = ::SendMessage(target, c.message, i, 0);
            if (r != 1 || list.m_handled == before)
                ++lost;
        }
        if (--running == 0)
            done = true;
    };
    WinThread worker(body);
    WinThread worker2;
    if (c.workers > 1)
        worker2.Start(body);
    if (c.where == 0) {
        CDialog modal(IDD_CORE_SMALL);
        // end the modal loop once done
        UINT_PTR timer = 0;
        g_done = &done;
        timer = SetTimer(nullptr, 0, 20, EndModalWhenDone);
        modal.DoModal();
        while (!done) { MSG m; if (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&m); }
        KillTimer(nullptr, timer);
    } else if (c.where == 1) {
        g_done = &done;
        const UINT_PTR timer = SetTimer(nullptr, 0, 20, EndBoxWhenDone);
        MessageBox(nullptr, TEXT("probe"), TEXT("probe"), MB_OK);
        while (!done) { MSG m; if (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&m); }
        KillTimer(nullptr, timer);
    } else {
        while (!done) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            MSG m;
            while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&m);
                DispatchMessage(&m);
            }
        }
    }
    worker.Join();
    worker2.Join();
    if (elsewhereTimer)
        KillTimer(nullptr, elsewhereTimer);
    helperStop = true;
    helper.Join();
    std::printf("%s: %d sends, %ld handled, %ld lost\n", c.name, sends, static_cast<long>(list.m_handled),
                static_cast<long>(lost));
    EXPECT_EQ(lost, 0) << c.name;
    list.DestroyWindow();
}
}

TEST(WorkerSends, Probe)
{
    const Case cases[] = {
        {"WM_APP+1 modal dialog", WM_APP + 1, 0},
        {"registered modal dialog", kRegistered, 0},
        {"WM_APP+1 message box", WM_APP + 1, 1},
        {"WM_APP+1 modal dialog, two workers", WM_APP + 1, 0, 2},
        {"WM_APP+1 modal dialog, two workers, ui sends elsewhere", WM_APP + 1, 0, 2, true},
        {"WM_APP+1 message box, two workers, ui sends elsewhere", WM_APP + 1, 1, 2, true},
    };
    for (const Case& c : cases)
        RunCase(c, 20000);
}
