#include "tests/support/HeldKeys.h"

#include "tests/support/XServerInput.h"

namespace {

constexpr DWORD kKeyStateWaitMs = 5000;
constexpr DWORD kPressWaitMs = 500;
constexpr int kPressAttempts = 10;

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
        sent = XServerInput::Key(key, true) && sent;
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
        XServerInput::Key(*key, false);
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
