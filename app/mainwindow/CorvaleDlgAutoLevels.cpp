#include "app/mainwindow/CorvaleDlg.h"

#include "edittools/levels/AutomaticSearches.h"
#include "edittools/levels/SearchMessages.h"

// A search that gave up says so in the main window's text, and the panel shows where the host's
// levels were left.
void CCorvaleDlg::EndSearch(SearchStop stop)
{
    if (const TCHAR* text = SearchStopText(stop, g_bFrench)) {
        SetWindowText(m_strCaptionPrefix + text);
        ReadHostLevels(FindHostEditPalette().palette);
        m_histogram.Update(this);
    }
}

SearchSurface CCorvaleDlg::SearchSurfaceOfPanel()
{
    return {*this, m_histogram, m_font, m_channels};
}

void CCorvaleDlg::OnBnClickedBestWhitePoint()
{
    if (const std::optional<SearchStop> stop = RunPointSearch(SearchSurfaceOfPanel(), true))
        EndSearch(*stop);
}

void CCorvaleDlg::OnBnClickedBestBlackPoint()
{
    if (const std::optional<SearchStop> stop = RunPointSearch(SearchSurfaceOfPanel(), false))
        EndSearch(*stop);
}

void CCorvaleDlg::OnBnClickedSavingBlacks()
{
    m_focus.m_nFocusMode = FOCUS_SAVING_BLACKS;
    const SearchStop stop = RunSavingBlacks(SearchSurfaceOfPanel());
    OnRefresh();
    EndSearch(stop);
}
