#pragma once
#include "hostsim/UiKit.h"

#include <functional>

namespace sim {

// The host's message box: a modeless "#32770" box with a text and OK, or Yes and No. Modeless, so that
// the control channel keeps working and a test can answer it ("answer yes|no").
class HostQuestion : public SimWindow
{
public:
    using Answer = std::function<void(bool yes)>;
    bool Show(HWND owner, const std::u16string& text, bool yesNo, Answer answer);
    bool Reply(bool yes);

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

private:
    Answer m_answer;
};

} // namespace sim
