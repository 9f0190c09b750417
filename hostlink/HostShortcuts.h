#pragma once

// The keyboard shortcuts that forward a command to the host. The key filter decides the keys; each
// shortcut picks its target from the host windows open at that moment and sends its command without
// changing the foreground window. When the host leaves the command unanswered, the keys pressed
// meanwhile are dropped instead of forwarded after it.
enum class HostShortcut
{
    CtrlT,
    CtrlLeft,
    CtrlRight,
    CtrlZ,
    CtrlUp,
    CtrlDown,
    AltQ,
    AltC,
    AltS
};

void ForwardHostShortcut(HostShortcut shortcut);
