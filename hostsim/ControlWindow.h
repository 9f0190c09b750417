#pragma once
#include "hostsim/UiKit.h"

namespace sim {

// The hidden window of the control channel. It is no "#32770", so it joins none of the program's
// lookups. It also receives the batch writer's reports, the file dialog's timers and the heartbeat's.
class ControlWindow : public SimWindow
{
public:
    bool Create();
    // Logs a counted heartbeat every `host.heartbeat_ms`, none when that is 0, from the host's own
    // message loop: a test that waits for some of them has let the host, and whatever runs beside it,
    // go on that long however loaded the machine is.
    void StartHeartbeat();

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

private:
    static constexpr UINT_PTR kHeartbeatTimer = 13;
    unsigned long m_heartbeats = 0;
};

} // namespace sim
