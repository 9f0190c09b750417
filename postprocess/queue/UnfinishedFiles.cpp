#include "postprocess/queue/UnfinishedFiles.h"

#include "framework/text/TextConvert.h"

#include <shlobj.h>

#include <algorithm>

namespace {

struct UnfinishedTexts
{
    LPCTSTR heading;
    LPCTSTR row; // the file, then its status
    LPCTSTR why; // after the status
    LPCTSTR more; // the count of the files not named
    LPCTSTR listed; // after the count: the list file follows on its own line
};

// Each line after the heading starts with its line break.
constexpr UnfinishedTexts kEnglish{TEXT("Larkspur is closing. These files were not finished:"), TEXT("\n%s: %s"),
                                   TEXT(" (%s)"), TEXT("\n... and %d more."),
                                   TEXT(" Every file not finished is listed in:\n")};
constexpr UnfinishedTexts kFrench{TEXT("Larkspur se ferme. Ces fichiers n'ont pas été terminés :"), TEXT("\n%s : %s"),
                                  TEXT(" (%s)"), TEXT("\n... et %d autres."),
                                  TEXT(" Tous les fichiers non terminés sont listés dans :\n")};

CString RowLine(const UnfinishedTexts& texts, const UnfinishedRow& row, bool withFolder)
{
    CString line;
    line.Format(texts.row, withFolder ? static_cast<LPCTSTR>(row.path) : BatchRowName(row.path),
                static_cast<LPCTSTR>(row.statusText));
    CString reason = row.reason;
    reason.Replace(TEXT("\r\n"), TEXT(" "));
    reason.Replace(TEXT('\n'), TEXT(' '));
    if (!reason.Trim().IsEmpty()) {
        CString why;
        why.Format(texts.why, static_cast<LPCTSTR>(reason));
        line += why;
    }
    return line;
}

bool RowsInSeveralFolders(const std::vector<UnfinishedRow>& rows)
{
    std::vector<CString> paths;
    for (const UnfinishedRow& row : rows)
        paths.push_back(row.path);
    return InSeveralFolders(paths);
}

CString NewListPath()
{
    TCHAR data[MAX_PATH] = {};
    if (FAILED(SHGetFolderPath(nullptr, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, data)))
        return {};
    const CString folder = CString(data) + TEXT("\\Larkspur");
    if (!CreateDirectory(folder, nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        return {};
    SYSTEMTIME now{};
    GetLocalTime(&now);
    CString name;
    name.Format(TEXT("\\Unfinished files %04u-%02u-%02u %02u.%02u.%02u.txt"), now.wYear, now.wMonth, now.wDay,
                now.wHour, now.wMinute, now.wSecond);
    return folder + name;
}

} // namespace

CString UnfinishedFilesText(const std::vector<UnfinishedRow>& rows, bool french, const CString& listFile)
{
    const UnfinishedTexts& texts = french ? kFrench : kEnglish;
    const bool withFolder = RowsInSeveralFolders(rows);
    CString text = texts.heading;
    const int named = std::min(static_cast<int>(rows.size()), kNamedUnfinishedFiles);
    for (int i = 0; i < named; ++i)
        text += RowLine(texts, rows[i], withFolder);
    if (const int rest = static_cast<int>(rows.size()) - named; rest > 0) {
        CString line;
        line.Format(texts.more, rest);
        text += line;
        if (!listFile.IsEmpty())
            text += texts.listed + listFile;
    }
    return text;
}

std::optional<CString> WriteUnfinishedFilesList(const std::vector<UnfinishedRow>& rows, bool french)
{
    const CString path = NewListPath();
    if (path.IsEmpty())
        return std::nullopt;
    const UnfinishedTexts& texts = french ? kFrench : kEnglish;
    CString text = texts.heading;
    for (const UnfinishedRow& row : rows)
        text += RowLine(texts, row, true);
    text.Replace(TEXT("\n"), TEXT("\r\n")); // as the system's editor shows lines
    // UTF-8 with its mark, which the system's editor reads as such.
    const std::string content = "\xEF\xBB\xBF" + ToUtf8(TStringView(text.Str())) + "\r\n";
    const HANDLE file = CreateFile(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    DWORD written = 0;
    const bool whole = WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr) &&
                       written == content.size();
    CloseHandle(file);
    if (!whole) {
        DeleteFile(path);
        return std::nullopt;
    }
    return path;
}
