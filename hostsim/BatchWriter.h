#pragma once
#include "hostsim/ImageEncoder.h"
#include "hostsim/Picture.h"

#include <windows.h>

#include <atomic>
#include <string>
#include <vector>

namespace sim {

struct OutputJob
{
    std::u16string path;
    OutputKind kind = OutputKind::Jpeg;
    std::string exifDate; // empty: no EXIF profile
    std::string damage; // "truncated", "garbage" or "text": a broken file, as a failing converter writes;
        // "unwritten": no file at all, as when the converter cannot write it
    DWORD pauseMs = 0; // halfway through the file, the writer stops this long with the file still open
};

struct WriterSettings
{
    PictureBase base;
    Adjustments adjustments;
    int width = 800;
    int height = 600;
    size_t chunkBytes = 16384;
    DWORD chunkMs = 150;
};

// Posted to the notify window, lParam = WriterReport* (the receiver deletes it).
constexpr UINT WM_SIM_WRITER_REPORT = WM_APP + 41;

struct WriterReport
{
    enum Kind
    {
        Wrote,
        Failed,
        Paused,
        Done
    } kind = Done;
    std::u16string path;
    size_t bytes = 0;
    unsigned long doneMs = 0;
    std::string error;
    DWORD pauseMs = 0;
};

// The one worker thread of the simulator: writes the outputs one file at a time, each in chunks, so
// that a file grows steadily and only looks finished once it is. It touches no window; it posts reports.
class BatchWriter
{
public:
    BatchWriter() = default;
    BatchWriter(const BatchWriter&) = delete;
    BatchWriter& operator=(const BatchWriter&) = delete;
    ~BatchWriter() { Stop(); }

    bool Start(std::vector<OutputJob> jobs, WriterSettings settings, HWND notify, DWORD startTick);
    // Asks the thread to end after its current chunk and waits for it.
    void Stop();

    // Longest pause allowed between two chunks of one file: a reader that sees the size unchanged for
    // about a second takes the file as complete.
    static constexpr DWORD kMaxChunkPauseMs = 400;

private:
    static DWORD WINAPI ThreadMain(LPVOID self);
    void Run();
    bool WriteOne(const OutputJob& job, size_t& bytes, std::string& error);
    void Report(WriterReport::Kind kind, const std::u16string& path, size_t bytes, std::string error,
                DWORD pauseMs = 0);
    // Sleeps in short steps, so that Stop is not kept waiting; false when asked to stop.
    bool PauseWithFileOpen(DWORD ms);

    std::vector<OutputJob> m_jobs;
    WriterSettings m_settings;
    HWND m_notify = nullptr;
    DWORD m_startTick = 0;
    HANDLE m_thread = nullptr;
    std::atomic<bool> m_stop{false};
};

} // namespace sim
