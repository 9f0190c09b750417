#include "tests/support/XServerInput.h"

#include "framework/native/native_begin.h"
#include <dlfcn.h>
#include "framework/native/native_end.h"

namespace {

class XTest
{
public:
    static XTest& Instance()
    {
        static XTest device;
        return device;
    }

    bool Key(WORD key, bool down)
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

    bool MovePointer(POINT screen)
    {
        if (!m_display)
            return false;
        m_fakeMotionEvent(m_display, -1, screen.x, screen.y, 0);
        m_flush(m_display);
        return true;
    }

    bool LeftButton(bool down)
    {
        if (!m_display)
            return false;
        m_fakeButtonEvent(m_display, 1, down ? 1 : 0, 0);
        m_flush(m_display);
        return true;
    }

private:
    using OpenDisplay = void* (*)(const char*);
    using KeysymToKeycode = unsigned char (*)(void*, unsigned long);
    using Flush = int (*)(void*);
    using FakeKeyEvent = int (*)(void*, unsigned int, int, unsigned long);
    using FakeButtonEvent = int (*)(void*, unsigned int, int, unsigned long);
    using FakeMotionEvent = int (*)(void*, int, int, int, unsigned long);

    XTest()
    {
        void* x11 = dlopen("libX11.so.6", RTLD_NOW);
        void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
        if (!x11 || !xtst)
            return;
        auto open = reinterpret_cast<OpenDisplay>(dlsym(x11, "XOpenDisplay"));
        m_keysymToKeycode = reinterpret_cast<KeysymToKeycode>(dlsym(x11, "XKeysymToKeycode"));
        m_flush = reinterpret_cast<Flush>(dlsym(x11, "XFlush"));
        m_fakeKeyEvent = reinterpret_cast<FakeKeyEvent>(dlsym(xtst, "XTestFakeKeyEvent"));
        m_fakeButtonEvent = reinterpret_cast<FakeButtonEvent>(dlsym(xtst, "XTestFakeButtonEvent"));
        m_fakeMotionEvent = reinterpret_cast<FakeMotionEvent>(dlsym(xtst, "XTestFakeMotionEvent"));
        if (open && m_keysymToKeycode && m_flush && m_fakeKeyEvent && m_fakeButtonEvent && m_fakeMotionEvent)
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
    FakeButtonEvent m_fakeButtonEvent = nullptr;
    FakeMotionEvent m_fakeMotionEvent = nullptr;
};

} // namespace

namespace XServerInput {

bool Key(WORD key, bool down)
{
    return XTest::Instance().Key(key, down);
}

bool MovePointer(POINT screen)
{
    return XTest::Instance().MovePointer(screen);
}

bool LeftButton(bool down)
{
    return XTest::Instance().LeftButton(down);
}

} // namespace XServerInput
