#pragma once
#include <windows.h>

#include <initializer_list>
#include <vector>

// Keys held down, as a user holds Ctrl or Alt, for as long as the object lives: on the X server's
// keyboard (XTest) and through Wine's own input (SendInput). Wine lets a key sent with SendInput alone
// go when a window of it takes the X server's focus and the X server's keyboard shows the key up; an
// XTest key alone reaches Wine only when the X server's focus is on one of its windows. The
// asynchronous key state shows them down once the constructor has returned, and up once the
// destructor has. Their key messages go to the focused window of the foreground window (and, from the
// X server, wherever its focus is): a test posts the keys it means to the window it means. Keys:
// VK_LCONTROL, VK_RCONTROL, VK_MENU, letters, digits, the arrows, F1 to F12 and the space bar.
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
