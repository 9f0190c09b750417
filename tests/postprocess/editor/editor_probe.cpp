// Stands in for an external editor: writes the arguments it was started with, one per line in UTF-8,
// to "arguments.txt" beside itself.
#include "framework/text/TextConvert.h"

#include <windows.h>
#include <shellapi.h>

#include <string>

int main()
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::string text;
    for (int i = 0; i < count; ++i)
        text += ToUtf8(arguments[i]) + "\n";
    LocalFree(arguments);

    WCHAR module[MAX_PATH];
    std::u16string path(module, GetModuleFileNameW(nullptr, module, MAX_PATH));
    path.erase(path.find_last_of(u'\\') + 1);
    const std::u16string partial = path + u"arguments.part", done = path + u"arguments.txt";
    HANDLE file =
        CreateFileW(reinterpret_cast<LPCWSTR>(partial.c_str()), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
    return MoveFileW(reinterpret_cast<LPCWSTR>(partial.c_str()), reinterpret_cast<LPCWSTR>(done.c_str())) ? 0 : 1;
}
