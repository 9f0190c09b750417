#pragma once
#include "hostsim/UiKit.h"

namespace sim {

// The row a reader scans on a levels control of this height.
constexpr int LevelsScanRowFor(int height)
{
    return (height - 1) / 2 - 15;
}

// The levels control inside its "AtlAxWinLic90" container: a track whose scan row is white from
// x = 4 to 263, with the black and white input handles drawn across it, five pixels wide, centred on
// x = 6 + value. A press anywhere on a handle's drawn box takes that handle, as on the real control,
// whose handles a reader finds by their colour and presses at their outermost pixel.
class LevelsControl : public SimWindow
{
public:
    // The height comes from the scenario (levels.height): the scan row moves with it.
    bool Create(HWND page, int x, int y);
    void Redraw();
    int ScanRow() const { return LevelsScanRowFor(m_height); }

    static constexpr int kWidth = 270;
    static constexpr int kHeight = 64;
    static constexpr int kTrackOrigin = 6;
    static constexpr int kHandleHalfWidth = 2;
    static constexpr int kScanRow = LevelsScanRowFor(kHeight);

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

private:
    void Paint(HDC dc);
    // The drawn box of the handle standing at `value`.
    RECT HandleBox(int value) const;
    bool OnHandle(int value, int x, int y) const;
    class Container : public SimWindow
    {
    protected:
        LRESULT OnMessage(UINT, WPARAM, LPARAM, bool&) override { return 0; }
    } m_container;
    enum class Handle
    {
        None,
        Black,
        White
    } m_dragging = Handle::None;
    int m_pressX = 0;
    int m_pressValue = 0;
    int m_height = kHeight;
};

} // namespace sim
