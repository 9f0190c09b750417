#pragma once
// The main window inside the test process, as the application object runs it, and what the tests
// watch on it: the boxes its commands open and the popup menus its right clicks open.
#include "app/mainwindow/CorvaleDlg.h"
#include "tests/support/PopupMenuReader.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// Created modeless with a clean settings store, registered as the application's main window, English.
// The window is made afresh each time; the object lives for the whole test program, since a process
// builds its one batch queue only once.
class MainWindowUnderTest
{
public:
    MainWindowUnderTest();
    ~MainWindowUnderTest();
    MainWindowUnderTest(const MainWindowUnderTest&) = delete;
    MainWindowUnderTest& operator=(const MainWindowUnderTest&) = delete;

    CCorvaleDlg& operator*() const { return TheMainWindow(); }
    CCorvaleDlg* operator->() const { return &TheMainWindow(); }
    HWND Handle() const { return TheMainWindow().m_hWnd; }

private:
    static CCorvaleDlg& TheMainWindow();
};

// Runs this thread's messages until the condition holds or about five seconds have passed.
bool PumpUntil(const std::function<bool()>& condition);

// The visible dialog or message box of this thread other than the main window, if any.
HWND FindOpenBox(HWND mainWindow);

// A box (dialog or message box) of this thread seen while it was open.
struct BoxSeen
{
    bool seen = false;
    std::u16string caption;
    std::u16string text; // a message box's text; empty for other boxes
    std::vector<int> controls; // ids of its child controls
    bool mainWindowDisabled = false;
    int heartbeatTicks = 0; // heartbeat ticks counted while it was open
};

// Does `action` on this thread and watches for a box it opens. The box is closed with IDOK once seen
// and, when `ticksWanted` is above 0, once that many heartbeat ticks have run while it was open (or
// after about ten seconds without them). A box that is never opened leaves `seen` false.
BoxSeen WatchBox(HWND mainWindow, const std::function<void()>& action, int ticksWanted = 0);
