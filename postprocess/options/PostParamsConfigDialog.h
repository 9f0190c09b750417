#pragma once
#include "framework/Framework.h"
#include "postprocess/options/PostParams.h"

#include <initializer_list>

// Set while the user drags the options dialog; from then on it no longer follows the host's batch
// dialog. Cleared when the dialog is destroyed, so every opening snaps again.
extern bool g_bOptionsMovedByUser;
// The colour picker's custom colours, shared by the six colour buttons for the life of the process.
extern COLORREF g_customColors[16];

// The options dialog: edits a working copy of the finishing settings (template 219).
class CPostParamsConfigDialog : public CDialog
{
    DECLARE_DYNAMIC(CPostParamsConfigDialog)

public:
    explicit CPostParamsConfigDialog(const PostParams& settings, CWnd* parent = nullptr);
    ~CPostParamsConfigDialog() override;

    // The working copy as a record; the two texts are cut to what the record holds for the steps.
    void CopyTo(PostParams& settings) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnMove(int x, int y);
    void OnMoving(UINT side, LPRECT rect);
    void OnDestroy();
    void OnDrawItem(int controlId, LPDRAWITEMSTRUCT item);
    void OnHScroll(UINT code, UINT position, CScrollBar* scrollBar);

    template <int Group>
    void OnBnClickedGroupEnable();
    template <int Angle>
    void OnBnClickedAngle();
    template <int Picker>
    void OnBnClickedColor();
    template <int Picker>
    void OnBnClickedFont();
    void OnBnClickedBrowseWatermark();
    void OnBnClickedSameSize();
    void OnBnClickedKeepRatio();
    void OnBnClickedResizeUnit();
    void OnCbnSelchangeDateFormat();
    template <int EditId>
    void OnEnChangeCapped();
    template <int EditId>
    void OnEnChangeMargin();
    void OnEnChangeResizeWidth();
    void OnEnChangeResizeHeight();

    DECLARE_MESSAGE_MAP()

private:
    void TranslateToFrench();
    void ApplyGroupRule(int group);
    void UpdatePlacementRadios();
    void UpdateTrackbarLabels();
    void UpdateAngleLabel(int angle);
    void UpdateDateSample();
    void FillLists();
    void LimitSpins(std::initializer_list<int> spinIds);
    void LimitTrackbars(std::initializer_list<int> trackbarIds);
    void CapAt999(int editId);
    void CopyMarginToOthers(int editId);
    void ApplyResizePartnerRule(int changedId, int partnerId);

    HWND Item(int controlId) const { return ::GetDlgItem(m_hWnd, controlId); }
    CString TextOf(int controlId) const;
    void SetText(int controlId, LPCTSTR text);
    bool IsChecked(int controlId) const;
    int TrackbarPosition(int controlId) const;

    // The working copy. The two texts have no length limit while the dialog is open; the fonts are
    // the records the system font dialog writes into.
    PostParams m_params;
    CString m_legendString;
    CString m_watermarkFilename;
    LOGFONT m_dateFont;
    LOGFONT m_legendFont;
    // Upper limit of the resize width and height: 100 in per cent, 9999 in pixels.
    int m_nResizeMax;
};
