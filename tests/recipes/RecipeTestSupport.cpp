#include "tests/recipes/RecipeTestSupport.h"

#include "hostsim/HostSimSession.h"
#include "resources/RecipeDialogsIds.h"

#include <dlgs.h>

#include <optional>
#include <set>

namespace {

constexpr LPCTSTR kShellFolders = TEXT("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders");
constexpr LPCTSTR kPersonal = TEXT("Personal");
constexpr int kMessageBoxText = 0xFFFF;

std::u16string TextOf(HWND window)
{
    TCHAR text[2048] = {};
    SendMessage(window, WM_GETTEXT, 2048, reinterpret_cast<LPARAM>(text));
    return text;
}

HWND FileNameBox(HWND box)
{
    HWND combo = GetDlgItem(box, cmb13);
    if (!combo)
        return GetDlgItem(box, edt1);
    HWND edit = FindWindowEx(combo, nullptr, TEXT("Edit"), nullptr);
    return edit ? edit : combo;
}

BoxShown::Kind KindOf(HWND box)
{
    if (GetDlgItem(box, IDC_RECIPE_NAME))
        return BoxShown::NameDialog;
    if (GetDlgItem(box, cmb13) || GetDlgItem(box, edt1))
        return BoxShown::FileDialog;
    if (GetDlgItem(box, kMessageBoxText))
        return BoxShown::MessageBox;
    return BoxShown::Other;
}

struct Answering
{
    HWND mainWindow = nullptr;
    std::vector<BoxAnswer> answers;
    size_t next = 0;
    std::set<HWND> handled;
    std::map<HWND, int> polls; // polls that have seen a file dialog before it is answered
    std::vector<BoxShown> shown;
};
Answering* g_answering = nullptr;

BOOL CALLBACK FindNewBox(HWND window, LPARAM found)
{
    TCHAR className[16] = {};
    GetClassName(window, className, 16);
    if (std::u16string(className) != u"#32770" || !IsWindowVisible(window) || !GetDlgItem(window, IDOK) ||
        window == g_answering->mainWindow || g_answering->handled.count(window))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

void Press(HWND box, int id)
{
    PostMessage(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, id)));
}

void CALLBACK AnswerBoxes(HWND, UINT, UINT_PTR, DWORD)
{
    Answering& answering = *g_answering;
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindNewBox, reinterpret_cast<LPARAM>(&box));
    if (!box)
        return;
    // A file dialog fills its folder view after it shows; an answer typed before that is lost.
    if (KindOf(box) == BoxShown::FileDialog && ++answering.polls[box] < 10)
        return;
    answering.handled.insert(box);
    BoxShown shown;
    shown.kind = KindOf(box);
    shown.caption = TextOf(box);
    if (shown.kind == BoxShown::MessageBox) {
        shown.text = TextOf(GetDlgItem(box, kMessageBoxText));
        answering.shown.push_back(shown);
        Press(box, IDOK);
        return;
    }
    HWND input = shown.kind == BoxShown::NameDialog ? GetDlgItem(box, IDC_RECIPE_NAME) : FileNameBox(box);
    if (shown.kind == BoxShown::NameDialog) {
        shown.text = TextOf(input);
        const DWORD selection = static_cast<DWORD>(SendMessage(input, EM_GETSEL, 0, 0));
        shown.initialTextSelected =
            LOWORD(selection) == 0 && HIWORD(selection) == shown.text.size() && GetFocus() == input;
    }
    answering.shown.push_back(shown);
    const std::optional<BoxAnswer> answer =
        answering.next < answering.answers.size() ? std::optional(answering.answers[answering.next++]) : std::nullopt;
    if (!answer || answer->kind == BoxAnswer::Cancel || !input)
        return Press(box, IDCANCEL);
    // A file dialog's answer may go to a folder first: every line but the last is typed and confirmed
    // at once, which moves the dialog there.
    std::u16string text = answer->text;
    for (size_t line = text.find(u'\n'); line != std::u16string::npos; line = text.find(u'\n')) {
        const std::u16string step = text.substr(0, line);
        SendMessage(input, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(step.c_str()));
        SendMessage(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
        text = text.substr(line + 1);
    }
    SendMessage(input, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    Press(box, IDOK);
}

} // namespace

DocumentsFolderRedirect::DocumentsFolderRedirect(const std::u16string& name)
    : m_documents(hostsim::FreshTempFolder(name))
{
    HKEY key = nullptr;
    RegCreateKeyEx(HKEY_CURRENT_USER, kShellFolders, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key, nullptr);
    TCHAR previous[MAX_PATH] = {};
    DWORD size = sizeof(previous);
    DWORD type = 0;
    m_hadPrevious =
        RegQueryValueEx(key, kPersonal, nullptr, &type, reinterpret_cast<BYTE*>(previous), &size) == ERROR_SUCCESS;
    m_previous = previous;
    RegSetValueEx(key, kPersonal, 0, REG_SZ, reinterpret_cast<const BYTE*>(m_documents.c_str()),
                  static_cast<DWORD>((m_documents.size() + 1) * sizeof(TCHAR)));
    RegCloseKey(key);
}

DocumentsFolderRedirect::~DocumentsFolderRedirect()
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, kShellFolders, 0, KEY_WRITE, &key) != ERROR_SUCCESS)
        return;
    if (m_hadPrevious)
        RegSetValueEx(key, kPersonal, 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(m_previous.c_str()),
                      static_cast<DWORD>((m_previous.size() + 1) * sizeof(TCHAR)));
    else
        RegDeleteValue(key, kPersonal);
    RegCloseKey(key);
}

std::vector<BoxShown> RunAnswering(HWND mainWindow, const std::function<void()>& action, std::vector<BoxAnswer> answers)
{
    Answering answering;
    answering.mainWindow = mainWindow;
    answering.answers = std::move(answers);
    g_answering = &answering;
    const UINT_PTR timer = SetTimer(nullptr, 0, 30, AnswerBoxes);
    action();
    KillTimer(nullptr, timer);
    g_answering = nullptr;
    return answering.shown;
}

std::vector<std::u16string> MessagesOf(const std::vector<BoxShown>& boxes)
{
    std::vector<std::u16string> texts;
    for (const BoxShown& box : boxes)
        if (box.kind == BoxShown::MessageBox)
            texts.push_back(box.text);
    return texts;
}

std::map<std::u16string, FileFacts> FilesIn(const std::u16string& folder)
{
    std::map<std::u16string, FileFacts> files;
    WIN32_FIND_DATA entry{};
    HANDLE search = FindFirstFile((folder + u"\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return files;
    do {
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        FileFacts facts;
        facts.size = (ULONGLONG(entry.nFileSizeHigh) << 32) | entry.nFileSizeLow;
        facts.lastWrite = (ULONGLONG(entry.ftLastWriteTime.dwHighDateTime) << 32) | entry.ftLastWriteTime.dwLowDateTime;
        files[entry.cFileName] = facts;
    } while (FindNextFile(search, &entry));
    FindClose(search);
    return files;
}

bool WriteTextFile(const std::u16string& path, const std::string& text)
{
    HANDLE file = CreateFile(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool ok =
        WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) && written == text.size();
    CloseHandle(file);
    return ok;
}

std::string ReadTextFile(const std::u16string& path)
{
    std::string text;
    HANDLE file = CreateFile(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return text;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
        text.append(buffer, read);
    CloseHandle(file);
    return text;
}
