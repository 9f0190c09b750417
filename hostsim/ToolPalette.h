#pragma once
#include "hostsim/EventLog.h"
#include "hostsim/PalettePages.h"
#include "hostsim/UiKit.h"

namespace sim {

// The floating "Tool palette": the only simulator window whose window rectangle is 290 x 756.
class ToolPalette : public SimWindow
{
public:
    bool Open(bool disabled);
    void Close(std::string_view reason);
    bool SetDisabled(bool disabled);
    void Dump(Fields& out) const;

    static constexpr int kWidth = 290;
    static constexpr int kHeight = 756;
    static constexpr int kTrackbar = 22500;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

private:
    TabbedPages m_pages;
};

} // namespace sim
