#include "edittools/channels/ChannelToggles.h"

#include "hostlink/HostCommand.h"
#include "hostlink/HostEditCommands.h"
#include "hostlink/HostWindows.h"

namespace {

void SetToggle(bool& state, CButton& box, bool on)
{
    state = on;
    box.SetCheck(on ? BST_CHECKED : BST_UNCHECKED);
    box.Invalidate(TRUE);
}

void SendToEditWindow(WORD command)
{
    DeliverHostCommand(FindHostEditWindow(), AcceleratorCommand(command), Delivery::Sent);
}

} // namespace

bool ModifierHeld()
{
    for (int key : {VK_SHIFT, VK_CONTROL, VK_MENU})
        if (GetAsyncKeyState(key) & 0x8000)
            return true;
    return false;
}

void ChannelToggles::SetRedOn()
{
    SetToggle(m_bRed, m_chkRed, true);
}
void ChannelToggles::SetRedOff()
{
    SetToggle(m_bRed, m_chkRed, false);
}
void ChannelToggles::SetGreenOn()
{
    SetToggle(m_bGreen, m_chkGreen, true);
}
void ChannelToggles::SetGreenOff()
{
    SetToggle(m_bGreen, m_chkGreen, false);
}
void ChannelToggles::SetBlueOn()
{
    SetToggle(m_bBlue, m_chkBlue, true);
}
void ChannelToggles::SetBlueOff()
{
    SetToggle(m_bBlue, m_chkBlue, false);
}
void ChannelToggles::SetLuminanceOn()
{
    SetToggle(m_bLuminance, m_chkLuminance, true);
}
void ChannelToggles::SetLuminanceOff()
{
    SetToggle(m_bLuminance, m_chkLuminance, false);
}
void ChannelToggles::SetOOn()
{
    SetToggle(m_bO, m_chkO, true);
}
void ChannelToggles::SetOOff()
{
    SetToggle(m_bO, m_chkO, false);
}
void ChannelToggles::SetUOn()
{
    SetToggle(m_bU, m_chkU, true);
}
void ChannelToggles::SetUOff()
{
    SetToggle(m_bU, m_chkU, false);
}

void ChannelToggles::ClickRed(bool modifierHeld)
{
    if (!modifierHeld)
        m_bRed ? SetRedOff() : SetRedOn();
    else if (m_bGreen || m_bBlue) {
        SetRedOn();
        SetGreenOff();
        SetBlueOff();
    } else {
        SetRedOn();
        SetGreenOn();
        SetBlueOn();
    }
}

void ChannelToggles::ClickGreen(bool modifierHeld)
{
    if (!modifierHeld)
        m_bGreen ? SetGreenOff() : SetGreenOn();
    else if (m_bBlue || m_bRed) {
        SetGreenOn();
        SetRedOff();
        SetBlueOff();
    } else {
        SetGreenOn();
        SetBlueOn();
    }
}

void ChannelToggles::ClickBlue(bool modifierHeld)
{
    if (!modifierHeld)
        m_bBlue ? SetBlueOff() : SetBlueOn();
    else if (m_bGreen || m_bRed) {
        SetBlueOn();
        SetRedOff();
        SetGreenOff();
    } else {
        SetBlueOn();
        SetGreenOn();
    }
}

void ChannelToggles::ToggleLuminance()
{
    m_bLuminance ? SetLuminanceOff() : SetLuminanceOn();
}

void ChannelToggles::ToggleStats()
{
    SetToggle(m_bShowStats, m_chkStats, !m_bShowStats);
}

void ChannelToggles::ToggleX()
{
    SetToggle(m_bXToggle, m_chkX, !m_bXToggle);
}

void ChannelToggles::ToggleO()
{
    m_bO ? SetOOff() : SetOOn();
    SendToEditWindow(kHostCommandHighlightAlert);
}

void ChannelToggles::ToggleU()
{
    m_bU ? SetUOff() : SetUOn();
    SendToEditWindow(kHostCommandShadowAlert);
}
