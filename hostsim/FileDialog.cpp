#include "hostsim/FileDialog.h"

#include "hostsim/Host.h"
#include "hostsim/HostTexts.h"
#include "hostsim/RecipeFile.h"
#include "hostsim/SimText.h"

#include <commctrl.h>

namespace sim {

namespace {

std::u16string TrimBlanks(const std::u16string& text)
{
    size_t begin = text.find_first_not_of(u" \t");
    if (begin == std::u16string::npos)
        return {};
    size_t end = text.find_last_not_of(u" \t");
    return text.substr(begin, end - begin + 1);
}

std::u16string StyleNameAt(int index)
{
    static const char16_t* builtIn[6] = {u"Standard", u"Portrait", u"Landscape",
                                         u"Neutral",  u"Faithful", u"Monochrome"};
    const auto& loaded = Host::Get().editWindow.LoadedStyles();
    if (index >= 0 && index < 6)
        return builtIn[index];
    if (index >= 6 && size_t(index - 6) < loaded.size())
        return loaded[size_t(index - 6)].name;
    return {};
}

// The messages another process sends the dialog's controls that `filedlg.stall_on` can name.
struct NamedMessage
{
    const char* name;
    UINT message;
};
constexpr NamedMessage kStallableMessages[] = {
    {"CB_GETCURSEL", CB_GETCURSEL},
    {"EM_SETSEL", EM_SETSEL},
    {"EM_GETSEL", EM_GETSEL},
    {"EM_REPLACESEL", EM_REPLACESEL},
};

} // namespace

std::u16string CleanTypedPath(const std::u16string& typed)
{
    std::u16string path = TrimBlanks(typed);
    if (path.size() >= 2 && path.front() == u'"' && path.back() == u'"')
        path = TrimBlanks(path.substr(1, path.size() - 2));
    return path;
}

void FileDialog::Request(Kind kind, HWND owner, const std::string& decoyFilter)
{
    Host& host = Host::Get();
    if (IsOpen() && m_question.IsOpen()) {
        // Inside its box the host takes no command that would open another dialog.
        host.log.Write("filedlg", "request-ignored", {{"reason", "question"}});
        return;
    }
    if (IsOpen())
        Close("replaced");
    m_kind = kind;
    m_owner = owner;
    m_decoyFilter = decoyFilter;
    std::string appear = host.scenario.Get("filedlg.appear_ms", "100");
    host.log.Write("filedlg", "request", {{"kind", KindName()}, {"appear_ms", appear}});
    if (appear == "never")
        return;
    m_pending = true;
    SetTimer(host.control.Hwnd(), kAppearTimer, UINT(ParseInt(appear).value_or(100)), nullptr);
}

void FileDialog::OnAppearTimer()
{
    KillTimer(Host::Get().control.Hwnd(), kAppearTimer);
    if (!m_pending)
        return;
    m_pending = false;
    Create();
}

void FileDialog::StallOnce(UINT message)
{
    Host& host = Host::Get();
    const std::string stallOn = host.scenario.Get("filedlg.stall_on", "");
    for (const NamedMessage& named : kStallableMessages) {
        if (m_stalled || named.message != message || stallOn != named.name)
            continue;
        const long ms = ParseInt(host.scenario.Get("filedlg.stall_ms", "0")).value_or(0);
        if (ms <= 0)
            return;
        m_stalled = true;
        host.log.Write("filedlg", "stall", {{"message", named.name}, {"ms", std::to_string(ms)}});
        Sleep(DWORD(ms));
        host.log.Write("filedlg", "stall-over", {{"message", named.name}});
    }
}

std::string FileDialog::KindName() const
{
    switch (m_kind) {
    case Kind::RecipeSave: return "vrd-save";
    case Kind::RecipeLoad: return "vrd-load";
    case Kind::Style: return "pf2";
    default: return "decoy";
    }
}

bool FileDialog::Create()
{
    Host& host = Host::Get();
    bool french = host.French();
    Text title = m_kind == Kind::RecipeSave ? Text::SaveRecipeTitle
                 : m_kind == Kind::Style    ? Text::OpenStyleTitle
                                            : Text::LoadRecipeTitle;
    HWND hwnd = CreateEmptyDialog(*this, m_owner && IsWindow(m_owner) ? m_owner : host.mainWindow.Hwnd(),
                                  WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 0, HostText(title, french),
                                  Rect(1100, 840, 500, 340));
    if (!hwnd)
        return false;
    m_done = false;
    m_stalled = false;
    std::string defaultName = m_kind == Kind::Style ? "Style.pf2" : "IMG_0001.vrd";
    AddControl(hwnd, u"Static", HostText(Text::FileName, french), 0, 12, 214, 110, 20, -1);
    if (!host.scenario.GetFlag("filedlg.omit_edit", false)) {
        HWND box = AddControl(hwnd, u"ComboBoxEx32", u"", CBS_DROPDOWN | WS_TABSTOP, 130, 210, 340, 200, kFileName);
        SetWindowTextW(box, Utf16(host.scenario.Get("filedlg.prefill", defaultName)).c_str());
        if (HWND edit = NameEdit()) {
            SetWindowTextW(edit, Utf16(host.scenario.Get("filedlg.prefill", defaultName)).c_str());
            SetWindowSubclass(edit, ChildProc, kFileName, reinterpret_cast<DWORD_PTR>(this));
        }
    }
    AddControl(hwnd, u"Static", french ? u"Type :" : u"Type:", 0, 12, 246, 110, 20, -1);
    HWND types =
        AddControl(hwnd, u"ComboBox", u"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 130, 242, 340, 200, kFileType);
    std::u16string filter = m_kind == Kind::Decoy   ? Utf16(m_decoyFilter)
                            : m_kind == Kind::Style ? HostText(Text::StyleFilter, french)
                                                    : HostText(Text::RecipeFilter, french);
    SendMessageW(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(filter.c_str()));
    SendMessageW(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(HostText(Text::AllFilesFilter, french).c_str()));
    SendMessageW(types, CB_SETCURSEL, 0, 0);
    SetWindowSubclass(types, ChildProc, kFileType, reinterpret_cast<DWORD_PTR>(this));
    if (!host.scenario.GetFlag("filedlg.omit_ok", false)) {
        HWND ok = AddControl(hwnd, u"Button", HostText(Text::Ok, french), BS_DEFPUSHBUTTON | WS_TABSTOP, 300, 280, 80,
                             26, IDOK);
        SetWindowSubclass(ok, ChildProc, IDOK, reinterpret_cast<DWORD_PTR>(this));
    }
    AddControl(hwnd, u"Button", HostText(Text::Cancel, french), BS_PUSHBUTTON | WS_TABSTOP, 390, 280, 80, 26, IDCANCEL);
    host.log.Write("filedlg", "open", {{"hwnd", Hex(hwnd)}, {"kind", KindName()}, {"filter", Utf8(filter)}});
    return true;
}

HWND FileDialog::NameEdit() const
{
    HWND box = IsOpen() ? GetDlgItem(m_hwnd, kFileName) : nullptr;
    HWND combo = box ? FindWindowExW(box, nullptr, u"ComboBox", nullptr) : nullptr;
    return combo ? FindWindowExW(combo, nullptr, u"Edit", nullptr) : nullptr;
}

void FileDialog::OnOk()
{
    Host& host = Host::Get();
    if (m_done || m_question.IsOpen()) {
        host.log.Write("filedlg", "click-ignored", {{"reason", m_done ? "done" : "question"}});
        return;
    }
    std::u16string path = CleanTypedPath(NameEdit() ? WindowText(NameEdit()) : std::u16string());
    host.log.Write("filedlg", "ok", {{"kind", KindName()}, {"path", Utf8(path)}});
    bool french = host.French();
    if (m_kind == Kind::RecipeSave) {
        std::u16string folder =
            path.substr(0, path.find_last_of(u"\\/") == std::u16string::npos ? 0 : path.find_last_of(u"\\/"));
        if (!folder.empty() && !FolderExists(folder)) {
            m_question.Show(m_hwnd, HostText(Text::MissingFolder, french), false, {});
            return;
        }
        if (host.scenario.GetFlag("filedlg.overwrite_prompt", false) &&
            GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
            m_question.Show(m_hwnd, HostText(Text::OverwritePrompt, french), true, [this, path](bool yes) {
                if (yes)
                    Finish(path);
            });
            return;
        }
    } else if (m_kind != Kind::Decoy) {
        std::string text;
        if (!ReadWholeFile(path, text) || (m_kind == Kind::RecipeLoad && !ParseRecipe(text))) {
            m_question.Show(m_hwnd, HostText(Text::MissingFile, french), false, {});
            return;
        }
    }
    Finish(path);
}

void FileDialog::Finish(const std::u16string& path)
{
    Host& host = Host::Get();
    const std::string saveFails = host.scenario.Get("filedlg.save_fails", "");
    if (m_kind == Kind::RecipeSave && saveFails == "box") {
        host.log.Write("filedlg", "recipe-save-failed", {{"path", Utf8(path)}, {"box", "1"}});
        m_question.Show(m_hwnd, HostText(Text::WriteFailed, host.French()), false, {});
        return;
    }
    m_done = true;
    std::string text;
    switch (m_kind) {
    case Kind::RecipeSave:
        if (saveFails == "silent")
            host.log.Write("filedlg", "recipe-save-failed", {{"path", Utf8(path)}});
        else if (saveFails == "empty") {
            WriteWholeFile(path, std::string());
            host.log.Write("filedlg", "recipe-save-failed", {{"path", Utf8(path)}, {"empty", "1"}});
        } else if (WriteWholeFile(path, FormatRecipe(host.adjustments, StyleNameAt(host.adjustments.style),
                                                     host.editWindow.ImagePath())))
            host.log.Write("filedlg", "recipe-saved", {{"path", Utf8(path)}});
        else
            host.log.Write("filedlg", "recipe-save-failed", {{"path", Utf8(path)}});
        break;
    case Kind::RecipeLoad:
        if (ReadWholeFile(path, text))
            if (auto recipe = ParseRecipe(text)) {
                host.adjustments = *recipe;
                host.editWindow.OnAdjustmentsChanged();
                host.editWindow.SetModified(true);
                host.log.Write("filedlg", "recipe-loaded", {{"path", Utf8(path)}});
            }
        break;
    case Kind::Style:
        if (ReadWholeFile(path, text)) {
            PictureStyle style = ParsePictureStyle(text, path);
            host.editWindow.AddStyle(style);
            host.log.Write("filedlg", "style-loaded", {{"path", Utf8(path)}, {"name", Utf8(style.name)}});
        }
        break;
    case Kind::Decoy: break;
    }
    ScheduleClose();
}

void FileDialog::ScheduleClose()
{
    Host& host = Host::Get();
    std::string close = host.scenario.Get("filedlg.close_ms", "50");
    if (close == "never")
        return;
    SetTimer(host.control.Hwnd(), kCloseTimer, UINT(ParseInt(close).value_or(50)), nullptr);
}

void FileDialog::OnCloseTimer()
{
    KillTimer(Host::Get().control.Hwnd(), kCloseTimer);
    Close("ok");
}

void FileDialog::Close(std::string_view reason)
{
    Host& host = Host::Get();
    m_pending = false;
    KillTimer(host.control.Hwnd(), kAppearTimer);
    KillTimer(host.control.Hwnd(), kCloseTimer);
    if (!IsOpen())
        return;
    host.log.Write("filedlg", "close", {{"reason", std::string(reason)}});
    DestroyWindow(m_hwnd);
}

LRESULT CALLBACK FileDialog::ChildProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR dialog)
{
    // Nothing may leave a window procedure: Wine cannot unwind through it.
    try {
        Host& host = Host::Get();
        if (id == IDOK && (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP))
            host.log.Write("filedlg", message == WM_LBUTTONDOWN ? "lbuttondown" : "lbuttonup",
                           {{"id", "1"},
                            {"x", std::to_string(short(LOWORD(lParam)))},
                            {"y", std::to_string(short(HIWORD(lParam)))},
                            {"via", InSendMessage() ? "sent" : "posted"}});
        if (id == kFileType && message == CB_GETLBTEXT && InSendMessage()) {
            // A host busy elsewhere: another process's read of the filter waits, and so does everything
            // else the host would do meanwhile.
            const long late = ParseInt(host.scenario.Get("filedlg.filter_answer_ms", "0")).value_or(0);
            if (late > 0) {
                Sleep(DWORD(late));
                host.log.Write("filedlg", "filter-answered", {{"late_ms", std::to_string(late)}});
            }
        }
        if ((id == kFileType || id == kFileName) && InSendMessage())
            reinterpret_cast<FileDialog*>(dialog)->StallOnce(message);
        if (id == kFileName && message == EM_REPLACESEL && lParam)
            host.log.Write("filedlg", "edit-write", {{"text", Utf8(reinterpret_cast<const char16_t*>(lParam))}});
        if (message == WM_NCDESTROY)
            RemoveWindowSubclass(child, ChildProc, id);
        return DefSubclassProc(child, message, wParam, lParam);
    } catch (...) {
        return 0;
    }
}

LRESULT FileDialog::OnMessage(UINT message, WPARAM wParam, LPARAM, bool& handled)
{
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        if (LOWORD(wParam) == IDOK)
            OnOk();
        else if (LOWORD(wParam) == IDCANCEL)
            Close("cancel");
        handled = true;
    } else if (message == WM_CLOSE) {
        Close("user");
        handled = true;
    }
    return 0;
}

void FileDialog::Dump(Fields& out) const
{
    out.emplace_back("filedlg.open", IsOpen() ? KindName() : "0");
    out.emplace_back("filedlg.pending", m_pending ? "1" : "0");
    if (HWND edit = NameEdit())
        out.emplace_back("filedlg.name", Utf8(WindowText(edit)));
}

} // namespace sim
