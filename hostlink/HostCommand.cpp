#include "hostlink/HostCommand.h"

#include "hostlink/HostSend.h"

namespace {

// False only when a sent message went unanswered.
bool Deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam, Delivery delivery)
{
    if (delivery == Delivery::Sent)
        return SendToHost(window, message, wParam, lParam).has_value();
    PostMessageW(window, message, wParam, lParam);
    return true;
}

} // namespace

bool DeliverHostCommand(HWND window, HostCommand command, Delivery delivery)
{
    return !window || Deliver(window, WM_COMMAND, CommandWParam(command), 0, delivery);
}

bool DeliverHostClick(HWND window, int x, int y, Delivery delivery)
{
    return !window || (Deliver(window, WM_LBUTTONDOWN, 0, MAKELPARAM(x, y), delivery) &&
                       Deliver(window, WM_LBUTTONUP, 0, 0, delivery));
}
