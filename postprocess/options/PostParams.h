#pragma once
#include "framework/text/TString.h"

#include <windows.h>

#include <string>

static_assert(sizeof(LOGFONTA) == 60, "the fonts are stored as the 60-byte ANSI font record");

// Every setting of the finishing steps. A plain value record: the main window keeps one copy, every
// batch task and work item its own, so a file is finished with the settings of the moment it was
// queued. Colours are COLORREF values (red in the low byte); sizes marked per mille are thousandths
// of the image's size scale. Texts are in the system's ANSI code page, as they are stored.
struct PostParams
{
    static constexpr int TextCapacity = 256; // 255 characters and a terminator

    int BorderEnable;
    int BorderColor;
    int BorderThickness;
    int BorderRelative;
    int ShadowEnable;
    int ShadowColor;
    int ShadowDistance;
    int ShadowRelative;
    int ShadowTransparency;
    int ShadowBlur;
    int ShadowAngle;
    int CanevasEnable;
    int CanevasColor;
    int CanevasSameSize;
    int CanevasTop;
    int CanevasBottom;
    int CanevasLeft;
    int CanevasRight;
    int FrameEnable;
    int FrameColor;
    int FrameSize;
    int FrameInnerSize;
    int FrameOuterSize;
    int DateEnable;
    int DateColor;
    LOGFONTA DateFont;
    int DateFormat;
    int DateOnPicture;
    int DateOrientation;
    int DatePosition;
    int DateShift;
    int LegendEnable;
    int LegendColor;
    LOGFONTA LegendFont;
    char LegendString[TextCapacity];
    int LegendOnPicture;
    int LegendOrientation;
    int LegendPosition;
    int LegendShift;
    int WatermarkEnable;
    char WatermarkFilename[TextCapacity];
    int WatermarkShift;
    int WatermarkOnPicture;
    int WatermarkOrientation;
    int WatermarkPosition;
    int WatermarkSize;
    int ResizeEnable;
    int ResizeMethod;
    int ResizeFirst;
    int ResizeKeepRatio;
    int ResizeUnit;
    int ResizeWidth;
    int ResizeHeight;
    int ResizeSharpeningLevel;

    // Loads the saved settings (section "DazaRAZ" of the application's profile).
    PostParams();

    // The settings of a clean registry, without touching it.
    static PostParams Defaults();

    void Load();
    void Save() const;

    // The icon-title font of the system (Arial when it cannot be read), and the legend's default:
    // the same font twice as tall.
    static LOGFONTA DefaultDateFont();
    static LOGFONTA DefaultLegendFont();

    // Stores a text into one of the fixed buffers, cut to 255 characters.
    static void SetText(char (&field)[TextCapacity], TStringView text);
    static TString GetText(const char (&field)[TextCapacity]);

private:
    struct NoLoad
    {};
    explicit PostParams(NoLoad) {}
};

// The limits of the options dialog's entries. The record is loaded within them, so that what the
// dialog shows is what the steps apply.
inline constexpr int kPerMilleMax = 999; // sizes in per mille, distances and shifts
inline constexpr int kTenthsMax = 10; // transparency, blur, sharpening, watermark size
inline constexpr int kResizePixelsMax = 9999; // resize width and height in pixels
inline constexpr int kResizePercentMax = 100; // ... and in per cent
// The font dialog offers sizes up to 1638 points: even on a screen of 300 % that is less than this
// many pixels. A taller stored font did not come from it.
inline constexpr LONG kMaxFontHeight = 1638 * 288 / 72;

// The profile section of the settings; the task-list window keeps its two check boxes there too.
inline constexpr TCHAR PostParamsSection[] = TEXT("DazaRAZ");

// The font records of the settings are ANSI; the font dialog and GDI's W functions use LOGFONTW.
LOGFONTW ToLogFontW(const LOGFONTA& font);
LOGFONTA ToLogFontA(const LOGFONTW& font);
