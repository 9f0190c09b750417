#include "hostlink/HostProcess.h"

#include <psapi.h>

bool IsHostProcess(DWORD processId)
{
    TCHAR name[MAX_PATH] = TEXT("<unknown>");
    if (HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId)) {
        HMODULE firstModule = nullptr;
        DWORD needed = 0;
        if (EnumProcessModules(process, &firstModule, sizeof(firstModule), &needed))
            GetModuleBaseName(process, firstModule, name, MAX_PATH);
        CloseHandle(process);
    }
    // File names compare without case on the system; a name that merely contains the host's is another program.
    return CompareStringOrdinal(name, -1, kHostModuleName, -1, TRUE) == CSTR_EQUAL;
}

std::vector<DWORD> ListProcessIds()
{
    std::vector<DWORD> ids(1024);
    for (;;) {
        DWORD bytes = 0;
        const DWORD capacity = static_cast<DWORD>(ids.size() * sizeof(DWORD));
        if (!EnumProcesses(ids.data(), capacity, &bytes))
            return {};
        // A full buffer may have cut the list short: only a list with room to spare is known to be whole.
        if (bytes < capacity) {
            ids.resize(bytes / sizeof(DWORD));
            return ids;
        }
        ids.resize(ids.size() * 2);
    }
}
