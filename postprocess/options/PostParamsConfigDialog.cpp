#include "postprocess/options/PostParamsConfigDialog.h"

#include "framework/dialogs/CommonDialogs.h"
#include "framework/text/LeadingInteger.h"
#include "framework/text/TextConvert.h"
#include "hostlink/HostWindows.h"
#include "settings/Language.h"
#include "postprocess/options/PostParamsConfigCaptions.h"
#include "resources/OptionsResource.h"

#include <commctrl.h>

#include <span>

bool g_bOptionsMovedByUser = false;
COLORREF g_customColors[16] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                               0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};

namespace {
// The controls each enabling check box switches on and off with it.
constexpr int kBorderControls[] = {IDC_BORDER_COLOR, IDC_BORDER_THICKNESS_SPIN, IDC_BORDER_RELATIVE,
                                   IDC_BORDER_THICKNESS, IDC_BORDER_THICKNESS_LABEL};
constexpr int kShadowControls[] = {
    IDC_SHADOW_COLOR,           IDC_SHADOW_DISTANCE_SPIN,      IDC_SHADOW_RELATIVE,
    IDC_SHADOW_DISTANCE,        IDC_SHADOW_TRANSPARENCY,       IDC_SHADOW_BLUR,
    IDC_SHADOW_DISTANCE_LABEL,  IDC_SHADOW_TRANSPARENCY_LABEL, IDC_SHADOW_BLUR_LABEL,
    IDC_SHADOW_ANGLE_LABEL,     IDC_SHADOW_ANGLE_FIRST,        IDC_SHADOW_ANGLE_FIRST + 1,
    IDC_SHADOW_ANGLE_FIRST + 2, IDC_SHADOW_ANGLE_FIRST + 3,    IDC_SHADOW_ANGLE_FIRST + 4,
    IDC_SHADOW_ANGLE_FIRST + 5, IDC_SHADOW_ANGLE_FIRST + 6,    IDC_SHADOW_ANGLE_FIRST + 7};
constexpr int kCanevasControls[] = {
    IDC_CANEVAS_COLOR,  IDC_CANEVAS_SAME_SIZE, IDC_CANEVAS_LEFT,       IDC_CANEVAS_RIGHT,    IDC_CANEVAS_TOP,
    IDC_CANEVAS_BOTTOM, IDC_CANEVAS_LEFT_SPIN, IDC_CANEVAS_RIGHT_SPIN, IDC_CANEVAS_TOP_SPIN, IDC_CANEVAS_BOTTOM_SPIN};
constexpr int kFrameControls[] = {
    IDC_FRAME_COLOR, IDC_FRAME_SIZE_SPIN, IDC_FRAME_INNER_SPIN, IDC_FRAME_OUTER_SPIN,  IDC_FRAME_SIZE,
    IDC_FRAME_INNER, IDC_FRAME_OUTER,     IDC_FRAME_SIZE_LABEL, IDC_FRAME_INNER_LABEL, IDC_FRAME_OUTER_LABEL};
constexpr int kDateControls[] = {IDC_DATE_COLOR,
                                 IDC_DATE_FONT,
                                 IDC_DATE_FORMAT,
                                 IDC_DATE_SAMPLE,
                                 IDC_DATE_ON_CANVAS,
                                 IDC_DATE_ON_PHOTO,
                                 IDC_DATE_ORIENT_0,
                                 IDC_DATE_ORIENT_90,
                                 IDC_DATE_ORIENT_180,
                                 IDC_DATE_ORIENT_M90,
                                 IDC_DATE_POSITION_LABEL,
                                 IDC_DATE_POSITION_FIRST,
                                 IDC_DATE_POSITION_FIRST + 1,
                                 IDC_DATE_POSITION_FIRST + 2,
                                 IDC_DATE_POSITION_FIRST + 3,
                                 IDC_DATE_POSITION_FIRST + 4,
                                 IDC_DATE_POSITION_FIRST + 5,
                                 IDC_DATE_POSITION_FIRST + 6,
                                 IDC_DATE_POSITION_FIRST + 7,
                                 IDC_DATE_POSITION_FIRST + 8,
                                 IDC_DATE_SHIFT_LABEL,
                                 IDC_DATE_SHIFT,
                                 IDC_DATE_SHIFT_SPIN};
constexpr int kLegendControls[] = {IDC_LEGEND_COLOR,
                                   IDC_LEGEND_FONT,
                                   IDC_LEGEND_TEXT,
                                   IDC_LEGEND_ON_CANVAS,
                                   IDC_LEGEND_ON_PHOTO,
                                   IDC_LEGEND_ORIENT_0,
                                   IDC_LEGEND_ORIENT_90,
                                   IDC_LEGEND_ORIENT_180,
                                   IDC_LEGEND_ORIENT_M90,
                                   IDC_LEGEND_POSITION_LABEL,
                                   IDC_LEGEND_POSITION_FIRST,
                                   IDC_LEGEND_POSITION_SECOND,
                                   IDC_LEGEND_POSITION_SECOND + 1,
                                   IDC_LEGEND_POSITION_SECOND + 2,
                                   IDC_LEGEND_POSITION_SECOND + 3,
                                   IDC_LEGEND_POSITION_SECOND + 4,
                                   IDC_LEGEND_POSITION_SECOND + 5,
                                   IDC_LEGEND_POSITION_SECOND + 6,
                                   IDC_LEGEND_POSITION_SECOND + 7,
                                   IDC_LEGEND_SHIFT_LABEL,
                                   IDC_LEGEND_SHIFT,
                                   IDC_LEGEND_SHIFT_SPIN};
constexpr int kWatermarkControls[] = {IDC_WATERMARK_BROWSE,
                                      IDC_WATERMARK_FILE,
                                      IDC_WATERMARK_ON_CANVAS,
                                      IDC_WATERMARK_ON_PHOTO,
                                      IDC_WATERMARK_ORIENT_0,
                                      IDC_WATERMARK_ORIENT_90,
                                      IDC_WATERMARK_ORIENT_180,
                                      IDC_WATERMARK_ORIENT_M90,
                                      IDC_WATERMARK_POSITION_LABEL,
                                      IDC_WATERMARK_POSITION_FIRST,
                                      IDC_WATERMARK_POSITION_FIRST + 1,
                                      IDC_WATERMARK_POSITION_FIRST + 2,
                                      IDC_WATERMARK_POSITION_FIRST + 3,
                                      IDC_WATERMARK_POSITION_FIRST + 4,
                                      IDC_WATERMARK_POSITION_FIRST + 5,
                                      IDC_WATERMARK_POSITION_FIRST + 6,
                                      IDC_WATERMARK_POSITION_FIRST + 7,
                                      IDC_WATERMARK_POSITION_FIRST + 8,
                                      IDC_WATERMARK_SHIFT_LABEL,
                                      IDC_WATERMARK_SHIFT,
                                      IDC_WATERMARK_SHIFT_SPIN,
                                      IDC_WATERMARK_SIZE_LABEL,
                                      IDC_WATERMARK_SIZE};
constexpr int kResizeControls[] = {IDC_RESIZE_METHOD_LABEL, IDC_RESIZE_METHOD,     IDC_RESIZE_FIRST,
                                   IDC_RESIZE_WIDTH,        IDC_RESIZE_KEEP_RATIO, IDC_RESIZE_SIZE_LABEL,
                                   IDC_RESIZE_UNIT,         IDC_RESIZE_HEIGHT,     IDC_RESIZE_SHARPENING_LABEL,
                                   IDC_RESIZE_SHARPENING};

struct GroupRule
{
    int checkBox;
    std::span<const int> controls;
};
enum Group
{
    kBorder,
    kShadow,
    kCanevas,
    kFrame,
    kDate,
    kLegend,
    kWatermark,
    kResize
};
constexpr GroupRule kGroupRules[] = {
    {IDC_BORDER_ENABLE, kBorderControls},       {IDC_SHADOW_ENABLE, kShadowControls},
    {IDC_CANEVAS_ENABLE, kCanevasControls},     {IDC_FRAME_ENABLE, kFrameControls},
    {IDC_DATE_ENABLE, kDateControls},           {IDC_LEGEND_ENABLE, kLegendControls},
    {IDC_WATERMARK_ENABLE, kWatermarkControls}, {IDC_RESIZE_ENABLE, kResizeControls},
};

// Where a text or mark goes: on the photo or on the canvas, per group that has the choice.
struct Placement
{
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
struct ColorPicker
{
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
    TEXT("Angle (0°)"),   TEXT("Angle (45°)"),   TEXT("Angle (90°)"),  TEXT("Angle (135°)"),
    TEXT("Angle (180°)"), TEXT("Angle (-135°)"), TEXT("Angle (-90°)"), TEXT("Angle (-45°)"),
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
    TEXT("Point"),   TEXT("Box"),      TEXT("Triangle"), TEXT("Hermite"),   TEXT("Hanning"),
    TEXT("Hamming"), TEXT("Blackman"), TEXT("Gaussian"), TEXT("Quadratic"), TEXT("Cubic"),
    TEXT("Catrom"),  TEXT("Mitchell"), TEXT("Lanczos"),  TEXT("Bessel"),    TEXT("Sinc"),
};
constexpr TCHAR kWatermarkFilter[] =
    TEXT("Image Files (*.gif; *.jpg; *.jpeg; *.tif; *.tiff; *.png)|*.gif; *.jpg; *.jpeg; *.tif; *.tiff; *.png||");

// The labels that show their trackbar's position: the caption in both languages, then the position
// and what follows it (a trailing "0%" reads the tenths as a percentage).
struct TrackbarLabel
{
    int trackbar;
    int label;
    const TCHAR* english;
    const TCHAR* french;
    const TCHAR* suffix;
};
constexpr TrackbarLabel kTrackbarLabels[] = {
    {IDC_SHADOW_TRANSPARENCY, IDC_SHADOW_TRANSPARENCY_LABEL, TEXT("Transparency ("), TEXT("Transparence ("),
     TEXT("0%)")},
    {IDC_SHADOW_BLUR, IDC_SHADOW_BLUR_LABEL, TEXT("Blur ("), TEXT("Flou ("), TEXT("0%)")},
    {IDC_RESIZE_SHARPENING, IDC_RESIZE_SHARPENING_LABEL, TEXT("Sharpening Level ("), TEXT("Accentuation ("), TEXT(")")},
    {IDC_WATERMARK_SIZE, IDC_WATERMARK_SIZE_LABEL, TEXT("Size ("), TEXT("Taille ("), TEXT(")")},
};

CString Decimal(int value)
{
    CString text;
    text.Format(TEXT("%d"), value);
    return text;
}
} // namespace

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
    ON_BN_CLICKED(IDC_SHADOW_ANGLE_FIRST, &CPostParamsConfigDialog::OnBnClickedAngle<0>)
    ON_BN_CLICKED(IDC_SHADOW_ANGLE_FIRST + 1, &CPostParamsConfigDialog::OnBnClickedAngle<1>)
    ON_BN_CLICKED(IDC_SHADOW_ANGLE_FIRST + 2, &CPostParamsConfigDialog::OnBnClickedAngle<2>)
    ON_BN_CLICKED(IDC_SHADOW_ANGLE_FIRST + 3, &CPostParamsConfigDialog::OnBnClickedAngle<3>)
    ON_BN_CLICKED(IDC_SHADOW_ANGLE_FIRST + 4, &CPostParamsConfigDialog::OnBnClickedAngle<4>)
    ON_BN_CLICKED(IDC_SHADOW_ANGLE_FIRST + 5, &CPostParamsConfigDialog::OnBnClickedAngle<5>)
    ON_BN_CLICKED(IDC_SHADOW_ANGLE_FIRST + 6, &CPostParamsConfigDialog::OnBnClickedAngle<6>)
    ON_BN_CLICKED(IDC_SHADOW_ANGLE_FIRST + 7, &CPostParamsConfigDialog::OnBnClickedAngle<7>)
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
    ON_EN_CHANGE(IDC_BORDER_THICKNESS, &CPostParamsConfigDialog::OnEnChangeCapped<IDC_BORDER_THICKNESS>)
    ON_EN_CHANGE(IDC_SHADOW_DISTANCE, &CPostParamsConfigDialog::OnEnChangeCapped<IDC_SHADOW_DISTANCE>)
    ON_EN_CHANGE(IDC_FRAME_INNER, &CPostParamsConfigDialog::OnEnChangeCapped<IDC_FRAME_INNER>)
    ON_EN_CHANGE(IDC_FRAME_OUTER, &CPostParamsConfigDialog::OnEnChangeCapped<IDC_FRAME_OUTER>)
    ON_EN_CHANGE(IDC_FRAME_SIZE, &CPostParamsConfigDialog::OnEnChangeCapped<IDC_FRAME_SIZE>)
    ON_EN_CHANGE(IDC_LEGEND_SHIFT, &CPostParamsConfigDialog::OnEnChangeCapped<IDC_LEGEND_SHIFT>)
    ON_EN_CHANGE(IDC_DATE_SHIFT, &CPostParamsConfigDialog::OnEnChangeCapped<IDC_DATE_SHIFT>)
    ON_EN_CHANGE(IDC_WATERMARK_SHIFT, &CPostParamsConfigDialog::OnEnChangeCapped<IDC_WATERMARK_SHIFT>)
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
{}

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
    UpdateAngleLabel(m_params.ShadowAngle);

    LimitSpins({IDC_CANEVAS_LEFT_SPIN, IDC_CANEVAS_RIGHT_SPIN, IDC_CANEVAS_TOP_SPIN, IDC_CANEVAS_BOTTOM_SPIN});
    LimitTrackbars({IDC_WATERMARK_SIZE});
    ApplyGroupRule(kCanevas);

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
    // Every trackbar has its range by now, so each label reads the position it will keep.
    UpdateTrackbarLabels();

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
    ApplyFrenchCaptions(m_hWnd, PostParamsConfigFrenchCaptions());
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
    UpdateTrackbarLabels();
    Default();
}

template <int Group>
void CPostParamsConfigDialog::OnBnClickedGroupEnable()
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

template <int Angle>
void CPostParamsConfigDialog::OnBnClickedAngle()
{
    UpdateAngleLabel(Angle);
}

void CPostParamsConfigDialog::UpdateAngleLabel(int angle)
{
    if (angle >= 0 && angle < static_cast<int>(std::size(kAngleLabels)))
        SetText(IDC_SHADOW_ANGLE_LABEL, kAngleLabels[angle]);
}

void CPostParamsConfigDialog::UpdateTrackbarLabels()
{
    for (const TrackbarLabel& entry : kTrackbarLabels)
        if (Item(entry.trackbar))
            SetText(entry.label,
                    Localized(entry.english, entry.french) + Decimal(TrackbarPosition(entry.trackbar)) + entry.suffix);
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

template <int Picker>
void CPostParamsConfigDialog::OnBnClickedColor()
{
    const ColorPicker& picker = kColorPickers[Picker];
    CColorDialog dialog(static_cast<COLORREF>(m_params.*picker.field), CC_RGBINIT | CC_FULLOPEN | CC_SOLIDCOLOR,
                        m_hWnd);
    dialog.m_cc.lpCustColors = g_customColors;
    if (dialog.DoModal() == IDOK)
        m_params.*picker.field = dialog.GetColor();
    ::InvalidateRect(Item(picker.swatch), nullptr, TRUE);
}

template <int Picker>
void CPostParamsConfigDialog::OnBnClickedFont()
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
    const CString chosen = dialog.GetPathName();
    // The settings keep the path in the system's ANSI code page: a letter outside it would be lost
    // when they are saved, and every image would then find no watermark.
    if (!IsAnsiText(chosen.Str())) {
        AfxMessageBox(CString(Localized(TEXT("Sorry, this watermark file can not be chosen:\n"),
                                        TEXT("Désolé, ce fichier signature ne peut pas être choisi :\n"))) +
                          chosen +
                          Localized(TEXT("\nIts path has letters that the settings can not store: they keep it in "
                                         "the system's code page. Please choose a file whose path has none."),
                                    TEXT("\nSon chemin contient des lettres que les réglages ne peuvent pas "
                                         "enregistrer : ils le gardent dans la page de code du système. Merci de "
                                         "choisir un fichier dont le chemin n'en contient pas.")),
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_watermarkFilename = chosen;
    SetText(IDC_WATERMARK_FILE, m_watermarkFilename);
}

template <int EditId>
void CPostParamsConfigDialog::OnEnChangeCapped()
{
    CapAt999(EditId);
}

void CPostParamsConfigDialog::CapAt999(int editId)
{
    if (Item(editId) && LeadingInteger(TextOf(editId)) > kNumberCap)
        SetText(editId, Decimal(kNumberCap));
}

template <int EditId>
void CPostParamsConfigDialog::OnEnChangeMargin()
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
    if (Item(IDC_RESIZE_WIDTH) && Item(IDC_RESIZE_HEIGHT) && IsChecked(IDC_RESIZE_KEEP_RATIO) &&
        LeadingInteger(TextOf(IDC_RESIZE_WIDTH)) != 0)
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
