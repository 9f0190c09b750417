#include "postprocess/options/PostParamsConfigDialog.h"

#include "framework/CommonDialogs.h"
#include "hostlink/HostWindows.h"
#include "settings/Language.h"
#include "postprocess/options/PostParamsConfigCaptions.h"
#include "resources/OptionsResource.h"

#include <commctrl.h>

#include <algorithm>
#include <climits>
#include <span>

bool g_bOptionsMovedByUser = false;
COLORREF g_customColors[16] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                               0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};

namespace {
// The controls each enabling check box switches on and off with it.
constexpr int kBorderControls[] = {1115, 1147, 1167, 1070, 1208};
constexpr int kShadowControls[] = {1144, 1149, 1165, 1071, 1148, 1150, 1217, 1218, 1219, 1220,
                                   1151, 1152, 1153, 1154, 1155, 1156, 1157, 1158};
constexpr int kCanevasControls[] = {1116, 1163, 1074, 1075, 1072, 1073, 1161, 1162, 1159, 1160};
constexpr int kFrameControls[] = {1122, 1169, 1164, 1166, 1078, 1076, 1077, 1222, 1223, 1224};
constexpr int kDateControls[] = {1136, 1135, 1068, 1226, 1139, 1138, 1211, 1212, 1213, 1214, 1227, 1126, 1127,
                                 1128, 1129, 1130, 1131, 1132, 1133, 1134, 1236, 1080, 1234};
constexpr int kLegendControls[] = {1179, 1178, 1187, 1182, 1181, 1206, 1207, 1209, 1210, 1231, 1146, 1170,
                                   1171, 1172, 1173, 1174, 1175, 1176, 1177, 1237, 1079, 1233};
constexpr int kWatermarkControls[] = {1189, 1188, 1200, 1199, 1201, 1202, 1203, 1204, 1225, 1190, 1191, 1192,
                                      1193, 1194, 1195, 1196, 1197, 1198, 1238, 1081, 1235, 1240, 1239};
constexpr int kResizeControls[] = {1228, 1221, 1184, 1215, 1186, 1229, 1185, 1216, 1230, 1183};

struct GroupRule {
    int checkBox;
    std::span<const int> controls;
};
enum Group { kBorder, kShadow, kCanevas, kFrame, kDate, kLegend, kWatermark, kResize };
constexpr GroupRule kGroupRules[] = {
    {IDC_BORDER_ENABLE, kBorderControls},   {IDC_SHADOW_ENABLE, kShadowControls},
    {IDC_CANEVAS_ENABLE, kCanevasControls}, {IDC_FRAME_ENABLE, kFrameControls},
    {IDC_DATE_ENABLE, kDateControls},       {IDC_LEGEND_ENABLE, kLegendControls},
    {IDC_WATERMARK_ENABLE, kWatermarkControls}, {IDC_RESIZE_ENABLE, kResizeControls},
};

// Where a text or mark goes: on the photo or on the canvas, per group that has the choice.
struct Placement {
    int groupCheckBox;
    int onPhoto;
    int onCanvas;
};
constexpr Placement kPlacements[] = {
    {IDC_DATE_ENABLE, IDC_DATE_ON_PHOTO, IDC_DATE_ON_CANVAS},
    {IDC_LEGEND_ENABLE, IDC_LEGEND_ON_PHOTO, IDC_LEGEND_ON_CANVAS},
    {IDC_WATERMARK_ENABLE, IDC_WATERMARK_ON_PHOTO, IDC_WATERMARK_ON_CANVAS},
};

using ColorField = decltype(PostParams::BorderColor) PostParams::*;
struct ColorPicker {
    int button;
    int swatch;
    ColorField field;
};
constexpr ColorPicker kColorPickers[] = {
    {IDC_BORDER_COLOR, IDC_BORDER_SWATCH, &PostParams::BorderColor},
    {IDC_SHADOW_COLOR, IDC_SHADOW_SWATCH, &PostParams::ShadowColor},
    {IDC_CANEVAS_COLOR, IDC_CANEVAS_SWATCH, &PostParams::CanevasColor},
    {IDC_FRAME_COLOR, IDC_FRAME_SWATCH, &PostParams::FrameColor},
    {IDC_DATE_COLOR, IDC_DATE_SWATCH, &PostParams::DateColor},
    {IDC_LEGEND_COLOR, IDC_LEGEND_SWATCH, &PostParams::LegendColor},
};

constexpr int kMarginEdits[] = {IDC_CANEVAS_LEFT, IDC_CANEVAS_RIGHT, IDC_CANEVAS_TOP, IDC_CANEVAS_BOTTOM};
constexpr int kNumberCap = kPerMilleMax;
constexpr int kTrackbarTop = kTenthsMax;
// The record keeps the two texts for the steps within this many characters.
constexpr int kRecordTextLimit = 253;

constexpr const TCHAR* kAngleLabels[] = {
    TEXT("Angle (0°)"),    TEXT("Angle (45°)"),   TEXT("Angle (90°)"),  TEXT("Angle (135°)"),
    TEXT("Angle (180°)"),  TEXT("Angle (-135°)"), TEXT("Angle (-90°)"), TEXT("Angle (-45°)"),
};
constexpr const TCHAR* kDateFormats[] = {
    TEXT("DD/MM/YYYY"), TEXT("DD-MM-YYYY"), TEXT("DD/MM/YY  "), TEXT("DD-MM-YY  "),
    TEXT("MM/DD/YYYY"), TEXT("MM-DD-YYYY"), TEXT("MM/DD/YY  "), TEXT("MM-DD-YY  "),
};
constexpr const TCHAR* kDateSamples[] = {
    TEXT("31/12/1999"), TEXT("31-12-1999"), TEXT("31/12/99"), TEXT("31-12-99"),
    TEXT("12/31/1999"), TEXT("12-31-1999"), TEXT("12/31/99"), TEXT("12-31-99"),
};
constexpr const TCHAR* kResizeMethods[] = {
    TEXT("Point"),     TEXT("Box"),    TEXT("Triangle"), TEXT("Hermite"), TEXT("Hanning"),
    TEXT("Hamming"),   TEXT("Blackman"), TEXT("Gaussian"), TEXT("Quadratic"), TEXT("Cubic"),
    TEXT("Catrom"),    TEXT("Mitchell"), TEXT("Lanczos"), TEXT("Bessel"),  TEXT("Sinc"),
};
constexpr TCHAR kWatermarkFilter[] =
    TEXT("Image Files (*.gif; *.jpg; *.jpeg; *.tif; *.tiff; *.png)|*.gif; *.jpg; *.jpeg; *.tif; *.tiff; *.png||");

// The decimal number an edit's text starts with, as the number caps read it: blanks, a sign, digits;
// 0 when there are none; saturated rather than wrapped.
int LeadingInteger(const CString& text)
{
    LPCTSTR p = text;
    while (*p == ' ' || *p == '\t')
        ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        value = std::min<long long>(value * 10 + (*p - '0'), static_cast<long long>(INT_MAX) + 1);
    value = negative ? -value : value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

CString Decimal(int value)
{
    CString text;
    text.Format(TEXT("%d"), value);
    return text;
}
}

IMPLEMENT_DYNAMIC(CPostParamsConfigDialog, CDialog)

BEGIN_MESSAGE_MAP(CPostParamsConfigDialog, CDialog)
    ON_WM_MOVE()
    ON_WM_MOVING()
    ON_WM_DESTROY()
    ON_WM_DRAWITEM()
    ON_WM_HSCROLL()
    ON_BN_CLICKED(IDC_BORDER_ENABLE, &CPostParamsConfigDialog::OnBnClickedGroupEnable<kBorder>)
    ON_BN_CLICKED(IDC_SHADOW_ENABLE, &CPostParamsConfigDialog::OnBnClickedGroupEnable<kShadow>)
    ON_BN_CLICKED(IDC_CANEVAS_ENABLE, &CPostParamsConfigDialog::OnBnClickedGroupEnable<kCanevas>)
    ON_BN_CLICKED(IDC_FRAME_ENABLE, &CPostParamsConfigDialog::OnBnClickedGroupEnable<kFrame>)
    ON_BN_CLICKED(IDC_WATERMARK_ENABLE, &CPostParamsConfigDialog::OnBnClickedGroupEnable<kWatermark>)
    ON_BN_CLICKED(IDC_DATE_ENABLE, &CPostParamsConfigDialog::OnBnClickedGroupEnable<kDate>)
    ON_BN_CLICKED(IDC_LEGEND_ENABLE, &CPostParamsConfigDialog::OnBnClickedGroupEnable<kLegend>)
    ON_BN_CLICKED(IDC_RESIZE_ENABLE, &CPostParamsConfigDialog::OnBnClickedGroupEnable<kResize>)
    ON_BN_CLICKED(1151, &CPostParamsConfigDialog::OnBnClickedAngle<0>)
    ON_BN_CLICKED(1152, &CPostParamsConfigDialog::OnBnClickedAngle<1>)
    ON_BN_CLICKED(1153, &CPostParamsConfigDialog::OnBnClickedAngle<2>)
    ON_BN_CLICKED(1154, &CPostParamsConfigDialog::OnBnClickedAngle<3>)
    ON_BN_CLICKED(1155, &CPostParamsConfigDialog::OnBnClickedAngle<4>)
    ON_BN_CLICKED(1156, &CPostParamsConfigDialog::OnBnClickedAngle<5>)
    ON_BN_CLICKED(1157, &CPostParamsConfigDialog::OnBnClickedAngle<6>)
    ON_BN_CLICKED(1158, &CPostParamsConfigDialog::OnBnClickedAngle<7>)
    ON_BN_CLICKED(IDC_BORDER_COLOR, &CPostParamsConfigDialog::OnBnClickedColor<0>)
    ON_BN_CLICKED(IDC_SHADOW_COLOR, &CPostParamsConfigDialog::OnBnClickedColor<1>)
    ON_BN_CLICKED(IDC_CANEVAS_COLOR, &CPostParamsConfigDialog::OnBnClickedColor<2>)
    ON_BN_CLICKED(IDC_FRAME_COLOR, &CPostParamsConfigDialog::OnBnClickedColor<3>)
    ON_BN_CLICKED(IDC_DATE_COLOR, &CPostParamsConfigDialog::OnBnClickedColor<4>)
    ON_BN_CLICKED(IDC_LEGEND_COLOR, &CPostParamsConfigDialog::OnBnClickedColor<5>)
    ON_BN_CLICKED(IDC_DATE_FONT, &CPostParamsConfigDialog::OnBnClickedFont<0>)
    ON_BN_CLICKED(IDC_LEGEND_FONT, &CPostParamsConfigDialog::OnBnClickedFont<1>)
    ON_BN_CLICKED(IDC_WATERMARK_BROWSE, &CPostParamsConfigDialog::OnBnClickedBrowseWatermark)
    ON_BN_CLICKED(IDC_CANEVAS_SAME_SIZE, &CPostParamsConfigDialog::OnBnClickedSameSize)
    ON_BN_CLICKED(IDC_RESIZE_KEEP_RATIO, &CPostParamsConfigDialog::OnBnClickedKeepRatio)
    ON_BN_CLICKED(IDC_RESIZE_UNIT, &CPostParamsConfigDialog::OnBnClickedResizeUnit)
    ON_CBN_SELCHANGE(IDC_DATE_FORMAT, &CPostParamsConfigDialog::OnCbnSelchangeDateFormat)
    ON_EN_CHANGE(1070, &CPostParamsConfigDialog::OnEnChangeCapped<1070>)
    ON_EN_CHANGE(1071, &CPostParamsConfigDialog::OnEnChangeCapped<1071>)
    ON_EN_CHANGE(1076, &CPostParamsConfigDialog::OnEnChangeCapped<1076>)
    ON_EN_CHANGE(1077, &CPostParamsConfigDialog::OnEnChangeCapped<1077>)
    ON_EN_CHANGE(1078, &CPostParamsConfigDialog::OnEnChangeCapped<1078>)
    ON_EN_CHANGE(1079, &CPostParamsConfigDialog::OnEnChangeCapped<1079>)
    ON_EN_CHANGE(1080, &CPostParamsConfigDialog::OnEnChangeCapped<1080>)
    ON_EN_CHANGE(1081, &CPostParamsConfigDialog::OnEnChangeCapped<1081>)
    ON_EN_CHANGE(IDC_CANEVAS_TOP, &CPostParamsConfigDialog::OnEnChangeMargin<IDC_CANEVAS_TOP>)
    ON_EN_CHANGE(IDC_CANEVAS_BOTTOM, &CPostParamsConfigDialog::OnEnChangeMargin<IDC_CANEVAS_BOTTOM>)
    ON_EN_CHANGE(IDC_CANEVAS_LEFT, &CPostParamsConfigDialog::OnEnChangeMargin<IDC_CANEVAS_LEFT>)
    ON_EN_CHANGE(IDC_CANEVAS_RIGHT, &CPostParamsConfigDialog::OnEnChangeMargin<IDC_CANEVAS_RIGHT>)
    ON_EN_CHANGE(IDC_RESIZE_WIDTH, &CPostParamsConfigDialog::OnEnChangeResizeWidth)
    ON_EN_CHANGE(IDC_RESIZE_HEIGHT, &CPostParamsConfigDialog::OnEnChangeResizeHeight)
END_MESSAGE_MAP()

CPostParamsConfigDialog::CPostParamsConfigDialog(const PostParams& settings, CWnd* parent)
    : CDialog(IDD_POSTPARAMS_CONFIG, parent), m_params(settings),
      m_legendString(PostParams::GetText(settings.LegendString).c_str()),
      m_watermarkFilename(PostParams::GetText(settings.WatermarkFilename).c_str()),
      m_dateFont(ToLogFontW(settings.DateFont)), m_legendFont(ToLogFontW(settings.LegendFont)),
      m_nResizeMax(settings.ResizeUnit ? kResizePercentMax : kResizePixelsMax)
{
}

CPostParamsConfigDialog::~CPostParamsConfigDialog() = default;

void CPostParamsConfigDialog::CopyTo(PostParams& settings) const
{
    settings = m_params;
    PostParams::SetText(settings.LegendString, static_cast<LPCTSTR>(m_legendString.Left(kRecordTextLimit)));
    PostParams::SetText(settings.WatermarkFilename, static_cast<LPCTSTR>(m_watermarkFilename.Left(kRecordTextLimit)));
    settings.DateFont = ToLogFontA(m_dateFont);
    settings.LegendFont = ToLogFontA(m_legendFont);
}

void CPostParamsConfigDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    PostParams& p = m_params;
    DDX_Check(pDX, IDC_BORDER_ENABLE, p.BorderEnable);
    DDX_Check(pDX, IDC_CANEVAS_ENABLE, p.CanevasEnable);
    DDX_Check(pDX, IDC_FRAME_ENABLE, p.FrameEnable);
    DDX_Check(pDX, IDC_WATERMARK_ENABLE, p.WatermarkEnable);
    DDX_Check(pDX, IDC_DATE_ENABLE, p.DateEnable);
    DDX_Check(pDX, IDC_LEGEND_ENABLE, p.LegendEnable);
    DDX_Radio(pDX, IDC_DATE_POSITION_FIRST, p.DatePosition);
    DDX_Check(pDX, IDC_BORDER_RELATIVE, p.BorderRelative);
    DDX_Check(pDX, IDC_SHADOW_ENABLE, p.ShadowEnable);
    DDX_Check(pDX, IDC_RESIZE_ENABLE, p.ResizeEnable);
    DDX_Text(pDX, IDC_BORDER_THICKNESS, p.BorderThickness);
    DDX_Slider(pDX, IDC_SHADOW_TRANSPARENCY, p.ShadowTransparency);
    DDV_MinMaxInt(pDX, p.ShadowTransparency, 0, kTrackbarTop);
    DDX_Slider(pDX, IDC_SHADOW_BLUR, p.ShadowBlur);
    DDV_MinMaxInt(pDX, p.ShadowBlur, 0, kTrackbarTop);
    DDX_Text(pDX, IDC_SHADOW_DISTANCE, p.ShadowDistance);
    DDX_Radio(pDX, IDC_SHADOW_ANGLE_FIRST, p.ShadowAngle);
    DDX_Check(pDX, IDC_SHADOW_RELATIVE, p.ShadowRelative);
    DDX_Text(pDX, IDC_FRAME_SIZE, p.FrameSize);
    DDX_Text(pDX, IDC_FRAME_INNER, p.FrameInnerSize);
    DDX_Text(pDX, IDC_FRAME_OUTER, p.FrameOuterSize);
    DDX_CBIndex(pDX, IDC_DATE_FORMAT, p.DateFormat);
    DDX_Radio(pDX, IDC_DATE_ON_PHOTO, p.DateOnPicture);
    DDX_Radio(pDX, IDC_DATE_ORIENT_0, p.DateOrientation);
    DDX_Text(pDX, IDC_LEGEND_TEXT, m_legendString);
    DDX_Radio(pDX, IDC_LEGEND_ON_PHOTO, p.LegendOnPicture);
    DDX_Radio(pDX, IDC_LEGEND_ORIENT_0, p.LegendOrientation);
    DDX_Radio(pDX, IDC_LEGEND_POSITION_FIRST, p.LegendPosition);
    DDX_Text(pDX, IDC_DATE_SHIFT, p.DateShift);
    DDX_Text(pDX, IDC_LEGEND_SHIFT, p.LegendShift);
    DDX_Text(pDX, IDC_WATERMARK_SHIFT, p.WatermarkShift);
    DDX_Text(pDX, IDC_WATERMARK_FILE, m_watermarkFilename);
    DDX_Radio(pDX, IDC_WATERMARK_ON_PHOTO, p.WatermarkOnPicture);
    DDX_Radio(pDX, IDC_WATERMARK_ORIENT_0, p.WatermarkOrientation);
    DDX_Radio(pDX, IDC_WATERMARK_POSITION_FIRST, p.WatermarkPosition);
    DDX_Check(pDX, IDC_CANEVAS_SAME_SIZE, p.CanevasSameSize);
    DDX_Text(pDX, IDC_CANEVAS_LEFT, p.CanevasLeft);
    DDX_Text(pDX, IDC_CANEVAS_RIGHT, p.CanevasRight);
    DDX_Text(pDX, IDC_CANEVAS_TOP, p.CanevasTop);
    DDX_Text(pDX, IDC_CANEVAS_BOTTOM, p.CanevasBottom);
    DDX_CBIndex(pDX, IDC_RESIZE_METHOD, p.ResizeMethod);
    DDX_Check(pDX, IDC_RESIZE_FIRST, p.ResizeFirst);
    DDX_Text(pDX, IDC_RESIZE_WIDTH, p.ResizeWidth);
    DDX_Text(pDX, IDC_RESIZE_HEIGHT, p.ResizeHeight);
    DDX_Check(pDX, IDC_RESIZE_KEEP_RATIO, p.ResizeKeepRatio);
    DDX_Check(pDX, IDC_RESIZE_UNIT, p.ResizeUnit);
    DDX_Slider(pDX, IDC_RESIZE_SHARPENING, p.ResizeSharpeningLevel);
    DDV_MinMaxInt(pDX, p.ResizeSharpeningLevel, 0, kTrackbarTop);
    DDX_Slider(pDX, IDC_WATERMARK_SIZE, p.WatermarkSize);
    DDV_MinMaxInt(pDX, p.WatermarkSize, 0, kTrackbarTop);
}

BOOL CPostParamsConfigDialog::OnInitDialog()
{
    // The lists must hold their items before the first exchange selects one.
    FillLists();
    CDialog::OnInitDialog();
    if (g_bFrench)
        TranslateToFrench();

    LimitSpins({IDC_BORDER_THICKNESS_SPIN});
    ApplyGroupRule(kBorder);

    LimitSpins({IDC_SHADOW_DISTANCE_SPIN});
    LimitTrackbars({IDC_SHADOW_TRANSPARENCY, IDC_SHADOW_BLUR});
    ApplyGroupRule(kShadow);
    UpdateTransparencyLabel();
    UpdateBlurLabel();
    UpdateAngleLabel(m_params.ShadowAngle);

    LimitSpins({IDC_CANEVAS_LEFT_SPIN, IDC_CANEVAS_RIGHT_SPIN, IDC_CANEVAS_TOP_SPIN, IDC_CANEVAS_BOTTOM_SPIN});
    LimitTrackbars({IDC_WATERMARK_SIZE});
    ApplyGroupRule(kCanevas);
    UpdateWatermarkSizeLabel();

    LimitSpins({IDC_FRAME_SIZE_SPIN, IDC_FRAME_INNER_SPIN, IDC_FRAME_OUTER_SPIN});
    ApplyGroupRule(kFrame);

    LimitSpins({IDC_DATE_SHIFT_SPIN});
    UpdateDateSample();
    ApplyGroupRule(kDate);

    LimitSpins({IDC_LEGEND_SHIFT_SPIN});
    ApplyGroupRule(kLegend);

    LimitSpins({IDC_WATERMARK_SHIFT_SPIN});
    ApplyGroupRule(kWatermark);

    LimitTrackbars({IDC_RESIZE_SHARPENING});
    ApplyGroupRule(kResize);
    UpdateSharpeningLabel();

    OnBnClickedResizeUnit();
    UpdatePlacementRadios();
    return TRUE;
}

void CPostParamsConfigDialog::FillLists()
{
    for (const TCHAR* item : kDateFormats)
        ::SendDlgItemMessage(m_hWnd, IDC_DATE_FORMAT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    for (const TCHAR* item : kResizeMethods)
        ::SendDlgItemMessage(m_hWnd, IDC_RESIZE_METHOD, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
}

void CPostParamsConfigDialog::LimitSpins(std::initializer_list<int> spinIds)
{
    for (int id : spinIds)
        ::SendDlgItemMessage(m_hWnd, id, UDM_SETRANGE32, 0, kNumberCap);
}

// The trackbars got their positions from the exchange while their range was still the default.
void CPostParamsConfigDialog::LimitTrackbars(std::initializer_list<int> trackbarIds)
{
    for (int id : trackbarIds)
        ::SendDlgItemMessage(m_hWnd, id, TBM_SETRANGE, TRUE, MAKELPARAM(0, kTrackbarTop));
}

void CPostParamsConfigDialog::TranslateToFrench()
{
    for (const DialogCaption& caption : PostParamsConfigFrenchCaptions())
        SetText(caption.controlId, caption.text);
}

// Snapping: the dialog sits 30 pixels right of and below the host batch dialog's corner until the
// user drags it. It also runs for the move the dialog receives while it is being created.
void CPostParamsConfigDialog::OnMove(int, int)
{
    Default();
    if (g_bOptionsMovedByUser)
        return;
    const BatchDialogLookup host = FindHostBatchDialog();
    if (!host.found)
        return;
    RECT hostRect, ownRect;
    ::GetWindowRect(host.dialog, &hostRect);
    GetWindowRect(&ownRect);
    const int x = hostRect.left + 30;
    const int y = hostRect.top + 30;
    // Moving raises this handler again; the second time there is nothing left to do.
    if (ownRect.left == x && ownRect.top == y)
        return;
    MoveWindow(x, y, ownRect.right - ownRect.left, ownRect.bottom - ownRect.top, TRUE);
    Invalidate();
}

void CPostParamsConfigDialog::OnMoving(UINT, LPRECT)
{
    Default();
    g_bOptionsMovedByUser = true;
}

void CPostParamsConfigDialog::OnDestroy()
{
    Default();
    g_bOptionsMovedByUser = false;
}

void CPostParamsConfigDialog::OnDrawItem(int controlId, LPDRAWITEMSTRUCT item)
{
    const auto picker = std::ranges::find(kColorPickers, controlId, &ColorPicker::swatch);
    if (picker == std::end(kColorPickers)) {
        Default();
        return;
    }
    CDC::FromHandle(item->hDC)->FillSolidRect(&item->rcItem, static_cast<COLORREF>(m_params.*picker->field));
}

void CPostParamsConfigDialog::OnHScroll(UINT, UINT, CScrollBar*)
{
    UpdateTransparencyLabel();
    UpdateBlurLabel();
    UpdateSharpeningLabel();
    UpdateWatermarkSizeLabel();
    Default();
}

template <int Group> void CPostParamsConfigDialog::OnBnClickedGroupEnable()
{
    ApplyGroupRule(Group);
}

void CPostParamsConfigDialog::ApplyGroupRule(int group)
{
    const GroupRule& rule = kGroupRules[group];
    if (!Item(rule.checkBox))
        return;
    const bool enabled = IsChecked(rule.checkBox);
    for (int id : rule.controls)
        ::EnableWindow(Item(id), enabled);
    if (group == kCanevas)
        UpdatePlacementRadios();
}

void CPostParamsConfigDialog::UpdatePlacementRadios()
{
    if (!Item(IDC_CANEVAS_ENABLE))
        return;
    const bool canvas = IsChecked(IDC_CANEVAS_ENABLE);
    for (const Placement& placement : kPlacements) {
        if (canvas) {
            if (IsChecked(placement.groupCheckBox))
                ::EnableWindow(Item(placement.onCanvas), TRUE);
            continue;
        }
        ::EnableWindow(Item(placement.onCanvas), FALSE);
        ::CheckDlgButton(m_hWnd, placement.onCanvas, BST_UNCHECKED);
        ::CheckDlgButton(m_hWnd, placement.onPhoto, BST_CHECKED);
    }
}

template <int Angle> void CPostParamsConfigDialog::OnBnClickedAngle()
{
    UpdateAngleLabel(Angle);
}

void CPostParamsConfigDialog::UpdateAngleLabel(int angle)
{
    if (angle >= 0 && angle < static_cast<int>(std::size(kAngleLabels)))
        SetText(IDC_SHADOW_ANGLE_LABEL, kAngleLabels[angle]);
}

void CPostParamsConfigDialog::UpdateTransparencyLabel()
{
    if (Item(IDC_SHADOW_TRANSPARENCY))
        SetText(IDC_SHADOW_TRANSPARENCY_LABEL, (g_bFrench ? TEXT("Transparence (") : TEXT("Transparency (")) +
                                                   Decimal(TrackbarPosition(IDC_SHADOW_TRANSPARENCY)) + TEXT("0%)"));
}

void CPostParamsConfigDialog::UpdateBlurLabel()
{
    if (Item(IDC_SHADOW_BLUR))
        SetText(IDC_SHADOW_BLUR_LABEL,
                (g_bFrench ? TEXT("Flou (") : TEXT("Blur (")) + Decimal(TrackbarPosition(IDC_SHADOW_BLUR)) + TEXT("0%)"));
}

void CPostParamsConfigDialog::UpdateSharpeningLabel()
{
    if (Item(IDC_RESIZE_SHARPENING))
        SetText(IDC_RESIZE_SHARPENING_LABEL, (g_bFrench ? TEXT("Accentuation (") : TEXT("Sharpening Level (")) +
                                                 Decimal(TrackbarPosition(IDC_RESIZE_SHARPENING)) + TEXT(")"));
}

void CPostParamsConfigDialog::UpdateWatermarkSizeLabel()
{
    if (Item(IDC_WATERMARK_SIZE))
        SetText(IDC_WATERMARK_SIZE_LABEL, (g_bFrench ? TEXT("Taille (") : TEXT("Size (")) +
                                              Decimal(TrackbarPosition(IDC_WATERMARK_SIZE)) + TEXT(")"));
}

void CPostParamsConfigDialog::OnCbnSelchangeDateFormat()
{
    UpdateDateSample();
}

void CPostParamsConfigDialog::UpdateDateSample()
{
    const auto index = ::SendDlgItemMessage(m_hWnd, IDC_DATE_FORMAT, CB_GETCURSEL, 0, 0);
    if (index >= 0 && index < static_cast<LRESULT>(std::size(kDateSamples)))
        SetText(IDC_DATE_SAMPLE, kDateSamples[index]);
}

template <int Picker> void CPostParamsConfigDialog::OnBnClickedColor()
{
    const ColorPicker& picker = kColorPickers[Picker];
    CColorDialog dialog(static_cast<COLORREF>(m_params.*picker.field), CC_RGBINIT | CC_FULLOPEN | CC_SOLIDCOLOR, m_hWnd);
    dialog.m_cc.lpCustColors = g_customColors;
    if (dialog.DoModal() == IDOK)
        m_params.*picker.field = dialog.GetColor();
    ::InvalidateRect(Item(picker.swatch), nullptr, TRUE);
}

template <int Picker> void CPostParamsConfigDialog::OnBnClickedFont()
{
    // The system writes the chosen font straight into the working copy.
    CFontDialog dialog(Picker == 0 ? &m_dateFont : &m_legendFont, CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT);
    dialog.DoModal();
}

void CPostParamsConfigDialog::OnBnClickedBrowseWatermark()
{
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY,
                       kWatermarkFilter, m_hWnd);
    if (dialog.DoModal() != IDOK)
        return;
    m_watermarkFilename = dialog.GetPathName();
    SetText(IDC_WATERMARK_FILE, m_watermarkFilename);
}

template <int EditId> void CPostParamsConfigDialog::OnEnChangeCapped()
{
    CapAt999(EditId);
}

void CPostParamsConfigDialog::CapAt999(int editId)
{
    if (Item(editId) && LeadingInteger(TextOf(editId)) > kNumberCap)
        SetText(editId, Decimal(kNumberCap));
}

template <int EditId> void CPostParamsConfigDialog::OnEnChangeMargin()
{
    CapAt999(EditId);
    if (Item(IDC_CANEVAS_SAME_SIZE) && IsChecked(IDC_CANEVAS_SAME_SIZE))
        CopyMarginToOthers(EditId);
}

// Each write raises the handler of the edit written to, which copies on in turn until all four agree.
void CPostParamsConfigDialog::CopyMarginToOthers(int editId)
{
    const CString text = TextOf(editId);
    for (int other : kMarginEdits)
        if (other != editId && Item(other) && TextOf(other) != text)
            SetText(other, text);
}

void CPostParamsConfigDialog::OnBnClickedSameSize()
{
    if (!IsChecked(IDC_CANEVAS_SAME_SIZE) || !Item(IDC_CANEVAS_RIGHT))
        return;
    const CString right = TextOf(IDC_CANEVAS_RIGHT);
    for (int other : {IDC_CANEVAS_LEFT, IDC_CANEVAS_TOP, IDC_CANEVAS_BOTTOM})
        if (Item(other))
            SetText(other, right);
}

void CPostParamsConfigDialog::OnEnChangeResizeWidth()
{
    ApplyResizePartnerRule(IDC_RESIZE_WIDTH, IDC_RESIZE_HEIGHT);
}

void CPostParamsConfigDialog::OnEnChangeResizeHeight()
{
    ApplyResizePartnerRule(IDC_RESIZE_HEIGHT, IDC_RESIZE_WIDTH);
}

// With "Keep Ratio" only one dimension is given: entering one clears the other. The partner is
// cleared before the value is capped to the unit's limit.
void CPostParamsConfigDialog::ApplyResizePartnerRule(int changedId, int partnerId)
{
    if (!Item(changedId) || !Item(partnerId) || !Item(IDC_RESIZE_KEEP_RATIO))
        return;
    const int value = LeadingInteger(TextOf(changedId));
    if (value > 0 && IsChecked(IDC_RESIZE_KEEP_RATIO))
        SetText(partnerId, TEXT("0"));
    if (value > m_nResizeMax)
        SetText(changedId, Decimal(m_nResizeMax));
}

void CPostParamsConfigDialog::OnBnClickedKeepRatio()
{
    if (Item(IDC_RESIZE_WIDTH) && Item(IDC_RESIZE_HEIGHT) && IsChecked(IDC_RESIZE_KEEP_RATIO) && LeadingInteger(TextOf(IDC_RESIZE_WIDTH)) != 0)
        SetText(IDC_RESIZE_HEIGHT, TEXT("0"));
}

void CPostParamsConfigDialog::OnBnClickedResizeUnit()
{
    if (!Item(IDC_RESIZE_UNIT))
        return;
    m_nResizeMax = IsChecked(IDC_RESIZE_UNIT) ? kResizePercentMax : kResizePixelsMax;
    OnEnChangeResizeWidth();
    OnEnChangeResizeHeight();
}

CString CPostParamsConfigDialog::TextOf(int controlId) const
{
    HWND control = Item(controlId);
    CString text;
    const int room = ::GetWindowTextLength(control) + 1;
    text.ReleaseBuffer(::GetWindowText(control, text.GetBuffer(room), room));
    return text;
}

void CPostParamsConfigDialog::SetText(int controlId, LPCTSTR text)
{
    ::SetDlgItemText(m_hWnd, controlId, text);
}

bool CPostParamsConfigDialog::IsChecked(int controlId) const
{
    return ::IsDlgButtonChecked(m_hWnd, controlId) == BST_CHECKED;
}

int CPostParamsConfigDialog::TrackbarPosition(int controlId) const
{
    return static_cast<int>(::SendDlgItemMessage(m_hWnd, controlId, TBM_GETPOS, 0, 0));
}
