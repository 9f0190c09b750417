#include "tests/support/HeldKeys.h"

#include "framework/native_begin.h"
#include <dlfcn.h>
#include "framework/native_end.h"

namespace {

constexpr DWORD kKeyStateWaitMs = 5000;
constexpr DWORD kPressWaitMs = 500;
constexpr int kPressAttempts = 10;

// The few calls of libX11 and libXtst the keyboard needs, loaded at run time: the test programs are
// Windows programs and link no X library.
class XKeyboard
{
public:
    static XKeyboard& Instance()
    {
        static XKeyboard keyboard;
        return keyboard;
    }

    bool Send(WORD key, bool down)
    {
        const unsigned long keysym = KeysymOf(key);
        if (!m_display || keysym == 0)
            return false;
        const unsigned char keycode = m_keysymToKeycode(m_display, keysym);
        if (keycode == 0)
            return false;
        m_fakeKeyEvent(m_display, keycode, down ? 1 : 0, 0);
        m_flush(m_display);
        return true;
    }

private:
    using OpenDisplay = void* (*)(const char*);
    using KeysymToKeycode = unsigned char (*)(void*, unsigned long);
    using Flush = int (*)(void*);
    using FakeKeyEvent = int (*)(void*, unsigned int, int, unsigned long);

    XKeyboard()
    {
        void* x11 = dlopen("libX11.so.6", RTLD_NOW);
        void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
        if (!x11 || !xtst)
            return;
        auto open = reinterpret_cast<OpenDisplay>(dlsym(x11, "XOpenDisplay"));
        m_keysymToKeycode = reinterpret_cast<KeysymToKeycode>(dlsym(x11, "XKeysymToKeycode"));
        m_flush = reinterpret_cast<Flush>(dlsym(x11, "XFlush"));
        m_fakeKeyEvent = reinterpret_cast<FakeKeyEvent>(dlsym(xtst, "XTestFakeKeyEvent"));
        if (open && m_keysymToKeycode && m_flush && m_fakeKeyEvent)
            m_display = open(nullptr);
    }

    static unsigned long KeysymOf(WORD key)
    {
        if (key >= 'A' && key <= 'Z')
            return key - 'A' + 'a';
        if ((key >= '0' && key <= '9') || key == VK_SPACE)
            return key;
        if (key >= VK_F1 && key <= VK_F12)
            return 0xFFBE + (key - VK_F1);
        switch (key) {
        case VK_LCONTROL: return 0xFFE3;
        case VK_RCONTROL: return 0xFFE4;
        case VK_MENU: return 0xFFE9; // the left Alt
        case VK_LEFT: return 0xFF51;
        case VK_UP: return 0xFF52;
        case VK_RIGHT: return 0xFF53;
        case VK_DOWN: return 0xFF54;
        default: return 0;
        }
    }

    void* m_display = nullptr;
    KeysymToKeycode m_keysymToKeycode = nullptr;
    Flush m_flush = nullptr;
    FakeKeyEvent m_fakeKeyEvent = nullptr;
};

// Wine's own input: the key state of every Wine process, whether or not the X server gives the key's
// event to one of Wine's windows.
void SendWineKey(WORD key, bool down)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = (key == VK_RCONTROL ? KEYEVENTF_EXTENDEDKEY : 0) | (down ? 0 : KEYEVENTF_KEYUP);
    SendInput(1, &input, sizeof(INPUT));
}

bool IsDown(WORD key)
{
    return (GetAsyncKeyState(key) & 0x8000) != 0;
}

// Wine reads the X server's keys as their events arrive: wait until the key state shows them.
bool WaitForState(const std::vector<WORD>& keys, bool down, DWORD timeoutMs = kKeyStateWaitMs)
{
    const DWORD start = GetTickCount();
    for (;;) {
        bool all = true;
        for (WORD key : keys)
            all = all && IsDown(key) == down;
        if (all)
            return true;
        if (GetTickCount() - start > timeoutMs)
            return false;
        Sleep(1);
    }
}

} // namespace

HeldKeys::HeldKeys(std::initializer_list<WORD> keys) : HeldKeys(std::vector<WORD>(keys)) {}

HeldKeys::HeldKeys(const std::vector<WORD>& keys) : m_keys(keys)
{
    bool sent = true;
    for (WORD key : m_keys)
        sent = XKeyboard::Instance().Send(key, true) && sent;
    // Wine may still be taking up a change of the X server's focus, which sets its keys from the X
    // server's keyboard as it was: the keys are pressed again until they show.
    for (int attempt = 0; sent && !m_pressed && attempt < kPressAttempts; ++attempt) {
        for (WORD key : m_keys)
            SendWineKey(key, true);
        m_pressed = WaitForState(m_keys, true, kPressWaitMs);
    }
}

HeldKeys::~HeldKeys()
{
    for (auto key = m_keys.rbegin(); key != m_keys.rend(); ++key) {
        SendWineKey(*key, false);
        XKeyboard::Instance().Send(*key, false);
    }
    WaitForState(m_keys, false);
}

bool HeldKeys::StillHeld() const
{
    for (WORD key : m_keys)
        if (!IsDown(key))
            return false;
    return true;
}
