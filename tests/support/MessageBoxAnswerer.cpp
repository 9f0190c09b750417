#include "tests/support/MessageBoxAnswerer.h"

#include "tests/support/WindowSearch.h"

namespace {

// The static that holds a message box's text.
constexpr int kBoxTextId = 0xFFFF;
constexpr DWORD kPollMs = 5;
constexpr int kFirstBoxPolls = 2000;

// Never a message to the box itself: the thread that owns it may be busy without pumping.
std::u16string TitleOf(HWND window)
{
    TCHAR title[256] = {};
    InternalGetWindowText(window, title, 256);
    return title;
}

} // namespace

MessageBoxAnswerer::MessageBoxAnswerer() : MessageBoxAnswerer(0, {}, IDOK, false) {}

MessageBoxAnswerer::MessageBoxAnswerer(std::u16string title) : MessageBoxAnswerer(0, std::move(title), IDOK, false) {}

MessageBoxAnswerer::MessageBoxAnswerer(FirstBoxOf first, int answer)
    : MessageBoxAnswerer(first.thread, {}, answer, true)
{}

MessageBoxAnswerer::MessageBoxAnswerer(DWORD thread, std::u16string title, int answer, bool firstOnly)
    : m_boxThread(thread), m_title(std::move(title)), m_answer(answer), m_firstOnly(firstOnly),
      m_stop(CreateEvent(nullptr, TRUE, FALSE, nullptr)), m_answered(CreateEvent(nullptr, FALSE, FALSE, nullptr))
{
    m_thread.Start([this] { Watch(); });
}

MessageBoxAnswerer::~MessageBoxAnswerer()
{
    SetEvent(m_stop);
    m_thread.Join();
    CloseHandle(m_answered);
    CloseHandle(m_stop);
}

namespace {

HWND FindBoxOf(DWORD process, DWORD thread, const std::u16string& title)
{
    return FindTopLevelWindow(
        [&](HWND window) {
            return ProcessOf(window) == process && ClassOf(window) == u"#32770" && GetDlgItem(window, kBoxTextId) &&
                   IsWindowVisible(window) && (title.empty() || TitleOf(window) == title);
        },
        thread);
}

} // namespace

HWND FindMessageBox(DWORD process, const std::u16string& title)
{
    return FindBoxOf(process, 0, title);
}

std::u16string MessageBoxText(HWND box)
{
    TCHAR text[2048] = {};
    GetDlgItemText(box, kBoxTextId, text, 2048);
    return text;
}

HWND FindMessageBoxStartingWith(DWORD process, const std::u16string& start)
{
    return FindTopLevelWindow([&](HWND window) {
        return ProcessOf(window) == process && ClassOf(window) == u"#32770" && GetDlgItem(window, kBoxTextId) &&
               IsWindowVisible(window) && MessageBoxText(window).starts_with(start);
    });
}

HWND MessageBoxAnswerer::FindBox() const
{
    return FindBoxOf(GetCurrentProcessId(), m_boxThread, m_title);
}

void MessageBoxAnswerer::Watch()
{
    for (int poll = 0; WaitForSingleObject(m_stop, kPollMs) == WAIT_TIMEOUT; ++poll) {
        if (m_firstOnly && poll >= kFirstBoxPolls)
            return;
        HWND box = FindBox();
        if (!box)
            continue;
        {
            std::lock_guard lock(m_mutex);
            m_boxes.push_back({TitleOf(box), MessageBoxText(box), GetWindow(box, GW_OWNER)});
        }
        PostMessage(box, WM_COMMAND, m_answer, 0);
        SetEvent(m_answered);
        if (m_firstOnly)
            return;
        // Until that box is gone, so that it is answered and counted once.
        while (IsWindow(box) && IsWindowVisible(box) && WaitForSingleObject(m_stop, 1) == WAIT_TIMEOUT) {
        }
    }
}

bool MessageBoxAnswerer::WaitForBoxes(size_t count, DWORD milliseconds) const
{
    const DWORD start = GetTickCount();
    while (Boxes().size() < count) {
        const DWORD waited = GetTickCount() - start;
        if (waited >= milliseconds)
            return false;
        WaitForSingleObject(m_answered, milliseconds - waited);
    }
    return true;
}

std::vector<MessageBoxAnswerer::Box> MessageBoxAnswerer::Boxes() const
{
    std::lock_guard lock(m_mutex);
    return m_boxes;
}

std::vector<std::u16string> MessageBoxAnswerer::Texts() const
{
    std::vector<std::u16string> texts;
    for (const Box& box : Boxes())
        texts.push_back(box.text);
    return texts;
}

std::u16string MessageBoxAnswerer::Title() const
{
    const std::vector<Box> boxes = Boxes();
    return boxes.empty() ? std::u16string() : boxes.front().title;
}

std::u16string MessageBoxAnswerer::Text() const
{
    const std::vector<Box> boxes = Boxes();
    return boxes.empty() ? std::u16string() : boxes.front().text;
}

HWND MessageBoxAnswerer::Owner() const
{
    const std::vector<Box> boxes = Boxes();
    return boxes.empty() ? nullptr : boxes.front().owner;
}
