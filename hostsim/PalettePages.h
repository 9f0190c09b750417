#pragma once
#include "hostsim/UiKit.h"

#include <array>
#include <functional>

namespace sim {

// One "#32770" page of a palette; the palette decides what it holds and handles what it sends.
class PalettePage : public SimWindow
{
public:
    using Handler = std::function<LRESULT(UINT, WPARAM, LPARAM, bool&)>;
    bool Create(HWND palette, RECT rect, bool visible, Handler handler);

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

private:
    Handler m_handler;
};

// A tab control and three pages, created in that order so that the pages follow the tab control in
// z-order and keep their order. Switching pages only shows and hides them: the program finds pages by
// z-order and reads their visibility back.
class TabbedPages
{
public:
    bool Create(HWND palette, int width, int height, PalettePage::Handler handler);
    void Show(int page); // 1..3
    int Shown() const { return m_shown; }
    HWND Page(int page) const { return m_pages[size_t(page - 1)].Hwnd(); }
    HWND Tabs() const { return m_tabs; }
    // TCN_SELCHANGE from the tab control.
    void OnSelectionChanged();

    static constexpr int kTabsId = 100;
    static constexpr int kTabsHeight = 26;

private:
    HWND m_tabs = nullptr;
    std::array<PalettePage, 3> m_pages;
    int m_shown = 1;
};

} // namespace sim
