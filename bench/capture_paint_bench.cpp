// How long the histogram panel takes to capture the host's 640 x 480 image view (read, trim, filter,
// count, normalise) and to paint itself, against the floor of any capture: one plain BitBlt of the
// same screen area into a DIB section and one pass over its pixels. Medians over rounds.
// Targets: capture + count within 2 x the floor, paint under 10 ms.
//
// Run (the simulated host installed in the prefix, as the hostsim fixture does; with a DISPLAY):
//   build/wine-run build/bench/capture_paint_bench.exe.so [rounds]
#include "bench/BenchTiming.h"
#include "edittools/histogram/HistogramPanel.h"
#include "framework/app/WinApp.h"
#include "hostlink/HostWindows.h"
#include "hostsim/HostSimSession.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

CWinApp theApp(TEXT("Ostrawind"));

// The floor: the screen area read once into a 32-bit DIB section and every pixel touched once.
unsigned PlainReadAndPass(HWND view)
{
    RECT client{};
    GetClientRect(view, &client);
    POINT origin{};
    ClientToScreen(view, &origin);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), client.right, client.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    HDC memory = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    HDC screen = GetDC(nullptr);
    BitBlt(memory, 0, 0, client.right, client.bottom, screen, origin.x, origin.y, SRCCOPY);
    ReleaseDC(nullptr, screen);
    GdiFlush();
    unsigned sum = 0;
    const BYTE* pixel = static_cast<const BYTE*>(bits);
    for (long i = 0; i < long(client.right) * client.bottom; ++i, pixel += 4)
        sum += pixel[0] + pixel[1] + pixel[2];
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return sum;
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    hostsim::Session host("");
    if (!host.Started() || !host.Command("open edit").ok) {
        std::fprintf(stderr, "capture_paint_bench: the simulated host did not start\n");
        return 1;
    }
    const HWND view = FindHostImageView();
    RECT client{};
    GetClientRect(view, &client);

    // The panel paints into a plain top-level window beside the view.
    HWND target = CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, TEXT("Static"), TEXT(""), WS_POPUP | WS_VISIBLE,
                                 1200, 100, 400, 300, nullptr, nullptr, nullptr, nullptr);
    CWnd* window = CWnd::FromHandle(target);
    bool french = false;
    HistogramPanel panel(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &french);
    panel.m_rcBox = CRect(20, 20, 291, 190);
    panel.m_bShown = true;

    std::vector<double> floor, capture, paint;
    unsigned sink = 0;
    for (int round = 0; round < rounds; ++round) {
        floor.push_back(TimeOf([&] { sink += PlainReadAndPass(view); }));
        capture.push_back(TimeOf([&] { panel.Capture(view); }));
        paint.push_back(TimeOf([&] { panel.Paint(window); }));
    }
    DestroyWindow(target);

    const double floorMs = Median(floor), captureMs = Median(capture), paintMs = Median(paint);
    std::printf("view %d x %d, %d rounds (checksum %u)\n", int(client.right), int(client.bottom), rounds, sink);
    std::printf("floor (BitBlt + one pass): %.2f ms\n", floorMs);
    std::printf("Capture (read, trim, filter, count, normalise): %.2f ms = %.2f x the floor (target 2)\n", captureMs,
                captureMs / floorMs);
    std::printf("Paint: %.2f ms (target under 10)\n", paintMs);
    return 0;
}
