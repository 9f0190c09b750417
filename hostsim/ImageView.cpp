#include "hostsim/ImageView.h"

#include "hostsim/Host.h"

#include <array>

namespace sim {

namespace {
const COLORREF kSurround = RGB(64, 64, 64);
const COLORREF kFrame = RGB(63, 63, 63);

HBRUSH Surround()
{
    static HBRUSH brush = CreateSolidBrush(kSurround);
    return brush;
}
} // namespace

bool ImageView::Create(HWND parent, const char16_t* className, RECT rect)
{
    if (!CreateSimWindow(*this, className, parent, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, u"", rect, Surround()))
        return false;
    Rerender();
    return true;
}

void ImageView::SetCaption(const std::u16string& caption)
{
    m_caption = caption;
    if (IsOpen())
        InvalidateRect(m_hwnd, nullptr, FALSE);
}

void ImageView::Rerender()
{
    Host& host = Host::Get();
    m_picture = RenderPicture(host.picture, host.adjustments, kPictureWidth, kPictureHeight);
    m_crc = Crc32(m_picture.rgb);
    int stride = (kPictureWidth * 3 + 3) & ~3;
    m_bgr.assign(size_t(stride * kPictureHeight), 0);
    for (int y = 0; y < kPictureHeight; ++y) {
        const uint8_t* in = &m_picture.rgb[size_t(y * kPictureWidth * 3)];
        uint8_t* out = &m_bgr[size_t((kPictureHeight - 1 - y) * stride)];
        for (int x = 0; x < kPictureWidth; ++x, in += 3, out += 3) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
    }
    if (IsOpen()) {
        // Without erasing: the erase count then shows only invalidations that came from outside.
        InvalidateRect(m_hwnd, nullptr, FALSE);
        FlushPaint(m_hwnd);
    }
}

void ImageView::Paint(HDC dc)
{
    RECT client{};
    GetClientRect(m_hwnd, &client);
    int left = (client.right - kPictureWidth) / 2;
    int top = (client.bottom - kPictureHeight) / 2;
    // The whole client area on every paint, so that nothing another process drew over it survives.
    ExcludeClipRect(dc, left, top, left + kPictureWidth, top + kPictureHeight);
    FillRect(dc, &client, Surround());
    SelectClipRgn(dc, nullptr);
    if (Host::Get().scenario.GetFlag("view.frame", false)) {
        HBRUSH frame = CreateSolidBrush(kFrame);
        RECT border{left - 1, top - 1, left + kPictureWidth + 1, top + kPictureHeight + 1};
        FrameRect(dc, &border, frame);
        DeleteObject(frame);
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = kPictureWidth;
    info.bmiHeader.biHeight = kPictureHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, left, top, kPictureWidth, kPictureHeight, 0, 0, 0, kPictureHeight, m_bgr.data(), &info,
                      DIB_RGB_COLORS);
    if (m_cropFrame) {
        HPEN pen = CreatePen(PS_DOT, 1, RGB(255, 255, 255));
        HGDIOBJ oldPen = SelectObject(dc, pen);
        HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
        Rectangle(dc, left + 60, top + 40, left + kPictureWidth - 60, top + kPictureHeight - 40);
        SelectObject(dc, oldBrush);
        DeleteObject(SelectObject(dc, oldPen));
    }
    if (!m_caption.empty()) {
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(230, 230, 230));
        TextOutW(dc, 4, 4, m_caption.c_str(), int(m_caption.size()));
    }
}

LRESULT ImageView::OnMessage(UINT message, WPARAM wParam, LPARAM, bool& handled)
{
    switch (message) {
    case WM_ERASEBKGND: {
        ++m_eraseCount;
        RECT client{};
        GetClientRect(m_hwnd, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, Surround());
        handled = true;
        return 1;
    }
    case WM_PAINT: {
        ++m_paintCount;
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(m_hwnd, &paint);
        Paint(dc);
        EndPaint(m_hwnd, &paint);
        // Whoever asked for this paint may read the screen as soon as the view answers again.
        GdiFlush();
        MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, 0);
        handled = true;
        return 0;
    }
    }
    return 0;
}

void ImageView::Dump(Fields& out) const
{
    RECT client{};
    POINT origin{};
    if (IsOpen()) {
        GetClientRect(m_hwnd, &client);
        ClientToScreen(m_hwnd, &origin);
    }
    out.emplace_back("view.rect", std::to_string(origin.x) + "," + std::to_string(origin.y) + "," +
                                      std::to_string(client.right) + "," + std::to_string(client.bottom));
    const int left = (client.right - kPictureWidth) / 2;
    const int top = (client.bottom - kPictureHeight) / 2;
    out.emplace_back("view.picture", std::to_string(left) + "," + std::to_string(top) + "," +
                                         std::to_string(left + kPictureWidth - 1) + "," +
                                         std::to_string(top + kPictureHeight - 1));
    // Red, green, blue and luminance counts of the picture as the host renders it, luminance weighted
    // as the program's panel weighs it.
    std::array<std::array<unsigned, 256>, 4> counts{};
    for (size_t i = 0; i + 2 < m_picture.rgb.size(); i += 3) {
        const int r = m_picture.rgb[i], g = m_picture.rgb[i + 1], b = m_picture.rgb[i + 2];
        ++counts[0][size_t(r)];
        ++counts[1][size_t(g)];
        ++counts[2][size_t(b)];
        ++counts[3][size_t(g * 0.587 + r * 0.299 + b * 0.114 + 0.5)];
    }
    const char* names[4] = {"view.hist.r", "view.hist.g", "view.hist.b", "view.hist.l"};
    for (size_t channel = 0; channel < 4; ++channel) {
        std::string text;
        for (size_t bin = 0; bin < 256; ++bin)
            text += (bin ? "," : "") + std::to_string(counts[channel][bin]);
        out.emplace_back(names[channel], text);
    }
}

} // namespace sim
