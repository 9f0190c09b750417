#pragma once
// The control channel between test tools and the simulated host (both sides include this).
//   - the host runs a hidden top-level window of class kControlClass;
//   - a command is WM_COPYDATA with dwData = kCommandTag and the command text (UTF-8, no terminator
//     needed); SendMessage returns 1 when the command was done, 0 on error;
//   - a command that carries "reply=<hwnd>" gets its reply text back by WM_COPYDATA (dwData =
//     kReplyTag) to that window, before the SendMessage returns.
#include <windows.h>

namespace sim {

constexpr const char16_t* kControlClass = u"DPPSimControl";
constexpr ULONG_PTR kCommandTag = 0x53505044; // "DPPS"
constexpr ULONG_PTR kReplyTag = 0x53505045;

} // namespace sim
