#pragma once
#include <windows.h>

#include <functional>
#include <string>

namespace sim {

struct CommandResult
{
    bool ok = false;
    std::string reply; // "ok", the dump, or "error: <reason>"
    HWND replyTo = nullptr; // from "reply=<hwnd>"
    std::function<void()> after; // runs once the reply is on its way (crash)
};

// One command of the control channel, run synchronously on the UI thread:
//   open|close edit|crop|batch|colour|toolpalette|filedlg ..., minimize|restore edit, page 1|2|3,
//   set <key> <value>, answer yes|no, dump, mark <text>, ping, quit [code], crash.
CommandResult ExecuteCommand(const std::string& text);

} // namespace sim
