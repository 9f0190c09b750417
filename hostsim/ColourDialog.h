#pragma once
#include "hostsim/EventLog.h"
#include "hostsim/UiKit.h"

namespace sim {

// "Color adjustment": a colour wheel in the client area (centre (116, 116), radius 96, hue 0 to the
// right, counter-clockwise) and the hue / strength edits with their labels as direct children.
class ColourDialog : public SimWindow
{
public:
    bool Open();
    void Close(std::string_view reason);
    void Retitle();
    void Dump(Fields& out) const;

    static constexpr int kCentre = 116;
    static constexpr int kRadius = 96;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

private:
    static LRESULT CALLBACK EditProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    void PaintWheel(HDC dc);
    void ApplyCast(int hue, int strength, const char* cause);
    void WriteEdits();
    int m_base = 0; // 0 or 20000
};

// Hue and strength of a click on the wheel.
void WheelPointToCast(int x, int y, int& hue, int& strength);

} // namespace sim
