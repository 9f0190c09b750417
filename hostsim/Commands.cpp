#include "hostsim/Commands.h"

#include "hostsim/ClipFigures.h"
#include "hostsim/Host.h"
#include "hostsim/SimText.h"

namespace sim {

namespace {

// Splits off the first blank-separated word.
std::string NextWord(std::string& rest)
{
    rest = Trim(rest);
    size_t blank = rest.find_first_of(" \t");
    std::string word = rest.substr(0, blank);
    rest = blank == std::string::npos ? std::string() : Trim(rest.substr(blank + 1));
    return word;
}

// Removes "reply=<hwnd>" wherever it stands among the words.
HWND TakeReplyWindow(std::string& text)
{
    size_t at = text.find("reply=");
    while (at != std::string::npos && at > 0 && text[at - 1] != ' ' && text[at - 1] != '\t')
        at = text.find("reply=", at + 1);
    if (at == std::string::npos)
        return nullptr;
    size_t end = text.find_first_of(" \t", at);
    std::string value = text.substr(at + 6, end == std::string::npos ? std::string::npos : end - at - 6);
    text.erase(at, end == std::string::npos ? std::string::npos : end - at);
    auto handle = ParseHandle(value);
    return handle ? reinterpret_cast<HWND>(static_cast<uintptr_t>(*handle)) : nullptr;
}

CommandResult Done(std::string reply = "ok")
{
    return {true, std::move(reply), nullptr, {}};
}

CommandResult Failed(const std::string& reason)
{
    return {false, "error: " + reason, nullptr, {}};
}

CommandResult Run(std::string rest)
{
    Host& host = Host::Get();
    std::string verb = Lower(NextWord(rest));
    std::string error;
    if (verb == "open" || verb == "close" || verb == "minimize" || verb == "restore") {
        std::string what = Lower(NextWord(rest));
        return host.Perform(verb + "-" + what, rest, error) ? Done() : Failed(error);
    }
    if (verb == "page") {
        auto page = ParseInt(rest);
        if (!page || *page < 1 || *page > 3)
            return Failed("page wants 1, 2 or 3");
        if (!host.editWindow.IsOpen())
            return Failed("no edit window");
        host.editWindow.ShowPage(int(*page));
        return Done();
    }
    if (verb == "set") {
        std::string key = Lower(NextWord(rest));
        return host.SetValue(key, rest, error) ? Done() : Failed(error);
    }
    if (verb == "answer") {
        std::string answer = Lower(rest);
        if (answer != "yes" && answer != "no")
            return Failed("answer yes or no");
        return host.fileDialog.Answer(answer == "yes") ? Done() : Failed("no question is open");
    }
    if (verb == "dump") {
        std::vector<std::string> keys;
        for (std::string key = NextWord(rest); !key.empty(); key = NextWord(rest))
            keys.push_back(key);
        return Done(host.Dump(keys));
    }
    if (verb == "clip") {
        std::string figures = ClipFigures(Lower(Trim(rest)));
        return figures.empty() ? Failed("clip wants now, white, black or brightness") : Done(figures);
    }
    if (verb == "mark") {
        host.log.Write("test", "mark", {{"text", rest}});
        return Done();
    }
    if (verb == "ping")
        return Done("pong");
    if (verb == "quit") {
        host.Quit(int(ParseInt(rest).value_or(0)), "command");
        return Done();
    }
    if (verb == "freeze") {
        // The host's window thread busy for a while (a large file read on it): nothing it shows answers.
        const auto ms = ParseInt(rest);
        if (!ms || *ms <= 0)
            return Failed("freeze wants a time in ms");
        CommandResult result = Done();
        result.after = [ms = DWORD(*ms)] {
            ReplyMessage(1);
            Host::Get().log.Write("host", "freeze", {{"ms", std::to_string(ms)}});
            Sleep(ms);
            Host::Get().log.Write("host", "thaw", {});
        };
        return result;
    }
    if (verb == "crash") {
        CommandResult result = Done();
        result.after = [] {
            ReplyMessage(1);
            Host::Get().Crash();
        };
        return result;
    }
    return Failed("unknown command '" + verb + "'");
}

} // namespace

CommandResult ExecuteCommand(const std::string& text)
{
    std::string rest = text;
    HWND replyTo = TakeReplyWindow(rest);
    Host::Get().log.Write("control", "command", {{"text", Trim(rest)}});
    CommandResult result;
    try {
        result = Run(rest);
    } catch (const std::exception& failure) {
        result = Failed(failure.what());
    }
    result.replyTo = replyTo;
    if (!result.ok)
        Host::Get().log.Write("control", "command-error", {{"reply", result.reply}});
    return result;
}

} // namespace sim
