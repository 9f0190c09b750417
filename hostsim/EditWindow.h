#pragma once
#include "hostsim/EventLog.h"
#include "hostsim/ImageView.h"
#include "hostsim/LevelsControl.h"
#include "hostsim/PalettePages.h"
#include "hostsim/RecipeFile.h"
#include "hostsim/UiKit.h"

#include <string>
#include <vector>

namespace sim {

// The host's edit window: its image view and, unless the palette floats, the docked palette with the
// brightness trackbar, style list, style-load button and levels control (page 1) and the level edits (page 2).
class EditWindow : public SimWindow
{
public:
    bool Open(const std::u16string& imagePath);
    void Close(std::string_view reason);
    void Retitle();
    void RebuildMenu();
    void ShowPage(int page);
    void SetModified(bool modified);

    // The host's adjustment state changed: show it everywhere (trackbars, lists, edits, levels, view).
    void OnAdjustmentsChanged();
    void OnLevelsDragged();
    bool SetTrackbar(int id, int position);
    bool SetDisabled(int id, bool disabled);
    // A loaded picture style joins every style list and becomes the selected style.
    void AddStyle(const PictureStyle& style);

    void Dump(Fields& out) const;
    const std::u16string& ImagePath() const { return m_imagePath; }
    const std::vector<PictureStyle>& LoadedStyles() const { return m_loadedStyles; }

    static constexpr const char16_t* kClass = u"ATL:00461908";
    static constexpr const char16_t* kViewClass = u"ATL:004625C0";

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;
    void OnDestroyed() override;

private:
    class Palette : public SimWindow
    {
    public:
        TabbedPages pages;

    protected:
        LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;
    };

    static LRESULT CALLBACK ControlProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    LRESULT OnControlMessage(HWND control, int id, UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
    LRESULT OnPageMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
    bool CreatePalette();
    void FillPage1(HWND page);
    void FillPage2(HWND page);
    void ApplyLevelEdits(const char* cause);
    void WriteLevelEdits();
    void StepStyle(HWND combo, int id, int direction);
    void LoadStyleClicked(HWND button, int x, int y);
    HWND PageItem(int page, int id) const;
    std::u16string BuildTitle() const;

    ImageView m_view;
    Palette m_palette;
    LevelsControl m_levels;
    HMENU m_menu = nullptr;
    std::u16string m_imagePath;
    bool m_modified = false;
    bool m_wasMinimised = false;
    std::vector<int> m_trackbarIds, m_comboIds;
    int m_loadButtonId = 0;
    std::vector<PictureStyle> m_loadedStyles; // kept for the whole run, like the host keeps them
};

} // namespace sim
