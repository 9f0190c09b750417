#pragma once
#include "hostsim/EventLog.h"
#include "hostsim/UiKit.h"

namespace sim {

// "Digital Photo Professional": a modeless "#32770" dialog with the host's menu bar.
class MainWindow : public SimWindow
{
public:
    bool Create();
    void Retitle();
    void RebuildMenu();
    void Dump(Fields& out) const;

    static constexpr const char16_t* kTitle = u"Digital Photo Professional";

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

private:
    HMENU m_menu = nullptr;
    int m_initMenuCount = 0;
};

} // namespace sim
