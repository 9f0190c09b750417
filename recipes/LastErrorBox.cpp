#include "recipes/LastErrorBox.h"

void ShowLastErrorBox(LPCTSTR operation)
{
    const DWORD code = GetLastError();
    LPTSTR systemText = nullptr;
    FormatMessage(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                  code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<LPTSTR>(&systemText), 0, nullptr);
    CString message;
    message.Format(TEXT("%s failed with error %d: %s"), operation ? operation : TEXT(""), static_cast<int>(code),
                   systemText ? systemText : TEXT(""));
    if (systemText)
        LocalFree(systemText);
    MessageBox(nullptr, message, TEXT("Error"), MB_OK);
}
