#pragma once
#include "framework/controls/Button.h"

// The histogram panel's toggles beside the panel: the channels it draws, the host's two clipping
// alerts, the statistics and "X". Each state and the check of its box stay equal: a setter changes the
// state and then the box, which overrides the box's own toggling by the click.
struct ChannelToggles
{
    bool m_bRgb = true;
    bool m_bRed = true, m_bGreen = true, m_bBlue = true, m_bLuminance = false;
    bool m_bO = false, m_bU = false;
    bool m_bShowStats = false;
    bool m_bXToggle = false;
    CButton m_chkRed, m_chkGreen, m_chkBlue, m_chkLuminance, m_chkO, m_chkU, m_chkRgb, m_chkStats, m_chkX;

    void SetRedOn();
    void SetRedOff();
    void SetGreenOn();
    void SetGreenOff();
    void SetBlueOn();
    void SetBlueOff();
    void SetLuminanceOn();
    void SetLuminanceOff();
    void SetOOn();
    void SetOOff();
    void SetUOn();
    void SetUOff();

    // "R", "G" and "B": a plain click toggles the channel; with a modifier held it is shown alone, or,
    // when it was alone already, with the channels that follow it (for "R" both others, else the pair
    // of green and blue).
    void ClickRed(bool modifierHeld);
    void ClickGreen(bool modifierHeld);
    void ClickBlue(bool modifierHeld);
    void ToggleLuminance();
    void ToggleStats();
    void ToggleX();
    // "O" and "U" also ask the host's edit window, when there is one, to toggle its alert.
    void ToggleO();
    void ToggleU();
};

// Shift, Ctrl or Alt down as the handler runs.
bool ModifierHeld();
