// The automatic searches against the simulated host. First each whole search, started from its button
// as the user starts it: the user interface takes no input until it ends, so the longest of these is
// the longest pause. Then the same searches stepped by this benchmark with the program's own pieces,
// each step split into the host's reaction (from the move until the view shows the change: the sent
// drag or key presses, and the captures that still saw the old picture) and the program's own work
// (the handle scans, the capture and count of the changed view, the paint). Medians over rounds.
// Target: the program's own share under a quarter of each step.
//
// Run (the simulated host installed in the prefix, as the hostsim fixture does; with a DISPLAY):
//   build/wine-run build/bench/levels_search_bench.exe.so [rounds]
#include "bench/BenchTiming.h"
#include "edittools/levels/LevelSearch.h"
#include "edittools/levels/LevelsDrag.h"
#include "edittools/levels/LevelsScan.h"
#include "hostlink/HostPaletteControls.h"
#include "hostlink/HostTrackbar.h"
#include "hostlink/HostWindows.h"
#include "resources/MainWindowIds.h"
#include "tests/commands/MainWindowUnderTest.h"
#include "tests/edittools/HostView.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Pictures whose ramps stop short of both ends and that have no pure patches, so that every search
// ends inside the track; the same as the searches' end-to-end tests.
const std::string kSoftPicture = "[image]\npatches=0\nramp_lo=20\nramp_hi=235\ndark=12\nbright=228\n";
const std::string kDarkPicture = "[image]\npatches=0\ndark=-25\n[edit]\nbrightness=5\n";
// How long a step waits for the view to change, as the program does.
constexpr double kChangeWaitMs = 3000;

struct StepTimes
{
    double host = 0;
    // The program's own work, by piece: the scans of the levels control, the capture and count of the
    // changed view, the paint.
    double scans = 0, capture = 0, paint = 0;
    double Program() const { return scans + capture + paint; }
};

struct Search
{
    const char* name;
    const std::string& scenario;
    int button;
    const char* reset; // the host command that puts the control back before each round
};

const Search kSearches[] = {
    {"best white point", kSoftPicture, IDC_BEST_WHITE_POINT, "set levels 0,255,0,255"},
    {"best black point", kSoftPicture, IDC_BEST_BLACK_POINT, "set levels 0,255,0,255"},
    {"saving blacks", kDarkPicture, IDC_SAVING_BLACKS, "set trackbar 2500 5"},
};

struct Beside
{
    explicit Beside(const std::string& scenario) : host(scenario) {}
    hostsim::Session host;
    MainWindowUnderTest window;

    bool Show()
    {
        if (!host.Started() || !OpenHostView(host).window)
            return false;
        SetForegroundWindow(FindHostEditWindow());
        if (!PumpUntil([&] { return window->Blocks().m_editBlock.IsShown() && window->Histogram().m_bShown; }))
            return false;
        window->Channels().m_bLuminance = true;
        return true;
    }
    void Click(int id)
    {
        window->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                            reinterpret_cast<LPARAM>(GetDlgItem(window.Handle(), id)));
    }
};

// The end of each step that moved the control: captures until the curves change, then the paint. The
// captures that still see the old picture are the host's time; the one that sees the new picture is
// the program's.
SearchStop ShowMovedView(CCorvaleDlg& window, HWND view, StepTimes step, std::vector<StepTimes>& steps)
{
    HistogramPanel& panel = window.Histogram();
    int before[3][256];
    std::copy(&panel.m_nNorm[0][0], &panel.m_nNorm[0][0] + 3 * 256, &before[0][0]);
    for (double waited = 0; waited < kChangeWaitMs;) {
        bool captured = false;
        const double took = TimeOf([&] { captured = panel.Capture(view); });
        if (!captured)
            return SearchStop::CaptureFailed;
        if (!std::equal(&before[0][0], &before[0][0] + 3 * 256, &panel.m_nNorm[0][0])) {
            step.capture += took;
            break;
        }
        step.host += took;
        waited += took;
    }
    step.paint += TimeOf([&] { panel.Paint(&window); });
    steps.push_back(step);
    return SearchStop::None;
}

// A step of a levels handle, as the program's own probe takes it, timed piece by piece.
SearchProbe TimedHandleProbe(CCorvaleDlg& window, HWND control, HWND view, bool whiteHandle,
                             std::vector<StepTimes>& steps)
{
    auto handleX = [whiteHandle](const LevelsScan& scan) { return whiteHandle ? scan.whiteX : scan.blackX; };
    SearchProbe probe;
    probe.moveTo = [=, &window, &steps](int x) {
        HistogramPanel& panel = window.Histogram();
        StepTimes step;
        LevelsScan before, after;
        bool found = false;
        const double scan = TimeOf([&] { found = FindLevelsHandles(control, before); });
        step.scans += scan;
        if (!found)
            return SearchStop::NoHandles;
        // A probe at the handle's own place moves nothing: no step of the host's, so none counted.
        if (handleX(before) == x)
            return panel.Capture(view) ? SearchStop::None : SearchStop::CaptureFailed;
        bool sent = false;
        const double drag =
            TimeOf([&] { sent = whiteHandle ? DragWhitePointTo(control, x) : DragBlackPointTo(control, x); });
        // The drag scans the control once before it sends anything: that scan is the program's.
        step.scans += scan;
        step.host += std::max(0.0, drag - scan);
        step.scans += TimeOf([&] { found = FindLevelsHandles(control, after); });
        if (!found)
            return SearchStop::NoHandles;
        if (!sent || handleX(after) == handleX(before))
            return SearchStop::DidNotMove;
        return ShowMovedView(window, view, step, steps);
    };
    const int figure = whiteHandle ? HistogramPanel::LuminanceAt255 : HistogramPanel::LuminanceAt0;
    probe.measure = [&window, figure] { return window.Histogram().m_dClipPercent[size_t(figure)]; };
    return probe;
}

// A step of the brightness trackbar, likewise.
SearchProbe TimedTrackbarProbe(CCorvaleDlg& window, HWND trackbar, HWND view, std::vector<StepTimes>& steps)
{
    SearchProbe probe;
    probe.moveTo = [=, &window, &steps](int position) {
        HistogramPanel& panel = window.Histogram();
        StepTimes step;
        if (int(::SendMessage(trackbar, TBM_GETPOS, 0, 0)) == position)
            return panel.Capture(view) ? SearchStop::None : SearchStop::CaptureFailed;
        step.host += TimeOf([&] { SetHostTrackbarPos(position, trackbar); });
        if (int(::SendMessage(trackbar, TBM_GETPOS, 0, 0)) != position)
            return SearchStop::DidNotMove;
        return ShowMovedView(window, view, step, steps);
    };
    probe.measure = [&window] { return window.Histogram().m_dClipPercent[HistogramPanel::LuminanceAt0]; };
    return probe;
}

SearchStop RunTimedSearch(const Search& search, CCorvaleDlg& window, std::vector<StepTimes>& steps)
{
    const HWND view = FindHostImageView();
    if (search.button == IDC_SAVING_BLACKS) {
        const HWND trackbar = ::GetDlgItem(FindHostEditPalette().pages[0], kHostBrightnessTrackbars[0]);
        if (!trackbar || !window.Histogram().Capture(view))
            return SearchStop::CaptureFailed;
        return SearchSavingBlacks(int(::SendMessage(trackbar, TBM_GETPOS, 0, 0)),
                                  TimedTrackbarProbe(window, trackbar, view, steps));
    }
    const HWND control = FindHostLevelsControl();
    LevelsScan scan;
    if (!FindLevelsHandles(control, scan) || !window.Histogram().Capture(view))
        return SearchStop::NoHandles;
    const bool white = search.button == IDC_BEST_WHITE_POINT;
    const SearchProbe probe = TimedHandleProbe(window, control, view, white, steps);
    return white ? SearchBestWhitePoint(scan.blackX, scan.rightEnd, probe)
                 : SearchBestBlackPoint(scan.leftEnd, scan.whiteX, probe);
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    double longestPause = 0;
    double largestShare = 0;
    std::printf("%d rounds; medians in ms\n", rounds);
    std::printf("%-17s %7s %6s %8s %8s %8s %8s %8s %8s %8s\n", "search", "whole", "moves", "step", "host", "program",
                "scans", "capture", "paint", "share");
    for (const Search& search : kSearches) {
        Beside b(search.scenario);
        if (!b.Show()) {
            std::fprintf(stderr, "levels_search_bench: the simulated host's edit window did not open\n");
            return 1;
        }
        std::vector<double> whole, stepTotal, stepHost, stepProgram, stepScans, stepCapture, stepPaint, shares;
        size_t stepCount = 0;
        for (int round = 0; round < rounds; ++round) {
            if (!b.host.Command(search.reset).ok)
                return 1;
            whole.push_back(TimeOf([&] { b.Click(search.button); }));
            longestPause = std::max(longestPause, whole.back());

            if (!b.host.Command(search.reset).ok)
                return 1;
            b.window->Histogram().Capture(FindHostImageView());
            std::vector<StepTimes> steps;
            if (const SearchStop stop = RunTimedSearch(search, *b.window, steps); stop != SearchStop::None) {
                std::fprintf(stderr, "levels_search_bench: %s stopped early (%d)\n", search.name, int(stop));
                return 1;
            }
            stepCount = steps.size();
            for (const StepTimes& step : steps) {
                const double total = step.host + step.Program();
                stepTotal.push_back(total);
                stepHost.push_back(step.host);
                stepProgram.push_back(step.Program());
                stepScans.push_back(step.scans);
                stepCapture.push_back(step.capture);
                stepPaint.push_back(step.paint);
                if (total > 0) {
                    shares.push_back(step.Program() / total);
                    largestShare = std::max(largestShare, step.Program() / total);
                }
            }
        }
        std::printf("%-17s %7.0f %6zu %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %7.0f%%\n", search.name, Median(whole),
                    stepCount, Median(stepTotal), Median(stepHost), Median(stepProgram), Median(stepScans),
                    Median(stepCapture), Median(stepPaint), 100 * Median(shares));
    }
    std::printf("longest user-interface pause (one whole search): %.0f ms\n", longestPause);
    std::printf("largest program share of one step: %.0f%% (target under 25%%)\n", 100 * largestShare);
    return 0;
}
