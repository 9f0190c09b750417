#pragma once
#include "hostsim/UiKit.h"

namespace sim {

// The levels control inside its "AtlAxWinLic90" container: a track whose scan row is white from
// x = 4 to 263, with the black and white input handles drawn across it at x = 6 + value.
class LevelsControl : public SimWindow
{
public:
    bool Create(HWND page, int x, int y);
    void Redraw();

    static constexpr int kWidth = 270;
    static constexpr int kHeight = 64;
    static constexpr int kTrackOrigin = 6;
    static constexpr int kScanRow = (kHeight - 1) / 2 - 15;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

private:
    void Paint(HDC dc);
    class Container : public SimWindow
    {
    protected:
        LRESULT OnMessage(UINT, WPARAM, LPARAM, bool&) override { return 0; }
    } m_container;
    enum class Handle { None, Black, White } m_dragging = Handle::None;
    int m_pressX = 0;
    int m_pressValue = 0;
};

} // namespace sim
