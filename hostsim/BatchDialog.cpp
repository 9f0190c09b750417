#include "hostsim/BatchDialog.h"

#include "hostsim/Host.h"
#include "hostsim/HostTexts.h"
#include "hostsim/SimText.h"

#include <commctrl.h>

namespace sim {

namespace {

constexpr const char16_t* kFormats[] = {u"JPEG", u"TIFF", u"TIFF 16-bit", u"TIFF + JPEG", u"TIFF 16-bit + JPEG"};

OutputKind KindOf(int format, bool second)
{
    if (second)
        return OutputKind::Jpeg;
    switch (format) {
    case 1:
    case 3: return OutputKind::Tiff8;
    case 2:
    case 4: return OutputKind::Tiff16;
    default: return OutputKind::Jpeg;
    }
}

std::u16string EditText(HWND edit)
{
    return edit ? WindowText(edit) : std::u16string();
}

bool Checked(HWND box)
{
    return box && SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

} // namespace

bool BatchDialog::Open()
{
    Host& host = Host::Get();
    if (IsOpen()) {
        SetForegroundWindow(m_hwnd);
        return true;
    }
    if (!m_fieldsLoaded) {
        m_fields.LoadFrom(host.scenario);
        m_fieldsLoaded = true;
    }
    m_omitted.clear();
    for (const std::string& id : Split(host.scenario.Get("batch.omit"), ','))
        if (auto number = ParseInt(id))
            m_omitted.insert(int(*number));
    m_started = false;
    HWND hwnd = CreateEmptyDialog(*this, host.mainWindow.Hwnd(), WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 0,
                                  HostText(Text::BatchTitle, host.French()), Rect(1100, 0, 500, 520));
    if (!hwnd)
        return false;
    CreateControls();
    Fill();
    host.log.Write("batch", "open", {{"hwnd", Hex(hwnd)}});
    SetForegroundWindow(hwnd);
    return true;
}

void BatchDialog::CreateControls()
{
    bool french = Host::Get().French();
    auto add = [&](int id, const char16_t* cls, const std::u16string& text, DWORD style, int x, int y, int w, int h,
                   DWORD ex = 0) {
        if (!Omitted(id))
            AddControl(m_hwnd, cls, text, style, x, y, w, h, id, ex);
    };
    AddControl(m_hwnd, u"Static", HostText(Text::BatchFiles, french), 0, 10, 20, 200, 18, -1);
    add(kList, u"ListBox", u"", WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 10, 40, 300, 300,
        WS_EX_CLIENTEDGE);
    // Starts a few pixels off the folder edit's left edge: the program aligns it, and the dump shows it.
    add(kFolderLabel, u"Static", HostText(Text::BatchOutputFolder, french), 0, 336, 20, 140, 18);
    add(kFolder, u"Edit", u"", ES_AUTOHSCROLL | WS_TABSTOP, 330, 40, 150, 22, WS_EX_CLIENTEDGE);
    add(kFormat, u"ComboBox", u"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 330, 80, 150, 200);
    add(kRename, u"Button", HostText(Text::BatchRename, french), BS_AUTOCHECKBOX | WS_TABSTOP, 330, 115, 150, 20);
    add(kRenameBase, u"Edit", u"", ES_AUTOHSCROLL | WS_TABSTOP, 330, 138, 150, 22, WS_EX_CLIENTEDGE);
    add(kRenameStart, u"Edit", u"", ES_AUTOHSCROLL | WS_TABSTOP, 330, 164, 150, 22, WS_EX_CLIENTEDGE);
    AddControl(m_hwnd, u"Static", HostText(Text::BatchSuffix, french), 0, 330, 190, 150, 16, -1);
    add(kSuffix, u"Edit", u"", ES_AUTOHSCROLL | WS_TABSTOP, 330, 206, 150, 22, WS_EX_CLIENTEDGE);
    add(kSameFolder, u"Button", HostText(Text::BatchSameFolder, french), BS_AUTOCHECKBOX | WS_TABSTOP, 330, 234, 150,
        20);
    add(kEditor, u"Button", HostText(Text::BatchEditor, french), BS_AUTOCHECKBOX | BS_MULTILINE | WS_TABSTOP, 330, 258,
        150, 32);
    add(kEditorPath, u"Edit", u"", ES_AUTOHSCROLL | WS_TABSTOP, 330, 292, 150, 22, WS_EX_CLIENTEDGE);
    add(kStart, u"Button", HostText(Text::BatchExecute, french), BS_PUSHBUTTON | WS_TABSTOP, 380, 440, 100, 28);
    if (HWND combo = Item(kFormat))
        for (const char16_t* format : kFormats)
            SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(format));
    if (HWND start = Item(kStart))
        SetWindowSubclass(start, StartButtonProc, 1, reinterpret_cast<DWORD_PTR>(this));
}

void BatchDialog::Fill()
{
    if (HWND list = Item(kList)) {
        // A shown list box redraws at every string: ten thousand sources would take a minute.
        SendMessageW(list, WM_SETREDRAW, FALSE, 0);
        SendMessageW(list, LB_RESETCONTENT, 0, 0);
        SendMessageW(list, LB_INITSTORAGE, m_fields.sources.size(), m_fields.sources.size() * 32 * sizeof(char16_t));
        for (const std::u16string& source : m_fields.sources)
            SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(FileNameOf(source).c_str()));
        SendMessageW(list, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(list, nullptr, TRUE);
    }
    auto setText = [&](int id, const std::u16string& text) {
        if (HWND item = Item(id))
            SetWindowTextW(item, text.c_str());
    };
    auto setCheck = [&](int id, bool on) {
        if (HWND item = Item(id))
            SendMessageW(item, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
    };
    setText(kFolder, m_fields.folder);
    setText(kRenameBase, m_fields.renameBase);
    setText(kRenameStart, m_fields.renameStart);
    setText(kSuffix, m_fields.suffix);
    setText(kEditorPath, m_fields.editorPath);
    setCheck(kRename, m_fields.rename);
    setCheck(kSameFolder, m_fields.sameFolder);
    setCheck(kEditor, m_fields.editor);
    if (HWND combo = Item(kFormat))
        SendMessageW(combo, CB_SETCURSEL, WPARAM(m_fields.format), 0);
    UpdateStartEnabled();
}

void BatchDialog::SaveFields()
{
    if (!IsOpen())
        return;
    BatchRequest request = ReadRequest();
    m_fields.folder = request.folder;
    m_fields.format = request.format;
    m_fields.rename = request.rename;
    m_fields.renameBase = request.renameBase;
    m_fields.renameStart = request.renameStart;
    m_fields.suffix = request.suffix;
    if (!Omitted(kSameFolder))
        m_fields.sameFolder = Checked(Item(kSameFolder));
    if (!Omitted(kEditor))
        m_fields.editor = Checked(Item(kEditor));
    if (!Omitted(kEditorPath))
        m_fields.editorPath = EditText(Item(kEditorPath));
}

void BatchDialog::UpdateStartEnabled()
{
    HWND start = Item(kStart);
    if (!start)
        return;
    Scenario& scenario = Host::Get().scenario;
    bool enabled = !m_fields.sources.empty() && !EditText(Item(kFolder)).empty();
    if (scenario.Has("batch.start_enabled"))
        enabled = scenario.GetFlag("batch.start_enabled", enabled);
    EnableWindow(start, enabled);
}

BatchRequest BatchDialog::ReadRequest() const
{
    BatchRequest request;
    if (HWND list = Item(kList)) {
        int rows = int(SendMessageW(list, LB_GETCOUNT, 0, 0));
        for (int row = 0; row < rows; ++row) {
            std::u16string text(size_t(SendMessageW(list, LB_GETTEXTLEN, WPARAM(row), 0)) + 1, u'\0');
            text.resize(size_t(SendMessageW(list, LB_GETTEXT, WPARAM(row), reinterpret_cast<LPARAM>(text.data()))));
            request.rows.push_back(text);
        }
    } else {
        for (const std::u16string& source : m_fields.sources)
            request.rows.push_back(FileNameOf(source));
    }
    request.folder = Omitted(kFolder) ? m_fields.folder : EditText(Item(kFolder));
    request.format = Omitted(kFormat) ? m_fields.format : int(SendMessageW(Item(kFormat), CB_GETCURSEL, 0, 0));
    if (request.format < 0)
        request.format = -1;
    request.rename = Omitted(kRename) ? m_fields.rename : Checked(Item(kRename));
    request.renameBase = Omitted(kRenameBase) ? m_fields.renameBase : EditText(Item(kRenameBase));
    request.renameStart = Omitted(kRenameStart) ? m_fields.renameStart : EditText(Item(kRenameStart));
    request.suffix = Omitted(kSuffix) ? m_fields.suffix : EditText(Item(kSuffix));
    return request;
}

void BatchDialog::Execute()
{
    Host& host = Host::Get();
    if (m_started || m_running) {
        // The program presses twice; only the first press of an opening starts anything.
        host.log.Write("batch", "click-ignored", {{"reason", m_running && !m_started ? "running" : "started"}});
        return;
    }
    m_started = true;
    SaveFields();
    BatchRequest request = ReadRequest();
    bool editor = !Omitted(kEditor) && Checked(Item(kEditor));
    NamingMode mode = host.scenario.Get("batch.naming") == "divergent" ? NamingMode::Divergent : NamingMode::Faithful;
    std::vector<std::u16string> names = OutputFileNames(request, mode);

    std::vector<OutputJob> jobs;
    size_t next = 0;
    for (size_t row = 0; row < request.rows.size(); ++row) {
        std::string date = host.scenario.Get("batch.date." + std::to_string(row + 1), "2011:12:31 10:00:00");
        if (date == "none")
            date.clear();
        const std::string damage = host.scenario.Get("batch.damage." + std::to_string(row + 1), "");
        const DWORD pauseMs = DWORD(std::max(0L, host.scenario.GetInt("batch.pause." + std::to_string(row + 1), 0)));
        int perSource = request.format == 3 || request.format == 4 ? 2 : 1;
        for (int file = 0; file < perSource && next < names.size(); ++file)
            jobs.push_back({names[next++], KindOf(request.format, file == 1), date, damage, pauseMs});
    }
    m_handOffEditor = editor ? std::optional(m_fields.editorPath) : std::nullopt;
    m_written.clear();
    host.log.Write("batch", "batch-start",
                   {{"files", std::to_string(request.rows.size())},
                    {"outputs", std::to_string(jobs.size())},
                    {"format", std::to_string(request.format)},
                    {"rename", request.rename ? "1" : "0"},
                    {"editor", editor ? "1" : "0"},
                    {"folder", Utf8(request.folder)}});

    WriterSettings settings;
    settings.base = host.picture;
    settings.adjustments = host.adjustments;
    settings.width = int(host.scenario.GetInt("image.out_w", settings.width));
    settings.height = int(host.scenario.GetInt("image.out_h", settings.height));
    settings.chunkBytes = size_t(std::max(1L, host.scenario.GetInt("batch.chunk_bytes", long(settings.chunkBytes))));
    settings.chunkMs = DWORD(std::max(0L, host.scenario.GetInt("batch.chunk_ms", long(settings.chunkMs))));
    // As a large batch on a slow machine: the conversion, and with it the dialog's closing, comes late.
    const long lateMs = host.scenario.GetInt("batch.start_late_ms", 0);
    if (lateMs > 0) {
        m_lateJobs = std::move(jobs);
        m_lateSettings = settings;
        SetTimer(m_hwnd, kLateStartTimer, UINT(lateMs), nullptr);
        return;
    }
    StartWriting(std::move(jobs), settings);
    if (host.scenario.Get("batch.close") != "never")
        SetTimer(m_hwnd, kCloseTimer, UINT(std::max(0L, host.scenario.GetInt("batch.close_ms", 200))), nullptr);
}

void BatchDialog::StartWriting(std::vector<OutputJob> jobs, const WriterSettings& settings)
{
    Host& host = Host::Get();
    m_running =
        host.writer.Start(std::move(jobs), settings, host.control.Hwnd(), GetTickCount() - host.log.Milliseconds());
    if (!m_running)
        host.log.Write("batch", "batch-done", {{"written", "0"}, {"error", "no writer thread"}});
}

void BatchDialog::OnWriterReport(const WriterReport& report)
{
    Host& host = Host::Get();
    switch (report.kind) {
    case WriterReport::Wrote:
        m_written.push_back(report.path);
        host.log.Write("batch", "batch-wrote",
                       {{"path", Utf8(report.path)},
                        {"bytes", std::to_string(report.bytes)},
                        {"t_done", std::to_string(report.doneMs)}});
        if (m_handOffEditor) {
            host.log.Write("batch", "host-editor-handoff",
                           {{"path", Utf8(report.path)}, {"editor", Utf8(*m_handOffEditor)}});
            if (host.scenario.GetFlag("batch.run_editor", false)) {
                std::u16string command = u"\"" + *m_handOffEditor + u"\" \"" + report.path + u"\"";
                STARTUPINFOW startup{};
                startup.cb = sizeof(startup);
                PROCESS_INFORMATION process{};
                if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                   &process)) {
                    CloseHandle(process.hThread);
                    CloseHandle(process.hProcess);
                }
            }
        }
        break;
    case WriterReport::Failed:
        host.log.Write("batch", "batch-failed", {{"path", Utf8(report.path)}, {"error", report.error}});
        break;
    case WriterReport::Paused:
        host.log.Write("batch", "batch-paused",
                       {{"path", Utf8(report.path)},
                        {"bytes", std::to_string(report.bytes)},
                        {"ms", std::to_string(report.pauseMs)}});
        break;
    case WriterReport::Done:
        m_running = false;
        host.log.Write("batch", "batch-done", {{"written", std::to_string(m_written.size())}});
        break;
    }
}

void BatchDialog::Close(std::string_view reason)
{
    if (!IsOpen())
        return;
    SaveFields();
    Host::Get().log.Write("batch", "close", {{"reason", std::string(reason)}});
    DestroyWindow(m_hwnd);
}

void BatchDialog::Retitle()
{
    if (!IsOpen())
        return;
    bool french = Host::Get().French();
    SetWindowTextW(m_hwnd, HostText(Text::BatchTitle, french).c_str());
    if (HWND start = Item(kStart))
        SetWindowTextW(start, HostText(Text::BatchExecute, french).c_str());
}

bool BatchDialog::ApplyField(const std::string& key, const std::string& value)
{
    // Before the first opening the scenario holds the value already, and the opening reads it.
    bool known = !m_fieldsLoaded || m_fields.Apply(key, value);
    if (IsOpen())
        Fill();
    return known;
}

void BatchDialog::Dump(Fields& out) const
{
    out.emplace_back("batch.open", IsOpen() ? "1" : "0");
    out.emplace_back("batch.running", m_running ? "1" : "0");
    std::string written;
    for (const std::u16string& path : m_written)
        written += (written.empty() ? "" : "|") + Utf8(path);
    out.emplace_back("batch.written", written);
    if (!IsOpen())
        return;
    BatchRequest request = ReadRequest();
    std::string rows;
    for (const std::u16string& row : request.rows)
        rows += (rows.empty() ? "" : "|") + Utf8(row);
    out.emplace_back("batch.fields.1751", rows);
    out.emplace_back("batch.fields.1753", Utf8(request.folder));
    out.emplace_back("batch.fields.1757", std::to_string(request.format));
    out.emplace_back("batch.fields.1780", Checked(Item(kSameFolder)) ? "1" : "0");
    out.emplace_back("batch.fields.1781", request.rename ? "1" : "0");
    out.emplace_back("batch.fields.1782", Utf8(request.renameBase));
    out.emplace_back("batch.fields.1783", Utf8(request.renameStart));
    out.emplace_back("batch.fields.1790", Checked(Item(kEditor)) ? "1" : "0");
    out.emplace_back("batch.fields.1791", Utf8(EditText(Item(kEditorPath))));
    out.emplace_back("batch.fields.1795", Utf8(request.suffix));
    out.emplace_back("batch.fields.1",
                     Item(kStart) ? (IsWindowEnabled(Item(kStart)) ? "enabled" : "disabled") : "missing");
    if (HWND label = Item(kFolderLabel)) {
        RECT rect{};
        GetWindowRect(label, &rect);
        MapWindowPoints(nullptr, m_hwnd, reinterpret_cast<POINT*>(&rect), 2);
        out.emplace_back("batch.1793.rect", RectText(rect));
    }
}

LRESULT BatchDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled)
{
    Host& host = Host::Get();
    switch (message) {
    case WM_COMMAND:
        if (lParam == 0 && HIWORD(wParam) <= 1) {
            host.OnHostCommand("batch", wParam, lParam);
            handled = true;
        } else if (LOWORD(wParam) == kStart && HIWORD(wParam) == BN_CLICKED) {
            Execute();
            handled = true;
        } else if (LOWORD(wParam) == IDCANCEL) {
            Close("cancel");
            handled = true;
        } else if (LOWORD(wParam) == kFolder && HIWORD(wParam) == EN_CHANGE) {
            UpdateStartEnabled();
        }
        return 0;
    case WM_TIMER:
        if (wParam == kCloseTimer) {
            KillTimer(m_hwnd, kCloseTimer);
            Close("started");
            handled = true;
        } else if (wParam == kLateStartTimer) {
            KillTimer(m_hwnd, kLateStartTimer);
            host.log.Write("batch", "late-start", {});
            StartWriting(std::move(m_lateJobs), m_lateSettings);
            m_lateJobs.clear();
            Close("started");
            handled = true;
        }
        return 0;
    case WM_ACTIVATE: host.LogActivation("batch", message, wParam); return 0;
    case WM_CLOSE:
        Close("user");
        handled = true;
        return 0;
    }
    return 0;
}

void BatchDialog::OnDestroyed()
{
    m_started = false;
}

LRESULT CALLBACK BatchDialog::StartButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                              DWORD_PTR)
{
    // Nothing may leave a window procedure: Wine cannot unwind through it.
    try {
        if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) {
            Host& host = Host::Get();
            host.log.Write("batch", message == WM_LBUTTONDOWN ? "lbuttondown" : "lbuttonup",
                           {{"id", "1"},
                            {"x", std::to_string(short(LOWORD(lParam)))},
                            {"y", std::to_string(short(HIWORD(lParam)))},
                            {"via", InSendMessage() ? "sent" : "posted"}});
            if (!IsWindowEnabled(button)) {
                if (message == WM_LBUTTONDOWN)
                    host.log.Write("batch", "click-ignored", {{"reason", "disabled"}});
                return 0;
            }
        }
        if (message == WM_NCDESTROY)
            RemoveWindowSubclass(button, StartButtonProc, 1);
        return DefSubclassProc(button, message, wParam, lParam);
    } catch (...) {
        return 0;
    }
}

} // namespace sim
