#include "hostsim/HostSimClient.h"

#include "hostsim/ControlProtocol.h"

#include <cstdio>
#include <cstdlib>

namespace hostsim {

namespace {

std::string g_replyText;
bool g_replied = false;

LRESULT CALLBACK ReplyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Nothing may leave a window procedure: Wine cannot unwind through it.
    try {
        if (message == WM_COPYDATA) {
            auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            if (data && data->dwData == sim::kReplyTag) {
                g_replyText.assign(static_cast<const char*>(data->lpData), data->cbData);
                g_replied = true;
                return 1;
            }
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    } catch (...) {
        return 0;
    }
}

HWND ReplyWindow()
{
    static HWND window = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = ReplyProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = u"DPPSimReply";
        RegisterClassW(&wc);
        return CreateWindowExW(0, u"DPPSimReply", u"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr),
                               nullptr);
    }();
    return window;
}

std::string HandleText(HWND window)
{
    char text[32];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(window)));
    return text;
}

} // namespace

HWND FindControlWindow()
{
    return FindWindowW(sim::kControlClass, nullptr);
}

bool WaitForControlWindow(DWORD timeoutMs)
{
    DWORD start = GetTickCount();
    while (!FindControlWindow()) {
        if (GetTickCount() - start >= timeoutMs)
            return false;
        Sleep(20);
    }
    return true;
}

CommandReply SendCommand(const std::string& command, DWORD timeoutMs)
{
    CommandReply reply;
    HWND control = FindControlWindow();
    if (!control)
        return reply;
    std::string text = command + " reply=" + HandleText(ReplyWindow());
    COPYDATASTRUCT data{sim::kCommandTag, DWORD(text.size()), text.data()};
    g_replied = false;
    g_replyText.clear();
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(control, WM_COPYDATA, reinterpret_cast<WPARAM>(ReplyWindow()),
                             reinterpret_cast<LPARAM>(&data), SMTO_NORMAL, timeoutMs, &result))
        return reply;
    reply.delivered = true;
    reply.ok = result == 1;
    reply.text = g_replied ? g_replyText : std::string();
    return reply;
}

std::string DumpValue(const std::string& dump, const std::string& key)
{
    std::string prefix = key + "=";
    for (size_t start = 0; start < dump.size();) {
        size_t end = dump.find('\n', start);
        std::string line = dump.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (line.compare(0, prefix.size(), prefix) == 0)
            return line.substr(prefix.size());
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return {};
}

std::optional<std::u16string> InstalledHostPath()
{
    char16_t value[256] = {};
    DWORD size = sizeof(value);
    if (RegGetValueW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Canon\\DPP", u"InstallPath", RRF_RT_REG_SZ, nullptr, value,
                     &size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::u16string(value) + u"DPPViewer.exe";
}

HANDLE StartInstalledHost()
{
    auto path = InstalledHostPath();
    if (!path)
        return nullptr;
    std::u16string commandLine = u"\"" + *path + u"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process))
        return nullptr;
    CloseHandle(process.hThread);
    return process.hProcess;
}

void StopHost(HANDLE process, DWORD timeoutMs)
{
    if (!process)
        return;
    SendCommand("quit");
    if (WaitForSingleObject(process, timeoutMs) != WAIT_OBJECT_0) {
        TerminateProcess(process, 9);
        WaitForSingleObject(process, timeoutMs);
    }
}

std::string LogEvent::Field(const std::string& key) const
{
    for (const auto& [name, value] : fields)
        if (name == key)
            return value;
    return {};
}

std::vector<LogEvent> ReadLog(const std::u16string& path)
{
    std::vector<LogEvent> events;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return events;
    std::string text;
    char buffer[8192];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
        text.append(buffer, read);
    CloseHandle(file);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            break; // a line still being written
        std::string line = text.substr(start, end - start);
        start = end + 1;
        std::vector<std::string> parts;
        for (size_t at = 0;;) {
            size_t tab = line.find('\t', at);
            parts.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
            if (tab == std::string::npos)
                break;
            at = tab + 1;
        }
        if (parts.size() < 4)
            continue;
        LogEvent event;
        event.t = std::strtoul(parts[0].c_str(), nullptr, 10);
        event.seq = std::strtoul(parts[1].c_str(), nullptr, 10);
        event.window = parts[2];
        event.event = parts[3];
        for (size_t i = 4; i < parts.size(); ++i) {
            size_t equals = parts[i].find('=');
            event.fields.emplace_back(parts[i].substr(0, equals),
                                      equals == std::string::npos ? std::string() : parts[i].substr(equals + 1));
        }
        events.push_back(std::move(event));
    }
    return events;
}

std::optional<LogEvent> WaitForEvent(const std::u16string& path, const std::function<bool(const LogEvent&)>& match,
                                     DWORD timeoutMs)
{
    DWORD start = GetTickCount();
    for (;;) {
        for (const LogEvent& event : ReadLog(path))
            if (match(event))
                return event;
        if (GetTickCount() - start >= timeoutMs)
            return std::nullopt;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        Sleep(25);
    }
}

} // namespace hostsim
