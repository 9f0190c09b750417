// Stands in for an external editor: appends the arguments it was started with, as one line in UTF-8,
// to "editor_log.txt" beside itself. Several may run at once, so the append is retried until the file
// can be opened.
#include "framework/text/TextConvert.h"

#include <windows.h>
#include <shellapi.h>

#include <string>

int main()
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::string line;
    for (int i = 1; i < count; ++i)
        line += (i > 1 ? "|" : "") + ToUtf8(arguments[i]);
    line += "\n";
    LocalFree(arguments);

    WCHAR module[MAX_PATH];
    std::u16string log(module, GetModuleFileNameW(nullptr, module, MAX_PATH));
    log.erase(log.find_last_of(u'\\') + 1);
    log += u"editor_log.txt";
    for (int attempt = 0; attempt < 500; ++attempt) {
        HANDLE file = CreateFileW(log.c_str(), FILE_APPEND_DATA, 0, nullptr, OPEN_ALWAYS, 0, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            DWORD written = 0;
            WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
            CloseHandle(file);
            return 0;
        }
        Sleep(2);
    }
    return 1;
}
