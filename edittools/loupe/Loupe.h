#pragma once
#include "framework/gdi/Gdi.h"
#include "framework/windows/Wnd.h"

// The loupe's state as ShowLoupe and DrawLoupe last handled it, and whether its grid is off the screen.
extern bool g_bLoupeShown;
extern bool g_bLoupeActive;
extern bool g_bLoupeErased;

// The loupe of the main window's overlay: switched by its check box, drawn beside the cursor.
struct LoupeState
{
    bool m_bLoupe = false;
    // From the cursor to the top-left corner of the grid's centre cell; each sign flips near the view's
    // edges.
    CPoint m_ptLoupeOffset;
    // The cursor, in overlay client coordinates, at the last drawing.
    CPoint m_ptLoupeLast;
};

// Acts once per change of state: switched on, the overlay's timer `followTimer` starts and the grid is
// drawn; switched off, the timer stops and the grid is erased.
void ShowLoupe(LoupeState& loupe, CWnd& overlay, UINT_PTR followTimer, bool state, CFont* font);
// Draws, moves or erases the grid on the overlay for the cursor's position, labelled in `font`.
void DrawLoupe(LoupeState& loupe, CWnd& overlay, CFont* font);
