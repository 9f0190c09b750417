#pragma once
#include "framework/text/String.h"
#include "framework/windows/WindowArg.h"

#include <windows.h>

// A menu handle. The object owns a menu it loaded, created or was given through Attach and destroys it
// with itself; Detach gives it up. FromHandle and GetSubMenu return non-owning wrappers that live for the
// calling thread's life (a submenu belongs to its parent and goes with it).
class CMenu
{
public:
    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    virtual ~CMenu() { DestroyMenu(); }

    operator HMENU() const { return m_hMenu; }
    HMENU GetSafeHmenu() const { return m_hMenu; }
    BOOL Attach(HMENU menu);
    HMENU Detach();
    static CMenu* FromHandle(HMENU menu);

    // Every load is a fresh copy of the program's menu resource.
    BOOL LoadMenu(UINT id) { return Attach(::LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id))); }
    BOOL CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
    BOOL DestroyMenu();

    // nullptr when the item at that position opens no submenu.
    CMenu* GetSubMenu(int position) const { return FromHandle(::GetSubMenu(m_hMenu, position)); }
    int GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
    UINT GetMenuItemID(int position) const { return ::GetMenuItemID(m_hMenu, position); }
    BOOL GetMenuItemInfo(UINT item, LPMENUITEMINFO info, BOOL byPosition = FALSE) const
    {
        return ::GetMenuItemInfoW(m_hMenu, item, byPosition, info);
    }
    // The item's text (without a terminator count) and its length; 0 and "" when there is no such item.
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    int GetMenuString(UINT item, LPTSTR text, int maxCount, UINT flags) const
    {
        return ::GetMenuStringW(m_hMenu, item, text, maxCount, flags);
    }

    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, LPCTSTR text = nullptr)
    {
        return ::AppendMenuW(m_hMenu, flags, id, text);
    }
    BOOL ModifyMenu(UINT item, UINT flags, UINT_PTR newId = 0, LPCTSTR text = nullptr)
    {
        return ::ModifyMenuW(m_hMenu, item, flags, newId, text);
    }
    BOOL RemoveMenu(UINT item, UINT flags) { return ::RemoveMenu(m_hMenu, item, flags); }
    // The item's previous state (MF_ENABLED, MF_GRAYED, MF_DISABLED), or -1 when there is no such item.
    UINT EnableMenuItem(UINT item, UINT enable) { return ::EnableMenuItem(m_hMenu, item, enable); }
    // The default item is shown in bold and is the one a double click would choose.
    BOOL SetDefaultItem(UINT item, BOOL byPosition = FALSE) { return ::SetMenuDefaultItem(m_hMenu, item, byPosition); }
    UINT GetDefaultItem(UINT flags, BOOL byPosition = FALSE) const
    {
        return ::GetMenuDefaultItem(m_hMenu, byPosition, flags);
    }

    // Runs the popup at (x, y) in screen coordinates; the chosen command goes to owner as WM_COMMAND, or is
    // the result with TPM_RETURNCMD.
    BOOL TrackPopupMenu(UINT flags, int x, int y, WindowArg owner, LPCRECT ignored = nullptr) const
    {
        return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner, ignored);
    }

    HMENU m_hMenu = nullptr;
};
