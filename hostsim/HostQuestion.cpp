#include "hostsim/HostQuestion.h"

#include "hostsim/Host.h"
#include "hostsim/HostTexts.h"
#include "hostsim/SimText.h"

namespace sim {

bool HostQuestion::Show(HWND owner, const std::u16string& text, bool yesNo, Answer answer)
{
    if (IsOpen())
        DestroyWindow(m_hwnd);
    m_answer = std::move(answer);
    bool french = Host::Get().French();
    RECT ownerRect{};
    GetWindowRect(owner, &ownerRect);
    HWND hwnd =
        CreateEmptyDialog(*this, owner, WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, HostText(Text::ErrorTitle, french),
                          Rect(ownerRect.left + 40, ownerRect.top + 40, 340, 140));
    if (!hwnd)
        return false;
    AddControl(hwnd, u"Static", text, 0, 12, 12, 310, 40, -1);
    if (yesNo) {
        AddControl(hwnd, u"Button", french ? u"Oui" : u"Yes", BS_DEFPUSHBUTTON, 80, 64, 80, 26, IDYES);
        AddControl(hwnd, u"Button", french ? u"Non" : u"No", BS_PUSHBUTTON, 176, 64, 80, 26, IDNO);
    } else {
        AddControl(hwnd, u"Button", u"OK", BS_DEFPUSHBUTTON, 128, 64, 80, 26, IDOK);
    }
    Host::Get().log.Write("host", "message-box", {{"text", Utf8(text)}, {"yesno", yesNo ? "1" : "0"}});
    return true;
}

bool HostQuestion::Reply(bool yes)
{
    if (!IsOpen())
        return false;
    Answer answer = std::move(m_answer);
    Host::Get().log.Write("host", "message-box-answer", {{"answer", yes ? "yes" : "no"}});
    DestroyWindow(m_hwnd);
    if (answer)
        answer(yes);
    return true;
}

LRESULT HostQuestion::OnMessage(UINT message, WPARAM wParam, LPARAM, bool& handled)
{
    if (message == WM_COMMAND &&
        (LOWORD(wParam) == IDYES || LOWORD(wParam) == IDOK || LOWORD(wParam) == IDNO || LOWORD(wParam) == IDCANCEL)) {
        Reply(LOWORD(wParam) != IDNO && LOWORD(wParam) != IDCANCEL);
        handled = true;
    }
    return 0;
}

} // namespace sim
