#pragma once
#include <windows.h>

#include <atomic>
#include <memory>
#include <vector>

class WinThread;

// Threads that keep processors busy for as long as the object lives, as a second batch would.
class BusyMachine
{
public:
    explicit BusyMachine(int threads = 4);
    ~BusyMachine();
    BusyMachine(const BusyMachine&) = delete;
    BusyMachine& operator=(const BusyMachine&) = delete;

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::unique_ptr<WinThread>> m_threads;
};

// What the X server shows, not what the window system believes: the button's caption and border are
// dark, where the host's dialog beneath it has nothing but its plain face.
bool DrawnOnScreen(HWND button);

// What a click made with the X server's mouse met on its way: whether the screen showed the button
// before it, whether the button showed the press, and what the button's thread held just before the
// release.
struct ScreenClick
{
    bool seen = false;
    bool pushed = false;
    bool captured = false; // the button held the mouse capture
    HWND foregroundAtRelease = nullptr;
};

// Clicks the middle of the button once the screen shows it, and where it should be when the screen
// never does; the button is held as a finger holds it: until it shows the press, or as long as a slow
// hand. False when the X server cannot be reached.
bool ClickOnScreen(HWND button, ScreenClick& click);
