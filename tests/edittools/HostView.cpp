#include "tests/edittools/HostView.h"

#include "hostlink/HostWindows.h"

#include <sstream>

namespace {

std::vector<int> Numbers(const std::string& text)
{
    std::vector<int> numbers;
    std::stringstream stream(text);
    std::string item;
    while (std::getline(stream, item, ','))
        numbers.push_back(std::stoi(item));
    return numbers;
}

} // namespace

HostView OpenHostView(hostsim::Session& host)
{
    HostView view;
    if (host.Dump("edit.open") != "1" && !host.Command("open edit").ok)
        return view;
    const std::string dump = host.Command("dump").text;
    const std::vector<int> rect = Numbers(hostsim::DumpValue(dump, "view.rect"));
    const std::vector<int> picture = Numbers(hostsim::DumpValue(dump, "view.picture"));
    if (rect.size() != 4 || picture.size() != 4)
        return view;
    view.screen = {rect[0], rect[1], rect[0] + rect[2], rect[1] + rect[3]};
    view.picture = {picture[0], picture[1], picture[2], picture[3]};
    const char* keys[4] = {"view.hist.r", "view.hist.g", "view.hist.b", "view.hist.l"};
    for (size_t channel = 0; channel < 4; ++channel) {
        const std::vector<int> counts = Numbers(hostsim::DumpValue(dump, keys[channel]));
        for (size_t bin = 0; bin < 256 && bin < counts.size(); ++bin)
            view.counts[channel][bin] = UINT(counts[bin]);
    }
    view.window = FindHostImageView();
    // A window just opened paints when its thread gets to it: read it once it has painted on screen.
    const int paints = HostViewPaintCount(host);
    InvalidateRect(view.window, nullptr, FALSE);
    if (!WaitForHostViewPaint(host, paints))
        view.window = nullptr;
    return view;
}

int HostViewPaintCount(hostsim::Session& host)
{
    const std::string count = host.Dump("view.paint_count");
    return count.empty() ? -1 : std::stoi(count);
}

bool WaitForHostViewPaint(hostsim::Session& host, int paintCount)
{
    // The dump is answered by the view's thread, after the paint it counts has been flushed.
    for (int i = 0; i < 500; ++i) {
        if (HostViewPaintCount(host) > paintCount)
            return true;
        Sleep(10);
    }
    return false;
}

std::vector<uint8_t> PictureBytes(const BYTE* bits, int width, int height, const RECT& picture)
{
    std::vector<uint8_t> bytes;
    for (int y = picture.top; y <= picture.bottom; ++y)
        for (int x = picture.left; x <= picture.right; ++x) {
            const BYTE* pixel = bits + (size_t(height - 1 - y) * width + x) * 4;
            bytes.insert(bytes.end(), {pixel[2], pixel[1], pixel[0]});
        }
    return bytes;
}

COLORREF ScreenPixel(int x, int y)
{
    // This process's own drawing reaches the screen when its thread waits.
    MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, 0);
    Sleep(20);
    MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, 0);
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    return colour;
}
