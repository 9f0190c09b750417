// End-to-end time of a batch of N files written by the simulated host, against the bound
// N x (time per image) + one queue period (the heartbeat runs every 500 ms and steps the queue on every
// second tick, so the queue looks at the files once a second).
//
// The program runs as its own process beside the host it starts, both started once. Each round opens
// the host's batch dialog on a fresh output folder, clicks "Execute Batch" and polls the task list
// every 50 ms until every row of the round reads "OK". The host writes JPEGs of 6000 x 4000 (format
// 0) in 1 MiB chunks 1 ms apart, so that its writing is mostly its own rendering and encoding; that
// writing time (from its "batch-start" to its last file written) comes from its event log, on its
// clock, counted from a mark logged just before the click. The time per image is the in-process
// finishing of a copy of one of the host's output files with the same settings, once between every
// two rounds. Medians over the rounds; then, per row, when the host had written the file, when the
// program took it up and when it read "OK", to show where the time goes.
//
// The settings are the default finishing settings, written to the prefix's registry for the program
// (it reads them at its start), with the task list's Auto-Clean off so that its rows stay to be read;
// they stay there afterwards.
//
//   build/wine-run build/bench/batch_bench.exe.so [N] [rounds] [width height]
//   build/wine-run build/bench/batch_bench.exe.so --click N [rounds] [seconds]
//
// With --click it measures the program's answer to the click on a batch of N sources instead (at
// least 1 round, 20 s of batch): how long the host takes to open its batch dialog on N sources, the
// time from the click to the host's "batch-start" and to the last row in the task list, and, from
// just before the click to the given seconds after that last row, how long the user-interface thread
// left a message unanswered: a second thread sends WM_GETTEXT to the task list's counter every
// 10 ms and times each answer, also apart for the batch once every row is in the task list. The host
// writes images of 64 x 48, one a millisecond; the batch is then
// stopped (STOP), as the queue takes two files a second and would need hours for N = 10000.
//
// N = 8 files, at least 5 rounds, images of 6000 x 4000 unless given. It needs a DISPLAY
// (scripts/test starts an Xvfb; by hand: Xvfb :77 -screen 0 1920x1080x24 & and DISPLAY=:77) and the
// host installed in the prefix: run scripts/test -R hostsim_e2e once first. The program is quit and
// the host ended at the end, also when the benchmark fails.
#include "framework/text/TextConvert.h"
#include "framework/app/WinApp.h"
#include "postprocess/finishing/FinishImage.h"
#include "postprocess/finishing/ImageFile.h"
#include "resources/TaskListIds.h"
#include "tests/support/ProgramBesideHost.h"
#include "tests/postprocess/TestImages.h"
#include "tests/support/ListBoxRows.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Named and placed as the program is: PostParams::Save writes where the program reads.
CWinApp theApp(TEXT("Ostrawind"));

constexpr size_t kChunkBytes = 1 << 20;
constexpr int kChunkMs = 1;
constexpr double kQueuePeriodSeconds = 1.0;

double Now()
{
    LARGE_INTEGER frequency, counter;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Fail(const std::string& what)
{
    throw std::runtime_error(what);
}

// What the host writes per round.
struct BatchShape
{
    int files = 8;
    int width = 6000;
    int height = 4000;
};

std::string Scenario(const BatchShape& batch, const std::u16string& folder)
{
    std::vector<std::string> sources;
    for (int i = 1; i <= batch.files; ++i) {
        char source[32];
        std::snprintf(source, sizeof(source), "C:\\raw\\IMG_%04d.CR2", i);
        sources.push_back(source);
    }
    // Later lines take the place of the scenario's own writing pace.
    return BatchScenario(sources, folder, 0,
                         "chunk_bytes=" + std::to_string(kChunkBytes) + "\nchunk_ms=" + std::to_string(kChunkMs) +
                             "\n[image]\nout_w=" + std::to_string(batch.width) +
                             "\nout_h=" + std::to_string(batch.height) + "\n");
}

void SaveDefaultSettings()
{
    theApp.SetRegistryKey(TEXT("Ostrawind"));
    PostParams::Defaults().Save();
    theApp.WriteProfileInt(PostParamsSection, TEXT("BatchAutoClean"), 0);
}

// The host's batch dialog opened again, on another output folder, with the program's buttons over it.
void OpenHostBatchDialog(ProgramBesideHost& run, const std::u16string& folder)
{
    if (!run.host.Command("set batch.folder " + ToUtf8(folder)).ok || !run.host.Command("open batch").ok)
        Fail("the host did not open its batch dialog");
    run.hostDialog = nullptr;
    WaitUntil([&] { return (run.hostDialog = FindWindow(TEXT("#32770"), TEXT("Batch process"))) != nullptr; }, 5000);
    if (!run.hostDialog)
        Fail("no host batch dialog");
    SetForegroundWindow(run.hostDialog);
}

// What the host's log tells of one batch, in seconds after the mark logged just before it started.
struct HostBatch
{
    double start = 0; // "batch-start"
    std::vector<double> written; // each file's "batch-wrote", in the order of the rows
    double Writing() const { return written.back() - start; }
};

HostBatch HostBatchSince(const ProgramBesideHost& run, const std::string& mark, int files)
{
    const std::vector<hostsim::LogEvent> events = run.host.Events();
    const auto marked = std::find_if(events.begin(), events.end(), [&](const hostsim::LogEvent& e) {
        return e.event == "mark" && e.Field("text") == mark;
    });
    if (marked == events.end())
        Fail("no mark \"" + mark + "\" in the host's log");
    auto since = [&](unsigned long t) { return (double(t) - double(marked->t)) / 1000.0; };
    HostBatch batch;
    for (auto e = marked; e != events.end(); ++e) {
        if (e->window != "batch")
            continue;
        if (e->event == "batch-start")
            batch.start = since(e->t);
        else if (e->event == "batch-wrote")
            batch.written.push_back(since(std::strtoul(e->Field("t_done").c_str(), nullptr, 10)));
    }
    if (batch.written.size() != size_t(files))
        Fail("the host wrote " + std::to_string(batch.written.size()) + " of " + std::to_string(files) + " files");
    return batch;
}

// A batch the host writes by its own start button, which the program does not see: its first output,
// as the host wrote it, is the image finished in-process for the time per image.
std::string HostOutputSample(ProgramBesideHost& run, int files)
{
    const std::u16string folder = hostsim::FreshTempFolder(u"batch-bench-sample");
    OpenHostBatchDialog(run, folder);
    run.host.Mark("sample");
    const HWND start = GetDlgItem(run.hostDialog, IDOK);
    PostMessage(start, WM_LBUTTONDOWN, 0, MAKELPARAM(3, 3));
    PostMessage(start, WM_LBUTTONUP, 0, 0);
    if (!run.host.WaitFor("batch", "batch-done", 30000 + 10000 * DWORD(files)))
        Fail("the host did not write the sample batch");
    HostBatchSince(run, "sample", files);
    const std::string sample = ReadFileBytes(folder + u"\\IMG_0001.JPG");
    hostsim::FreshTempFolder(u"batch-bench-sample");
    RemoveDirectory(folder.c_str());
    return sample;
}

double FinishingSeconds(const std::u16string& work, const std::string& sample, const PostParams& params)
{
    WriteFileBytes(work, sample);
    const double start = Now();
    const FinishResult result = FinishImageFile(work, params, false);
    const double seconds = Now() - start;
    if (!result.succeeded)
        Fail("finishing failed: " + ToUtf8(result.errorMessage));
    return seconds;
}

// One round, in seconds after the click on "Execute Batch".
struct Round
{
    double endToEnd = 0; // every row "OK"
    HostBatch host;
    std::vector<double> taken; // each row first seen off "Waiting..." (processing or done)
    std::vector<double> ok; // each row first seen "OK"
};

class TaskList
{
public:
    explicit TaskList(DWORD process) : m_process(process) {}

    int RowCount() const { return m_status ? int(SendMessageW(m_status, LB_GETCOUNT, 0, 0)) : 0; }

    // Rows from `first` on; the window is looked up once it has been shown: it hides itself when done.
    std::vector<std::u16string> StatusRows(int first)
    {
        if (!m_status)
            if (HWND window = FindTopLevel(m_process, u"Larkspur Batch"))
                m_status = GetDlgItem(window, IDC_TASKLIST_STATUS);
        std::vector<std::u16string> rows = ListBoxRows(m_status);
        rows.erase(rows.begin(), rows.begin() + std::min<size_t>(rows.size(), size_t(first)));
        return rows;
    }

private:
    DWORD m_process;
    HWND m_status = nullptr;
};

Round RunRound(ProgramBesideHost& run, TaskList& taskList, int round, int files)
{
    const std::u16string folder = hostsim::FreshTempFolder(u"batch-bench-" + FromUtf8(std::to_string(round)));
    OpenHostBatchDialog(run, folder);
    if (!run.ButtonReady())
        Fail("no \"Execute Batch\" over the host's batch dialog");
    const int firstRow = taskList.RowCount();
    const std::string mark = "round " + std::to_string(round);
    run.host.Mark(mark);

    Round result;
    result.taken.assign(size_t(files), -1);
    result.ok.assign(size_t(files), -1);
    const double start = Now();
    run.ClickExecuteBatch();
    std::vector<std::u16string> rows;
    const DWORD timeoutMs = 30000 + 10000 * DWORD(files);
    const bool done = WaitUntil(
        [&] {
            rows = taskList.StatusRows(firstRow);
            const double now = Now() - start;
            for (size_t i = 0; i < rows.size() && i < size_t(files); ++i) {
                if (result.taken[i] < 0 && rows[i] != u"Waiting for DPP conversion...")
                    result.taken[i] = now;
                if (result.ok[i] < 0 && rows[i] == u"OK")
                    result.ok[i] = now;
            }
            return rows.size() == size_t(files) &&
                   std::all_of(rows.begin(), rows.end(), [](const std::u16string& row) { return row == u"OK"; });
        },
        timeoutMs);
    result.endToEnd = Now() - start;
    if (!done) {
        std::string states;
        for (const std::u16string& row : rows)
            states += " [" + ToUtf8(row) + "]";
        Fail("round " + std::to_string(round) + ": the task list did not reach \"OK\" in " +
             std::to_string(timeoutMs / 1000) + " s:" + states);
    }
    result.host = HostBatchSince(run, mark, files);
    return result;
}

void PrintSeries(const char* name, const std::vector<double>& seconds)
{
    std::printf("  %-28s median %7.3f s  (", name, Median(seconds));
    for (double s : seconds)
        std::printf(" %.3f", s);
    std::printf(" )\n");
}

// Per row, the median over the rounds of one of its times.
std::vector<double> RowMedians(const std::vector<Round>& rounds, std::vector<double> (*times)(const Round&))
{
    std::vector<double> medians;
    for (size_t row = 0; row < times(rounds.front()).size(); ++row) {
        std::vector<double> values;
        for (const Round& round : rounds)
            values.push_back(times(round)[row]);
        medians.push_back(Median(values));
    }
    return medians;
}

// Where the time goes: per row, when the host had written the file, when the program took it up and
// when its row read "OK".
void PrintTimeline(const std::vector<Round>& rounds)
{
    const std::vector<double> written = RowMedians(rounds, [](const Round& r) { return r.host.written; });
    const std::vector<double> taken = RowMedians(rounds, [](const Round& r) { return r.taken; });
    const std::vector<double> ok = RowMedians(rounds, [](const Round& r) { return r.ok; });
    const size_t last = written.size() - 1;
    std::printf("\nthe first file: written by the host %.3f s after the click, taken up %.3f s after that\n",
                written[0], taken[0] - written[0]);
    if (last > 0)
        std::printf("from the first \"OK\" to the last: %.3f s per file\n", (ok[last] - ok[0]) / double(last));
    std::printf("\nper row, seconds after the click (medians over the rounds):\n"
                "  row   written by host   taken up   \"OK\"   complete -> taken up   taken up -> \"OK\"\n");
    for (size_t row = 0; row < written.size(); ++row)
        std::printf("  %3zu   %15.3f   %8.3f   %6.3f   %20.3f   %17.3f\n", row + 1, written[row], taken[row], ok[row],
                    taken[row] - written[row], ok[row] - taken[row]);
}

void PrintSettings(const PostParams& p)
{
    auto on = [](int enabled) { return enabled ? "on" : "off"; };
    std::printf("\nsettings: the default finishing settings: resize %s (%s, to %d x %d in unit %d, filter %d, "
                "sharpening %d),\n  border %s, shadow %s, canvas %s, frame %s, date %s, legend %s, watermark %s\n",
                on(p.ResizeEnable), p.ResizeFirst ? "first" : "last", p.ResizeWidth, p.ResizeHeight, p.ResizeUnit,
                p.ResizeMethod, p.ResizeSharpeningLevel, on(p.BorderEnable), on(p.ShadowEnable), on(p.CanevasEnable),
                on(p.FrameEnable), on(p.DateEnable), on(p.LegendEnable), on(p.WatermarkEnable));
}

int Run(const BatchShape& batch, int roundCount)
{
    SaveDefaultSettings();
    const PostParams params = PostParams::Defaults();
    if (CountHostProcesses() != 0)
        Fail("a host is running already: quit it first");

    std::vector<double> perImage;
    std::vector<Round> rounds;
    {
        ProgramBesideHost run(Scenario(batch, hostsim::FreshTempFolder(u"batch-bench-0")));
        if (!run.started)
            Fail("the program or the host it starts did not start");
        std::printf("the host writes %d JPEG files of %d x %d in chunks of %zu bytes every %d ms\n", batch.files,
                    batch.width, batch.height, kChunkBytes, kChunkMs);
        const std::string sample = HostOutputSample(run, batch.files);
        const Magick::Image image = DecodeImage(Magick::Blob(sample.data(), sample.size()), "JPEG");
        if (int(image.columns()) != batch.width || int(image.rows()) != batch.height)
            Fail("the host's output has another size than asked");
        TempFolder work;
        TaskList taskList(run.program.ProcessId());
        for (int round = 1; round <= roundCount; ++round) {
            perImage.push_back(FinishingSeconds(work.File(u"IMG_0001.JPG"), sample, params));
            rounds.push_back(RunRound(run, taskList, round, batch.files));
            std::printf("  round %d: end to end %.3f s, host writing %.3f s, per image %.3f s\n", round,
                        rounds.back().endToEnd, rounds.back().host.Writing(), perImage.back());
        }
    }
    for (int round = 0; round <= roundCount; ++round)
        RemoveDirectory(hostsim::FreshTempFolder(u"batch-bench-" + FromUtf8(std::to_string(round))).c_str());
    const int hostsLeft = CountHostProcesses();
    if (hostsLeft != 0) {
        EndHostProcesses();
        Fail(std::to_string(hostsLeft) + " host process(es) still ran at the end");
    }

    std::vector<double> endToEnd, hostWriting, hostStart;
    for (const Round& round : rounds) {
        endToEnd.push_back(round.endToEnd);
        hostWriting.push_back(round.host.Writing());
        hostStart.push_back(round.host.start);
    }
    PrintSettings(params);
    std::printf("N = %d files of %d x %d, %d rounds\n", batch.files, batch.width, batch.height, roundCount);
    PrintSeries("per image (in-process)", perImage);
    PrintSeries("click to host batch-start", hostStart);
    PrintSeries("host writing", hostWriting);
    PrintSeries("end to end", endToEnd);
    const double bound = batch.files * Median(perImage) + kQueuePeriodSeconds;
    const double ratio = Median(endToEnd) / bound;
    std::printf("  bound N x per image + %.0f s  = %7.3f s\n", kQueuePeriodSeconds, bound);
    std::printf("  end to end / bound           = %7.2f  (%s the bound)\n", ratio, ratio <= 1 ? "within" : "over");
    PrintTimeline(rounds);
    return 0;
}

// Times the answers of the program's user-interface thread from another thread.
class AnswerProbe
{
public:
    explicit AnswerProbe(HWND target) : m_target(target) { m_thread = CreateThread(nullptr, 0, Run, this, 0, nullptr); }
    ~AnswerProbe()
    {
        m_stop = true;
        WaitForSingleObject(m_thread, INFINITE);
        CloseHandle(m_thread);
    }
    AnswerProbe(const AnswerProbe&) = delete;
    AnswerProbe& operator=(const AnswerProbe&) = delete;

    struct Wait
    {
        double sent; // seconds on the clock of Now()
        double seconds; // until the answer
    };
    // Once the probe is stopped.
    std::vector<Wait> Stop()
    {
        m_stop = true;
        WaitForSingleObject(m_thread, INFINITE);
        return m_waits;
    }

private:
    static DWORD WINAPI Run(LPVOID self)
    {
        auto& probe = *static_cast<AnswerProbe*>(self);
        while (!probe.m_stop) {
            TCHAR text[64];
            DWORD_PTR copied = 0;
            const double sent = Now();
            SendMessageTimeoutW(probe.m_target, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text),
                                SMTO_NORMAL, 120000, &copied);
            probe.m_waits.push_back({sent, Now() - sent});
            Sleep(10);
        }
        return 0;
    }

    HWND m_target;
    HANDLE m_thread = nullptr;
    volatile bool m_stop = false;
    std::vector<Wait> m_waits;
};

// The task-list window, shown or not.
HWND FindTaskListWindow(DWORD process)
{
    HWND window = nullptr;
    while ((window = FindWindowEx(nullptr, window, nullptr, TEXT("Larkspur Batch"))) != nullptr) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == process)
            return window;
    }
    return nullptr;
}

std::string ClickScenario(int files, const std::u16string& folder)
{
    std::vector<std::string> sources;
    for (int i = 1; i <= files; ++i) {
        char source[32];
        std::snprintf(source, sizeof(source), "C:\\raw\\IMG_%05d.CR2", i);
        sources.push_back(source);
    }
    // The dialog opens at each round, not at the host's start.
    return BatchScenario(sources, folder, 0, "open=0\nchunk_ms=1\n[image]\nout_w=64\nout_h=48\n");
}

struct ClickRound
{
    double hostOpen = 0; // "open batch" to the dialog's "open" in the host's log
    double hostStart = 0; // click to the host's "batch-start"
    double rowsAdded = 0; // click to the task list holding every row
    double longestWait = 0; // the longest unanswered message, from just before the click
    double longestAt = 0; // when that message was sent, seconds after the click
    double longestDuring = 0; // the longest sent once every row was in the task list
    double medianWait = 0;
    size_t messages = 0;
};

ClickRound RunClickRound(ProgramBesideHost& run, int round, int files, double seconds)
{
    const std::u16string folder = hostsim::FreshTempFolder(u"batch-click-" + FromUtf8(std::to_string(round)));
    const std::string opening = "open " + std::to_string(round);
    run.host.Mark(opening);
    // The host fills its dialog before it answers.
    if (!run.host.Command("set batch.folder " + ToUtf8(folder)).ok || !hostsim::SendCommand("open batch", 600000).ok)
        Fail("the host did not open its batch dialog");
    run.hostDialog = FindWindow(TEXT("#32770"), TEXT("Batch process"));
    if (!run.hostDialog || !run.host.WaitFor("batch", "open", 10000))
        Fail("no host batch dialog");
    SetForegroundWindow(run.hostDialog);
    ClickRound result;
    {
        const std::vector<hostsim::LogEvent> events = run.host.EventsSince(opening);
        const auto opened = std::find_if(events.begin(), events.end(), [](const hostsim::LogEvent& e) {
            return e.window == "batch" && e.event == "open";
        });
        const auto marked = run.host.Events();
        const auto mark = std::find_if(marked.rbegin(), marked.rend(), [&](const hostsim::LogEvent& e) {
            return e.event == "mark" && e.Field("text") == opening;
        });
        if (opened != events.end() && mark != marked.rend())
            result.hostOpen = (double(opened->t) - double(mark->t)) / 1000.0;
    }
    if (!run.ButtonReady())
        Fail("no \"Execute Batch\" over the host's batch dialog");
    const HWND taskList = FindTaskListWindow(run.program.ProcessId());
    if (!taskList)
        Fail("no task-list window");
    const HWND counter = GetDlgItem(taskList, IDC_TASKLIST_COUNT);
    const HWND status = GetDlgItem(taskList, IDC_TASKLIST_STATUS);
    const int rowsBefore = int(SendMessageW(status, LB_GETCOUNT, 0, 0));
    const std::string mark = "click " + std::to_string(round);

    AnswerProbe probe(counter);
    Sleep(200);
    run.host.Mark(mark);
    const double click = Now();
    run.ClickExecuteBatch();
    WaitUntil(
        [&] {
            DWORD_PTR rows = 0;
            SendMessageTimeoutW(status, LB_GETCOUNT, 0, 0, SMTO_NORMAL, 120000, &rows);
            return int(rows) >= rowsBefore + files;
        },
        DWORD(seconds * 1000) + 120000);
    result.rowsAdded = Now() - click;
    while (Now() - click < result.rowsAdded + seconds)
        Sleep(50);
    const std::vector<AnswerProbe::Wait> waits = probe.Stop();
    PostMessage(GetDlgItem(taskList, IDC_TASKLIST_STOP), BM_CLICK, 0, 0);

    std::vector<double> times;
    for (const AnswerProbe::Wait& wait : waits) {
        times.push_back(wait.seconds);
        if (wait.seconds > result.longestWait) {
            result.longestWait = wait.seconds;
            result.longestAt = wait.sent - click;
        }
        if (wait.sent - click >= result.rowsAdded)
            result.longestDuring = std::max(result.longestDuring, wait.seconds);
    }
    result.medianWait = times.empty() ? 0 : Median(times);
    result.messages = times.size();

    const std::vector<hostsim::LogEvent> events = run.host.Events();
    const auto marked = std::find_if(events.begin(), events.end(), [&](const hostsim::LogEvent& e) {
        return e.event == "mark" && e.Field("text") == mark;
    });
    const auto started = std::find_if(marked, events.end(), [](const hostsim::LogEvent& e) {
        return e.window == "batch" && e.event == "batch-start";
    });
    if (marked == events.end() || started == events.end())
        Fail("the host did not start its batch");
    // The mark is logged just before the click: on the host's clock, the click is at the mark.
    result.hostStart = (double(started->t) - double(marked->t)) / 1000.0;
    // The rest of this round's files are cancelled; the host goes on writing them.
    if (!run.host.WaitFor("batch", "batch-done", 600000))
        Fail("the host did not end its batch");
    return result;
}

int RunClick(int files, int roundCount, double seconds)
{
    SaveDefaultSettings();
    if (CountHostProcesses() != 0)
        Fail("a host is running already: quit it first");
    std::vector<ClickRound> rounds;
    {
        ProgramBesideHost run(ClickScenario(files, hostsim::FreshTempFolder(u"batch-click-0")));
        if (!run.started)
            Fail("the program or the host it starts did not start");
        for (int round = 1; round <= roundCount; ++round) {
            rounds.push_back(RunClickRound(run, round, files, seconds));
            const ClickRound& r = rounds.back();
            std::printf(
                "  round %d: host opens its dialog %.3f s; click to host batch-start %.3f s, to every row %.3f s; "
                "longest unanswered message %.3f s (sent %.3f s after the click), %.3f s once every row was in, "
                "median %.4f s over %zu\n",
                round, r.hostOpen, r.hostStart, r.rowsAdded, r.longestWait, r.longestAt, r.longestDuring, r.medianWait,
                r.messages);
        }
    }
    for (int round = 0; round <= roundCount; ++round)
        RemoveDirectory(hostsim::FreshTempFolder(u"batch-click-" + FromUtf8(std::to_string(round))).c_str());
    if (CountHostProcesses() != 0) {
        EndHostProcesses();
        Fail("a host process still ran at the end");
    }
    std::vector<double> open, start, added, longest, during;
    for (const ClickRound& r : rounds) {
        open.push_back(r.hostOpen);
        start.push_back(r.hostStart);
        added.push_back(r.rowsAdded);
        longest.push_back(r.longestWait);
        during.push_back(r.longestDuring);
    }
    std::printf("\nN = %d sources, %d rounds, %.0f s of batch each\n", files, roundCount, seconds);
    PrintSeries("host opens its batch dialog", open);
    PrintSeries("click to host batch-start", start);
    PrintSeries("click to every row", added);
    PrintSeries("longest unanswered message", longest);
    PrintSeries("  once every row was in", during);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::string(argv[1]) == "--click") {
        try {
            return RunClick(std::max(1, std::atoi(argv[2])), argc > 3 ? std::max(1, std::atoi(argv[3])) : 1,
                            argc > 4 ? std::max(1.0, std::atof(argv[4])) : 20.0);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "batch benchmark failed: %s\n", failure.what());
            return 1;
        }
    }
    BatchShape batch;
    if (argc > 1)
        batch.files = std::max(1, std::atoi(argv[1]));
    const int rounds = std::max(5, argc > 2 ? std::atoi(argv[2]) : 5);
    if (argc > 4) {
        batch.width = std::max(1, std::atoi(argv[3]));
        batch.height = std::max(1, std::atoi(argv[4]));
    }
    try {
        return Run(batch, rounds);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "batch benchmark failed: %s\n", failure.what());
        return 1;
    }
}
