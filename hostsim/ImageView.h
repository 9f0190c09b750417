#pragma once
#include "hostsim/EventLog.h"
#include "hostsim/Picture.h"
#include "hostsim/UiKit.h"

namespace sim {

// A custom-painted view: the picture centred on a (64, 64, 64) surround (inside a (63, 63, 63) frame
// with the scenario's view.frame=1), always painted from the host's own model (whatever another process
// drew over it). Every paint reaches the screen before the view answers its next message.
class ImageView : public SimWindow
{
public:
    bool Create(HWND parent, const char16_t* className, RECT rect);
    // Renders the host's current adjustments, repaints and flushes, so that a caller that reads the
    // screen right after its sent message returns sees the new picture.
    void Rerender();
    uint32_t Crc() const { return m_crc; }
    int EraseCount() const { return m_eraseCount; }
    int PaintCount() const { return m_paintCount; }
    void SetCaption(const std::u16string& caption);
    // The crop view draws the crop frame over the picture.
    void ShowCropFrame(bool show) { m_cropFrame = show; }
    // The view's client area on screen, the picture's place in it, and the picture's histograms.
    void Dump(Fields& out) const;

    static constexpr int kPictureWidth = 600;
    static constexpr int kPictureHeight = 400;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

private:
    void Paint(HDC dc);
    RgbImage m_picture;
    std::vector<uint8_t> m_bgr; // bottom-up BGR rows for the DIB
    uint32_t m_crc = 0;
    int m_eraseCount = 0;
    int m_paintCount = 0;
    std::u16string m_caption;
    bool m_cropFrame = false;
};

} // namespace sim
