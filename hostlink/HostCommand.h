#pragma once
#include <windows.h>

// A host command is WM_COMMAND with lParam 0. A menu sends the bare id (high word 0); an accelerator
// sets the high word to 1.
enum class CommandForm
{
    Menu,
    Accelerator
};

struct HostCommand
{
    CommandForm form = CommandForm::Menu;
    WORD id = 0;

    friend bool operator==(const HostCommand&, const HostCommand&) = default;
};

constexpr HostCommand MenuCommand(WORD id)
{
    return {CommandForm::Menu, id};
}
constexpr HostCommand AcceleratorCommand(WORD id)
{
    return {CommandForm::Accelerator, id};
}

constexpr WPARAM CommandWParam(HostCommand command)
{
    return MAKEWPARAM(command.id, command.form == CommandForm::Accelerator ? 1 : 0);
}

// Sent commands block until the host has run them, at most kHostAnswerMs each (HostSend.h); posted
// ones return at once.
enum class Delivery
{
    Sent,
    Posted
};

// Nothing happens for a null window. False only when a sent command went unanswered.
bool DeliverHostCommand(HWND window, HostCommand command, Delivery delivery);

// A click is WM_LBUTTONDOWN at (x, y) in the window's client area, then WM_LBUTTONUP at (0, 0).
// False when the window did not answer a sent press; its release is then not sent.
bool DeliverHostClick(HWND window, int x, int y, Delivery delivery);
