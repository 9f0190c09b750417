#include "framework/app/WinApp.h"

#include "framework/app/MessageLoop.h"

#include <memory>

namespace {
CWinApp* g_app = nullptr;

BOOL FilterThroughTheApplication(int code, MSG* msg)
{
    return g_app && g_app->ProcessMessageFilter(code, msg);
}

CString ExecutableBaseName()
{
    TCHAR path[MAX_PATH] = {};
    GetModuleFileName(nullptr, path, MAX_PATH);
    CString name(path);
    name = name.Mid(name.ReverseFind(TEXT('\\')) + 1);
    const int dot = name.ReverseFind(TEXT('.'));
    return dot > 0 ? name.Left(dot) : name;
}

// RegQueryValueEx on an open key, for values of one type; false when missing or of another type.
bool QueryValue(HKEY key, LPCTSTR entry, DWORD wantedType, BYTE* data, DWORD* bytes)
{
    DWORD type = 0;
    return RegQueryValueEx(key, entry, nullptr, &type, data, bytes) == ERROR_SUCCESS && type == wantedType;
}

struct KeyCloser
{
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using UniqueKey = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;
} // namespace

CWinApp::CWinApp(LPCTSTR appName)
    : m_hInstance(GetModuleHandle(nullptr)), m_appName(appName ? CString(appName) : ExecutableBaseName())
{
    g_app = this;
    SetMessageFilter(&FilterThroughTheApplication);
}

CWinApp::~CWinApp()
{
    if (g_app != this)
        return;
    g_app = nullptr;
    SetMessageFilter(nullptr);
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0) > 0) {
        AfxProcessMessage(msg);
    }
    return static_cast<int>(msg.wParam);
}

BOOL CWinApp::ProcessMessageFilter(int, LPMSG)
{
    return FALSE;
}

CString CWinApp::GetAppName() const
{
    std::lock_guard lock(m_namesLock);
    return m_appName;
}

void CWinApp::SetAppName(LPCTSTR name)
{
    CString copy(name);
    std::lock_guard lock(m_namesLock);
    m_appName = copy;
}

void CWinApp::SetRegistryKey(LPCTSTR registryKey)
{
    std::lock_guard lock(m_namesLock);
    m_registryKey = registryKey;
    m_profileName = m_appName;
}

CString CWinApp::GetRegistryKey() const
{
    std::lock_guard lock(m_namesLock);
    return m_registryKey;
}

CString CWinApp::GetProfileName() const
{
    std::lock_guard lock(m_namesLock);
    return m_profileName;
}

HKEY CWinApp::OpenSectionKey(LPCTSTR section, bool forWriting) const
{
    CString path;
    {
        std::lock_guard lock(m_namesLock);
        if (m_registryKey.IsEmpty() || !section)
            return nullptr;
        path = CString(TEXT("Software\\")) + m_registryKey + TEXT("\\") + m_profileName + TEXT("\\") + section;
    }
    HKEY key = nullptr;
    const LSTATUS status = forWriting ? RegCreateKeyEx(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                                       KEY_WRITE, nullptr, &key, nullptr)
                                      : RegOpenKeyEx(HKEY_CURRENT_USER, path, 0, KEY_READ, &key);
    return status == ERROR_SUCCESS ? key : nullptr;
}

UINT CWinApp::GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue)
{
    const UniqueKey key(OpenSectionKey(section, false));
    DWORD value = 0;
    DWORD bytes = sizeof(value);
    if (key && entry && QueryValue(key.get(), entry, REG_DWORD, reinterpret_cast<BYTE*>(&value), &bytes))
        return value;
    return static_cast<UINT>(defaultValue);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value)
{
    const UniqueKey key(OpenSectionKey(section, true));
    const DWORD stored = static_cast<DWORD>(value);
    return key && entry &&
           RegSetValueEx(key.get(), entry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&stored), sizeof(stored)) ==
               ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue)
{
    const UniqueKey key(OpenSectionKey(section, false));
    DWORD bytes = 0;
    if (!key || !entry || !QueryValue(key.get(), entry, REG_SZ, nullptr, &bytes))
        return CString(defaultValue);
    // A stored string need not end with a NUL: read into a buffer one character longer than stored.
    const int length = static_cast<int>(bytes / sizeof(TCHAR));
    CString value;
    LPTSTR buffer = value.GetBuffer(length + 1);
    buffer[length] = 0;
    const bool read = QueryValue(key.get(), entry, REG_SZ, reinterpret_cast<BYTE*>(buffer), &bytes);
    value.ReleaseBuffer(read ? -1 : 0);
    return read ? value : CString(defaultValue);
}

std::vector<CString> CWinApp::GetProfileEntryNames(LPCTSTR section)
{
    std::vector<CString> names;
    const UniqueKey key(OpenSectionKey(section, false));
    if (!key)
        return names;
    // A value name has at most 16383 characters.
    std::vector<TCHAR> name(16384);
    for (DWORD index = 0;; ++index) {
        DWORD length = static_cast<DWORD>(name.size());
        if (RegEnumValue(key.get(), index, name.data(), &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        names.emplace_back(name.data());
    }
    return names;
}

BOOL CWinApp::WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value)
{
    if (!entry || !value)
        return FALSE;
    const UniqueKey key(OpenSectionKey(section, true));
    const DWORD bytes = static_cast<DWORD>((lstrlen(value) + 1) * sizeof(TCHAR));
    return key &&
           RegSetValueEx(key.get(), entry, 0, REG_SZ, reinterpret_cast<const BYTE*>(value), bytes) == ERROR_SUCCESS;
}

BOOL CWinApp::GetProfileBinary(LPCTSTR section, LPCTSTR entry, LPBYTE* data, UINT* bytes)
{
    if (!data || !bytes)
        return FALSE;
    *data = nullptr;
    *bytes = 0;
    const UniqueKey key(OpenSectionKey(section, false));
    DWORD size = 0;
    if (!key || !entry || !QueryValue(key.get(), entry, REG_BINARY, nullptr, &size))
        return FALSE;
    auto buffer = std::make_unique<BYTE[]>(size ? size : 1);
    if (!QueryValue(key.get(), entry, REG_BINARY, buffer.get(), &size))
        return FALSE;
    *data = buffer.release();
    *bytes = size;
    return TRUE;
}

BOOL CWinApp::WriteProfileBinary(LPCTSTR section, LPCTSTR entry, const BYTE* data, UINT bytes)
{
    if (!entry || (!data && bytes))
        return FALSE;
    const UniqueKey key(OpenSectionKey(section, true));
    return key && RegSetValueEx(key.get(), entry, 0, REG_BINARY, data, bytes) == ERROR_SUCCESS;
}

HICON CWinApp::LoadIcon(UINT id) const
{
    return ::LoadIcon(m_hInstance, MAKEINTRESOURCE(id));
}

CWinApp* AfxGetApp()
{
    return g_app;
}

HINSTANCE AfxGetInstanceHandle()
{
    return g_app ? g_app->m_hInstance : GetModuleHandle(nullptr);
}

CWnd* AfxGetMainWnd()
{
    return g_app ? g_app->m_pMainWnd : nullptr;
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT)
{
    const CString title = g_app ? g_app->GetAppName() : CString();
    HWND owner = GetActiveWindow();
    if (owner && !IsWindowEnabled(owner))
        owner = nullptr;
    return MessageBox(owner, text, title, type);
}

int AfxWinMain(HINSTANCE instance, int)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return 1;
    app->m_hInstance = instance;
    return app->InitInstance() ? app->Run() : 0;
}
