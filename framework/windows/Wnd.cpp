#include "framework/windows/Wnd.h"

#include "framework/gdi/Gdi.h"
#include "framework/windows/Menu.h"
#include "framework/windows/WindowAttachment.h"
#include "framework/windows/WindowMap.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <unordered_map>
#include <utility>

namespace {
// The message the thread's innermost framework window procedure is handling.
thread_local MSG t_currentMessage{};
// The object whose window the thread is about to create.
thread_local CWnd* t_objectAwaitingWindow = nullptr;

bool IsCtlColorMessage(UINT message)
{
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

LPCTSTR PlainWindowClass()
{
    static constexpr LPCTSTR name = TEXT("FrameworkWindow");
    static const ATOM registered = [] {
        WNDCLASSEX windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = ::DefWindowProc;
        windowClass.hInstance = GetModuleHandle(nullptr);
        windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = name;
        return RegisterClassEx(&windowClass);
    }();
    static_cast<void>(registered);
    return name;
}

// Matches the entry for a message; WM_COMMAND entries (also reflected ones) by code and, when the
// entry names one, by id.
const MessageMapEntry* FindEntry(const MessageMap* map, UINT message, WPARAM wParam)
{
    const bool command = message == WM_COMMAND || message == WM_REFLECT_BASE + WM_COMMAND;
    for (; map; map = map->base ? map->base() : nullptr) {
        for (const MessageMapEntry* entry = map->entries; entry->handler; ++entry) {
            if (message < entry->message || message > entry->lastMessage)
                continue;
            if (!command)
                return entry;
            const bool anyId = message != WM_COMMAND;
            if (entry->code == HIWORD(wParam) && (anyId || entry->id == LOWORD(wParam)))
                return entry;
        }
    }
    return nullptr;
}

// FromHandle's wrappers for windows no object owns, per thread; dropped once their window is gone.
std::unordered_map<HWND, std::unique_ptr<CWnd>>& Temporaries()
{
    thread_local std::unordered_map<HWND, std::unique_ptr<CWnd>> temporaries;
    return temporaries;
}

void DropDeadTemporaries()
{
    auto& temporaries = Temporaries();
    for (auto it = temporaries.begin(); it != temporaries.end();)
        it = IsWindow(it->first) ? std::next(it) : temporaries.erase(it);
}

void LogHandlerFailure(HWND window, UINT message, const char* what)
{
    std::fprintf(stderr, "window %p: the handler of message 0x%04X failed: %s\n", static_cast<void*>(window), message,
                 what);
    std::fflush(stderr);
}
} // namespace

const CRuntimeClass CWnd::classCWnd{"CWnd", nullptr};
const CWnd CWnd::wndTop(HWND_TOP, Special::Wrapper);
const CWnd CWnd::wndBottom(HWND_BOTTOM, Special::Wrapper);
const CWnd CWnd::wndTopMost(HWND_TOPMOST, Special::Wrapper);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST, Special::Wrapper);

CWnd::CWnd() = default;

CWnd::CWnd(HWND handle, Special) : m_hWnd(handle), m_temporary(true) {}

CWnd::~CWnd()
{
    if (!m_hWnd || m_temporary || WindowMap::Find(m_hWnd) != this)
        return;
    ::DestroyWindow(m_hWnd);
    if (m_hWnd) // not destroyed (another thread's window): never leave the window pointing at us
        UnsubclassWindow();
}

WindowAttachment::WindowAttachment(CWnd* object)
    : m_outerObject(std::exchange(t_objectAwaitingWindow, object)),
      m_hook(SetWindowsHookEx(WH_CBT, &CreationHook, nullptr, GetCurrentThreadId()))
{}

WindowAttachment::~WindowAttachment()
{
    if (m_hook)
        UnhookWindowsHookEx(m_hook);
    t_objectAwaitingWindow = m_outerObject;
}

LRESULT CALLBACK WindowAttachment::CreationHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND && t_objectAwaitingWindow)
        std::exchange(t_objectAwaitingWindow, nullptr)->Attach(reinterpret_cast<HWND>(wParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

CWnd* CWnd::FromHandlePermanent(HWND window)
{
    return window ? WindowMap::Find(window) : nullptr;
}

CWnd* CWnd::FromHandle(HWND window)
{
    if (!window)
        return nullptr;
    if (CWnd* object = WindowMap::Find(window))
        return object;
    auto& temporaries = Temporaries();
    if (const auto found = temporaries.find(window); found != temporaries.end())
        return found->second.get();
    if (temporaries.size() >= 64)
        DropDeadTemporaries();
    auto wrapper = std::unique_ptr<CWnd>(new CWnd(window, Special::Wrapper));
    return temporaries.emplace(window, std::move(wrapper)).first->second.get();
}

void CWnd::Attach(HWND window)
{
    m_hWnd = window;
    WindowMap::Add(window, this);
    PreSubclassWindow();
    m_pfnSuper = reinterpret_cast<WNDPROC>(
        SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::FrameworkWndProc)));
}

BOOL CWnd::SubclassWindow(HWND window)
{
    if (m_hWnd || !IsWindow(window) || WindowMap::Find(window))
        return FALSE;
    Attach(window);
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    return parent && SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id)));
}

HWND CWnd::UnsubclassWindow()
{
    const HWND window = std::exchange(m_hWnd, nullptr);
    if (!window)
        return nullptr;
    SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(std::exchange(m_pfnSuper, nullptr)));
    WindowMap::Remove(window);
    return window;
}

void CWnd::PreSubclassWindow() {}

void CWnd::DetachAfterLastMessage()
{
    WindowMap::Remove(std::exchange(m_hWnd, nullptr));
    m_pfnSuper = nullptr;
    PostNcDestroy();
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id, LPVOID param)
{
    if (m_hWnd)
        return FALSE;
    const WindowAttachment attachment(this);
    const HWND window =
        ::CreateWindowEx(exStyle, className ? className : PlainWindowClass(), windowName, style, rect.left, rect.top,
                         rect.right - rect.left, rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), GetModuleHandle(nullptr), param);
    return window != nullptr;
}

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id);
}

BOOL CWnd::DestroyWindow()
{
    return m_hWnd && ::DestroyWindow(m_hWnd);
}

LRESULT CALLBACK CWnd::FrameworkWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* object = WindowMap::Find(window);
    if (!object)
        return ::DefWindowProc(window, message, wParam, lParam);
    const MSG outer = std::exchange(t_currentMessage, MSG{window, message, wParam, lParam, 0, {}});
    LRESULT result = 0;
    // Nothing may unwind through the system's dispatcher. Caught here, at the innermost framework
    // procedure, each failure is logged once.
    try {
        if (!object->ReflectToControl(message, wParam, lParam, &result))
            result = object->WindowProc(message, wParam, lParam);
    } catch (const std::exception& failure) {
        LogHandlerFailure(window, message, failure.what());
        result = object->HandlerFailureResult(message);
    } catch (...) {
        LogHandlerFailure(window, message, "an exception of unknown type");
        result = object->HandlerFailureResult(message);
    }
    t_currentMessage = outer;
    if (message == WM_NCDESTROY && object->m_hWnd == window)
        object->DetachAfterLastMessage();
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *result = 0;
        return TRUE;
    }
    if (const MessageMapEntry* entry = FindEntry(GetMessageMap(), message, wParam)) {
        *result = entry->handler(this, message, wParam, lParam);
        return TRUE;
    }
    if (IsCtlColorMessage(message)) {
        *result = reinterpret_cast<LRESULT>(OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam)),
                                                       FromHandle(reinterpret_cast<HWND>(lParam)),
                                                       message - WM_CTLCOLORMSGBOX));
        return TRUE;
    }
    return FALSE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper)
        return CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const MessageMapEntry* entry = FindEntry(GetMessageMap(), WM_COMMAND, wParam);
    if (!entry)
        return FALSE;
    entry->handler(this, WM_COMMAND, wParam, lParam);
    return TRUE;
}

BOOL CWnd::ReflectToControl(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const bool fromControl = (message == WM_COMMAND || IsCtlColorMessage(message)) && lParam;
    CWnd* control = fromControl ? FromHandlePermanent(reinterpret_cast<HWND>(lParam)) : nullptr;
    LRESULT answer = 0;
    if (!control || control == this || !control->OnChildNotify(message, wParam, lParam, &answer))
        return FALSE;
    // A notification the control took is answered as a handled command is; a colour request with the
    // control's brush.
    *result = message == WM_COMMAND ? 0 : answer;
    return TRUE;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const UINT reflected = WM_REFLECT_BASE + message;
    const MessageMapEntry* entry = FindEntry(GetMessageMap(), reflected, wParam);
    if (!entry)
        return FALSE;
    const LRESULT handled = entry->handler(this, reflected, wParam, lParam);
    if (IsCtlColorMessage(message) && !handled)
        return FALSE;
    *result = handled;
    return TRUE;
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

void CWnd::PostNcDestroy() {}

LRESULT CWnd::HandlerFailureResult(UINT message) const
{
    return message == WM_CREATE ? -1 : 0;
}

LRESULT CWnd::Default()
{
    const MSG& current = t_currentMessage;
    if (!m_hWnd || current.hwnd != m_hWnd)
        return 0;
    return DefWindowProc(current.message, current.wParam, current.lParam);
}

const MSG* CWnd::GetCurrentMessage()
{
    t_currentMessage.time = static_cast<DWORD>(GetMessageTime());
    const DWORD position = GetMessagePos();
    t_currentMessage.pt = {static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    return &t_currentMessage;
}

const CRuntimeClass* CWnd::GetRuntimeClass() const
{
    return &classCWnd;
}

const MessageMap* CWnd::GetThisMessageMap()
{
    static const MessageMapEntry entries[] = {{0, 0, 0, 0, nullptr}};
    static const MessageMap map{nullptr, entries};
    return &map;
}

const MessageMap* CWnd::GetMessageMap() const
{
    return GetThisMessageMap();
}

void CWnd::GetWindowText(CString& text) const
{
    const int length = ::GetWindowTextLength(m_hWnd);
    LPTSTR buffer = text.GetBuffer(length + 1);
    buffer[0] = 0;
    ::GetWindowText(m_hWnd, buffer, length + 1);
    text.ReleaseBuffer();
}

void CWnd::SetFont(CFont* font, BOOL redraw)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->m_hObject : nullptr), redraw);
}

CFont* CWnd::GetFont() const
{
    return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
}

namespace {
BOOL ChangeStyle(HWND window, int index, DWORD remove, DWORD add, UINT flags)
{
    const DWORD style = static_cast<DWORD>(GetWindowLongPtr(window, index));
    const DWORD changed = (style & ~remove) | add;
    if (changed == style)
        return FALSE;
    SetWindowLongPtr(window, index, static_cast<LONG_PTR>(changed));
    if (flags)
        SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return TRUE;
}
} // namespace

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags)
{
    return ChangeStyle(m_hWnd, GWL_STYLE, remove, add, flags);
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags)
{
    return ChangeStyle(m_hWnd, GWL_EXSTYLE, remove, add, flags);
}

void CWnd::ScreenToClient(LPRECT rect) const
{
    MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(rect), 2);
}

void CWnd::ClientToScreen(LPRECT rect) const
{
    MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(rect), 2);
}

CDC* CWnd::GetDC()
{
    return CDC::FromHandle(::GetDC(m_hWnd));
}

int CWnd::ReleaseDC(CDC* dc)
{
    return dc ? ::ReleaseDC(m_hWnd, dc->m_hDC) : 0;
}

CMenu* CWnd::GetSystemMenu(BOOL revert) const
{
    return CMenu::FromHandle(::GetSystemMenu(m_hWnd, revert));
}
