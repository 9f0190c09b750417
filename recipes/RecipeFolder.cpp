#include "recipes/RecipeFolder.h"

#include "recipes/LastErrorBox.h"

#include <shlobj.h>

CString GetRecipesFolder()
{
    TCHAR documents[MAX_PATH] = {};
    SHGetSpecialFolderPath(nullptr, documents, CSIDL_PERSONAL, TRUE);
    CString folder = CString(documents) + TEXT("\\Orvik");
    CreateDirectory(folder, nullptr);
    folder += TEXT("\\Recipes");
    CreateDirectory(folder, nullptr);
    return folder + TEXT("\\");
}

// The probe is named after this process and moment, which nothing else uses, and goes when it is
// closed. (The system's temporary-file name is no test: under Wine it is given even when no file
// could be made.)
bool CanWriteInFolder(const CString& folder)
{
    CString probe;
    probe.Format(TEXT("%swrite test %u-%u.tmp"), static_cast<LPCTSTR>(folder),
                 static_cast<unsigned>(GetCurrentProcessId()), static_cast<unsigned>(GetTickCount()));
    const HANDLE file = CreateFile(probe, GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_EXISTS;
    CloseHandle(file);
    return true;
}

void ScanRecipesInto(HWND recipeList)
{
    const CString pattern = GetRecipesFolder() + TEXT("*");
    WIN32_FIND_DATA entry{};
    HANDLE search = FindFirstFile(pattern, &entry);
    if (search == INVALID_HANDLE_VALUE) {
        ShowLastErrorBox(TEXT("FindFirstFile : Could not scan the recipes directory !"));
        return;
    }
    do {
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        const CString name = entry.cFileName;
        if (name.GetLength() >= 4 && name.Right(4) == TEXT(".vrd"))
            SendMessage(recipeList, CB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(name.Left(name.GetLength() - 4))));
    } while (FindNextFile(search, &entry));
    if (GetLastError() != ERROR_NO_MORE_FILES)
        ShowLastErrorBox(TEXT("FindFirstFile : Could not scan the recipes directory correctly!"));
    FindClose(search);
    SendMessage(recipeList, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}
