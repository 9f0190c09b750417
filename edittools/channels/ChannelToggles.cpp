#include "edittools/channels/ChannelToggles.h"

#include "hostlink/HostCommand.h"
#include "hostlink/HostCommandIds.h"
#include "hostlink/HostWindows.h"

#include <array>
#include <vector>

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

using Setter = void (ChannelToggles::*)();

// A colour channel's click: its state and setters, the other two channels, the setters that turn
// them off, in order, and the ones that turn channels on when it was shown alone already.
struct ColourChannelClick
{
    bool ChannelToggles::*state;
    Setter on, off;
    std::array<bool ChannelToggles::*, 2> others;
    std::vector<Setter> othersOff;
    std::vector<Setter> alsoOn;
};

using T = ChannelToggles;
// Red, green and blue.
const ColourChannelClick kColourClicks[] = {
    {
        &T::m_bRed,
        &T::SetRedOn,
        &T::SetRedOff,
        {&T::m_bGreen, &T::m_bBlue},
        {&T::SetGreenOff, &T::SetBlueOff},
        {&T::SetGreenOn, &T::SetBlueOn},
    },
    {
        &T::m_bGreen,
        &T::SetGreenOn,
        &T::SetGreenOff,
        {&T::m_bBlue, &T::m_bRed},
        {&T::SetRedOff, &T::SetBlueOff},
        {&T::SetBlueOn},
    },
    {
        &T::m_bBlue,
        &T::SetBlueOn,
        &T::SetBlueOff,
        {&T::m_bGreen, &T::m_bRed},
        {&T::SetRedOff, &T::SetGreenOff},
        {&T::SetGreenOn},
    },
};

void ClickColourChannel(ChannelToggles& toggles, bool modifierHeld, const ColourChannelClick& click)
{
    if (!modifierHeld) {
        (toggles.*(toggles.*click.state ? click.off : click.on))();
        return;
    }
    (toggles.*click.on)();
    const bool otherShown = toggles.*click.others[0] || toggles.*click.others[1];
    for (Setter setter : otherShown ? click.othersOff : click.alsoOn)
        (toggles.*setter)();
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
    ClickColourChannel(*this, modifierHeld, kColourClicks[0]);
}

void ChannelToggles::ClickGreen(bool modifierHeld)
{
    ClickColourChannel(*this, modifierHeld, kColourClicks[1]);
}

void ChannelToggles::ClickBlue(bool modifierHeld)
{
    ClickColourChannel(*this, modifierHeld, kColourClicks[2]);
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
