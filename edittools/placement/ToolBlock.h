#pragma once
#include "framework/Framework.h"

#include <vector>

// A block of the main window's controls shown beside one host window as one piece: the controls keep
// the places the template gives them relative to each other, and move together.
class ToolBlock
{
public:
    // Takes the controls' template places, once. `controls` are laid out and shown by the block;
    // `passengers` are laid out with it but shown and hidden by their own function (the histogram
    // panel's buttons); `extra` (the area the panel paints) belongs to the block too.
    void RecordLayout(CWnd* overlay, const std::vector<int>& controls, const std::vector<int>& passengers,
                      const CRect& extra = CRect());
    bool IsRecorded() const { return m_recorded; }
    // The block's size as the template lays it out.
    CSize Size() const { return m_bounds.Size(); }
    // Where a rectangle of the template layout lies once the block is at its current place.
    CRect Placed(const CRect& templateRect) const;

    bool IsShown() const { return m_shown; }
    CPoint TopLeft() const { return m_topLeft; }
    // Moves the block's top-left corner to a point of the overlay's client area and shows its controls.
    void ShowAt(CWnd* overlay, CPoint topLeft);
    void Hide(CWnd* overlay);

private:
    struct Member
    {
        int id;
        bool passenger;
        CRect layout;
    };
    std::vector<Member> m_members;
    CRect m_bounds;
    bool m_recorded = false;
    bool m_shown = false;
    CPoint m_topLeft;
};
