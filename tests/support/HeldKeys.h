#pragma once
#include <windows.h>

#include <initializer_list>
#include <vector>

// Keys held down on the X server's keyboard (XTest), as a user holds Ctrl or Alt, for as long as the
// object lives. Wine takes them as it takes a real keyboard and the X server's view of the keys agrees
// with Wine's, so a change of focus does not let them go (keys sent with SendInput are let go then).
// The asynchronous key state shows them down once the constructor has returned, and up once the
// destructor has. Their own key messages go wherever the X server's focus is: a test posts the keys it
// means to the window it means. Keys: VK_LCONTROL, VK_RCONTROL, VK_MENU, letters, digits, the arrows,
// F1 to F12 and the space bar.
class HeldKeys
{
public:
    explicit HeldKeys(std::initializer_list<WORD> keys);
    explicit HeldKeys(const std::vector<WORD>& keys);
    ~HeldKeys();
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

    // False when the X server's keyboard could not be reached.
    bool Pressed() const { return m_pressed; }
    bool StillHeld() const;

private:
    std::vector<WORD> m_keys;
    bool m_pressed = false;
};
