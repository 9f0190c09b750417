#include "hostsim/BatchWriter.h"

#include "hostsim/ExifDate.h"

#include <algorithm>
#include <exception>

namespace sim {

namespace {
void Damage(std::vector<uint8_t>& encoded, const std::string& damage)
{
    if (damage == "truncated") {
        encoded.resize(encoded.size() / 2);
    } else if (damage == "garbage") {
        uint32_t state = 12345;
        for (uint8_t& byte : encoded) {
            state = state * 1103515245u + 12345u;
            byte = uint8_t(state >> 24);
        }
    } else if (damage == "text") {
        const std::string text = "This is not a picture.\r\n";
        encoded.assign(text.begin(), text.end());
    }
}
} // namespace

bool BatchWriter::Start(std::vector<OutputJob> jobs, WriterSettings settings, HWND notify, DWORD startTick)
{
    Stop();
    m_jobs = std::move(jobs);
    m_settings = settings;
    m_settings.chunkBytes = std::max<size_t>(1, m_settings.chunkBytes);
    m_settings.chunkMs = std::min(m_settings.chunkMs, kMaxChunkPauseMs);
    m_notify = notify;
    m_startTick = startTick;
    m_stop = false;
    m_thread = CreateThread(nullptr, 0, &BatchWriter::ThreadMain, this, 0, nullptr);
    return m_thread != nullptr;
}

void BatchWriter::Stop()
{
    if (!m_thread)
        return;
    m_stop = true;
    WaitForSingleObject(m_thread, INFINITE);
    CloseHandle(m_thread);
    m_thread = nullptr;
}

DWORD WINAPI BatchWriter::ThreadMain(LPVOID self)
{
    try {
        static_cast<BatchWriter*>(self)->Run();
    } catch (...) {
        return 1;
    }
    return 0;
}

void BatchWriter::Run()
{
    for (const OutputJob& job : m_jobs) {
        if (m_stop)
            break;
        size_t bytes = 0;
        std::string error;
        if (WriteOne(job, bytes, error))
            Report(WriterReport::Wrote, job.path, bytes, {});
        else
            Report(WriterReport::Failed, job.path, bytes, error);
    }
    Report(WriterReport::Done, {}, 0, m_stop ? "stopped" : "");
}

bool BatchWriter::WriteOne(const OutputJob& job, size_t& bytes, std::string& error)
{
    std::vector<uint8_t> encoded;
    try {
        RgbImage picture = RenderPicture(m_settings.base, m_settings.adjustments, m_settings.width, m_settings.height);
        std::vector<uint8_t> exif;
        if (job.kind == OutputKind::Jpeg && !job.exifDate.empty())
            exif = ExifWithDateTimeOriginal(job.exifDate);
        encoded = EncodePicture(picture, job.kind, exif);
        Damage(encoded, job.damage);
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
    if (job.damage == "unwritten") {
        error = "the converter could not write the file";
        return false;
    }
    HANDLE file = CreateFileW(job.path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = "cannot create the file, error " + std::to_string(GetLastError());
        return false;
    }
    bool ok = true;
    bool paused = job.pauseMs == 0;
    for (size_t offset = 0; offset < encoded.size() && !m_stop;) {
        DWORD chunk = DWORD(std::min(m_settings.chunkBytes, encoded.size() - offset));
        DWORD written = 0;
        if (!WriteFile(file, encoded.data() + offset, chunk, &written, nullptr) || written != chunk) {
            error = "write failed, error " + std::to_string(GetLastError());
            ok = false;
            break;
        }
        offset += chunk;
        bytes = offset;
        if (!paused && offset * 2 >= encoded.size() && offset < encoded.size()) {
            paused = true;
            Report(WriterReport::Paused, job.path, bytes, {}, job.pauseMs);
            if (!PauseWithFileOpen(job.pauseMs))
                continue;
        }
        if (offset < encoded.size())
            Sleep(m_settings.chunkMs);
    }
    CloseHandle(file);
    if (ok && m_stop && bytes < encoded.size()) {
        error = "stopped";
        ok = false;
    }
    return ok;
}

bool BatchWriter::PauseWithFileOpen(DWORD ms)
{
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < ms) {
        if (m_stop)
            return false;
        Sleep(std::min<DWORD>(50, ms - (GetTickCount() - start)));
    }
    return true;
}

void BatchWriter::Report(WriterReport::Kind kind, const std::u16string& path, size_t bytes, std::string error,
                         DWORD pauseMs)
{
    auto* report = new WriterReport{kind, path, bytes, GetTickCount() - m_startTick, std::move(error), pauseMs};
    if (!PostMessageW(m_notify, WM_SIM_WRITER_REPORT, 0, reinterpret_cast<LPARAM>(report)))
        delete report;
}

} // namespace sim
