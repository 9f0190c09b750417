#include "hostlink/HostCommand.h"

namespace {

void Deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam, Delivery delivery)
{
    if (delivery == Delivery::Sent)
        SendMessageW(window, message, wParam, lParam);
    else
        PostMessageW(window, message, wParam, lParam);
}

} // namespace

void DeliverHostCommand(HWND window, HostCommand command, Delivery delivery)
{
    if (window)
        Deliver(window, WM_COMMAND, CommandWParam(command), 0, delivery);
}

void DeliverHostClick(HWND window, int x, int y, Delivery delivery)
{
    if (!window)
        return;
    Deliver(window, WM_LBUTTONDOWN, 0, MAKELPARAM(x, y), delivery);
    Deliver(window, WM_LBUTTONUP, 0, 0, delivery);
}
