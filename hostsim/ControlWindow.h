#pragma once
#include "hostsim/UiKit.h"

namespace sim {

// The hidden window of the control channel. It is no "#32770", so it joins none of the program's
// lookups. It also receives the batch writer's reports and the file dialog's timers.
class ControlWindow : public SimWindow
{
public:
    bool Create();

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;
};

} // namespace sim
