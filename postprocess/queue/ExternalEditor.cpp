#include "postprocess/queue/ExternalEditor.h"

#include <windows.h>

std::u16string QuoteCommandLineArgument(std::u16string_view argument)
{
    // The rules of the run time's command-line parser: backslashes are literal unless they precede a
    // quote, where each one must be doubled; a quote inside is escaped.
    std::u16string quoted = u"\"";
    size_t backslashes = 0;
    for (const char16_t c : argument) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        if (c == u'"')
            quoted.append(backslashes * 2 + 1, u'\\');
        else
            quoted.append(backslashes, u'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, u'\\');
    quoted += u'"';
    return quoted;
}

bool StartExternalEditor(const std::u16string& editorPath, const std::u16string& imagePath)
{
    std::u16string commandLine = QuoteCommandLineArgument(editorPath) + u" " + QuoteCommandLineArgument(imagePath);
    STARTUPINFO startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcess(editorPath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr,
                       nullptr, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}
