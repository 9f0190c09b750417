#include "postprocess/editor/ExternalEditor.h"

#include <windows.h>

TString QuoteCommandLineArgument(TStringView argument)
{
    // The rules of the run time's command-line parser: backslashes are literal unless they precede a
    // quote, where each one must be doubled; a quote inside is escaped.
    TString quoted = TEXT("\"");
    size_t backslashes = 0;
    for (const TCHAR c : argument) {
        if (c == TEXT('\\')) {
            ++backslashes;
            continue;
        }
        if (c == TEXT('"'))
            quoted.append(backslashes * 2 + 1, TEXT('\\'));
        else
            quoted.append(backslashes, TEXT('\\'));
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, TEXT('\\'));
    quoted += TEXT('"');
    return quoted;
}

bool StartExternalEditor(const TString& editorPath, const TString& imagePath)
{
    TString commandLine = QuoteCommandLineArgument(editorPath) + TEXT(" ") + QuoteCommandLineArgument(imagePath);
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
