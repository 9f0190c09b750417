#include "hostsim/ControlWindow.h"

#include "hostsim/Commands.h"
#include "hostsim/ControlProtocol.h"
#include "hostsim/Host.h"
#include "hostsim/SimText.h"

#include <memory>

namespace sim {

bool ControlWindow::Create()
{
    return CreateSimWindow(*this, kControlClass, nullptr, WS_POPUP, WS_EX_TOOLWINDOW, u"DPPViewer control",
                           Rect(0, 0, 1, 1)) != nullptr;
}

void ControlWindow::StartHeartbeat()
{
    const long periodMs = Host::Get().scenario.GetInt("host.heartbeat_ms", 0);
    if (periodMs > 0)
        SetTimer(m_hwnd, kHeartbeatTimer, UINT(periodMs), nullptr);
}

LRESULT ControlWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled)
{
    Host& host = Host::Get();
    switch (message) {
    case WM_COPYDATA: {
        handled = true;
        auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        if (!data || data->dwData != kCommandTag)
            return 0;
        std::string text(static_cast<const char*>(data->lpData), data->cbData);
        if (size_t end = text.find('\0'); end != std::string::npos)
            text.resize(end);
        CommandResult result = ExecuteCommand(text);
        if (result.replyTo && IsWindow(result.replyTo)) {
            COPYDATASTRUCT reply{kReplyTag, DWORD(result.reply.size()), result.reply.data()};
            SendMessageW(result.replyTo, WM_COPYDATA, reinterpret_cast<WPARAM>(m_hwnd),
                         reinterpret_cast<LPARAM>(&reply));
        }
        if (result.after)
            result.after();
        return result.ok ? 1 : 0;
    }
    case WM_SIM_WRITER_REPORT: {
        std::unique_ptr<WriterReport> report(reinterpret_cast<WriterReport*>(lParam));
        host.OnWriterReport(*report);
        handled = true;
        return 0;
    }
    case WM_TIMER:
        if (wParam == FileDialog::kAppearTimer)
            host.fileDialog.OnAppearTimer();
        else if (wParam == FileDialog::kCloseTimer)
            host.fileDialog.OnCloseTimer();
        else if (wParam == kHeartbeatTimer)
            host.log.Write("host", "heartbeat", {{"n", std::to_string(++m_heartbeats)}});
        handled = true;
        return 0;
    }
    return 0;
}

} // namespace sim
