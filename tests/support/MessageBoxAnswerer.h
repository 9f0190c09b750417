#pragma once
#include "framework/app/WinThread.h"

#include <windows.h>

#include <mutex>
#include <string>
#include <vector>

// The visible message box of that process with that title (any title when empty), or null.
HWND FindMessageBox(DWORD process, const std::u16string& title = {});
// The visible message box of that process whose text starts so, or null.
HWND FindMessageBoxStartingWith(DWORD process, const std::u16string& start);
// The text a message box shows.
std::u16string MessageBoxText(HWND box);

// Which boxes to answer: the first message box one thread shows.
struct FirstBoxOf
{
    DWORD thread;
};

// Answers the message boxes this process shows, from a thread of its own, the way a user would: it
// records each box's title, text and owner, then presses the answer button. The thread that shows a
// box stays inside MessageBox meanwhile, so the answer has to come from elsewhere.
class MessageBoxAnswerer
{
public:
    struct Box
    {
        std::u16string title;
        std::u16string text;
        HWND owner = nullptr; // the window that was active on the box's thread when it appeared
    };

    // Every box of the process, answered OK, until the answerer ends.
    MessageBoxAnswerer();
    // Only the boxes with this title, answered OK.
    explicit MessageBoxAnswerer(std::u16string title);
    // The first box of one thread, with the answer given; it gives up after about ten seconds so that
    // a box that never comes cannot hang the test program (Answered() then says so).
    explicit MessageBoxAnswerer(FirstBoxOf first, int answer = IDOK);
    ~MessageBoxAnswerer();
    MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

    // Until `count` boxes have been answered or the time has passed; true when they have.
    bool WaitForBoxes(size_t count, DWORD milliseconds) const;
    // Until the first box of a FirstBoxOf answerer was answered, or it gave up.
    void Wait() { m_thread.Join(); }

    std::vector<Box> Boxes() const;
    std::vector<std::u16string> Texts() const;
    // Of the first box answered; empty or null while there is none.
    bool Answered() const { return !Boxes().empty(); }
    std::u16string Title() const;
    std::u16string Text() const;
    HWND Owner() const;

private:
    MessageBoxAnswerer(DWORD thread, std::u16string title, int answer, bool firstOnly);
    HWND FindBox() const;
    void Watch();

    const DWORD m_boxThread; // 0: any thread of the process
    const std::u16string m_title; // empty: any title
    const int m_answer;
    const bool m_firstOnly;
    HANDLE m_stop;
    HANDLE m_answered; // set at every answer
    mutable std::mutex m_mutex;
    std::vector<Box> m_boxes;
    WinThread m_thread;
};
