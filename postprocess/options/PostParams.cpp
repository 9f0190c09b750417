#include "postprocess/options/PostParams.h"

#include "framework/text/TextConvert.h"
#include "postprocess/options/PostParamsFields.h"

#include <cstring>

namespace {

using Kind = PostParamsField::Kind;

using OutOfRange = PostParamsField::OutOfRange;

// Any value: colours.
constexpr PostParamsField Int(const TCHAR* name, int PostParams::*member, int defaultValue)
{
    return {name, Kind::Integer, member, nullptr, nullptr, defaultValue};
}
// One of count choices (a fixed table's index, a radio group): any other value takes the default
// instead of reaching past the table.
constexpr PostParamsField Index(const TCHAR* name, int PostParams::*member, int defaultValue, int count)
{
    return {name, Kind::Integer, member, nullptr, nullptr, defaultValue, 0, count - 1, OutOfRange::TakeDefault};
}
constexpr PostParamsField Flag(const TCHAR* name, int PostParams::*member, int defaultValue)
{
    return Index(name, member, defaultValue, 2);
}
// A size entry of the options dialog, 0 to its cap.
constexpr PostParamsField Size(const TCHAR* name, int PostParams::*member, int defaultValue, int highest)
{
    return {name, Kind::Integer, member, nullptr, nullptr, defaultValue, 0, highest, OutOfRange::Clamp};
}
constexpr PostParamsField Font(const TCHAR* name, LOGFONTA PostParams::*member, LOGFONTA (*defaultFont)())
{
    return {name,    Kind::Font, nullptr, member, nullptr, 0, INT_MIN, INT_MAX, OutOfRange::TakeDefault,
            nullptr, defaultFont};
}
constexpr PostParamsField Text(const TCHAR* name, char (PostParams::*member)[PostParams::TextCapacity],
                               const char* defaultText)
{
    return {name, Kind::Text, nullptr, nullptr, member, 0, INT_MIN, INT_MAX, OutOfRange::TakeDefault, defaultText};
}

// Table sizes of the index fields.
constexpr int ResizeFilters = 15;
constexpr int ShadowAngles = 8;
constexpr int DateFormats = 8;
constexpr int Orientations = 4;
constexpr int Places = 9;
constexpr int Layers = 2; // on the photo, on the canvas

#define FIELD(name) TEXT(#name), &PostParams::name

const PostParamsField kFields[] = {
    Flag(FIELD(BorderEnable), 1),
    Int(FIELD(BorderColor), 0x000000),
    Size(FIELD(BorderThickness), 10, kPerMilleMax),
    Flag(FIELD(BorderRelative), 1),
    Flag(FIELD(ShadowEnable), 0),
    Int(FIELD(ShadowColor), 0xC0C0C0),
    Size(FIELD(ShadowDistance), 50, kPerMilleMax),
    Flag(FIELD(ShadowRelative), 1),
    Size(FIELD(ShadowTransparency), 0, kTenthsMax),
    Size(FIELD(ShadowBlur), 2, kTenthsMax),
    Index(FIELD(ShadowAngle), 7, ShadowAngles),
    Flag(FIELD(CanevasEnable), 1),
    Int(FIELD(CanevasColor), 0xFFFFFF),
    Flag(FIELD(CanevasSameSize), 1),
    Size(FIELD(CanevasTop), 500, kPerMilleMax),
    Size(FIELD(CanevasBottom), 500, kPerMilleMax),
    Size(FIELD(CanevasLeft), 500, kPerMilleMax),
    Size(FIELD(CanevasRight), 500, kPerMilleMax),
    Flag(FIELD(FrameEnable), 1),
    Int(FIELD(FrameColor), 0x400040),
    Size(FIELD(FrameSize), 10, kPerMilleMax),
    Size(FIELD(FrameInnerSize), 60, kPerMilleMax),
    Size(FIELD(FrameOuterSize), 60, kPerMilleMax),
    Flag(FIELD(DateEnable), 1),
    Int(FIELD(DateColor), 0x808080),
    Font(FIELD(DateFont), &PostParams::DefaultDateFont),
    Index(FIELD(DateFormat), 0, DateFormats),
    Index(FIELD(DateOnPicture), 1, Layers),
    Index(FIELD(DateOrientation), 0, Orientations),
    Index(FIELD(DatePosition), 2, Places),
    Size(FIELD(DateShift), 50, kPerMilleMax),
    Flag(FIELD(LegendEnable), 1),
    Int(FIELD(LegendColor), 0x400040),
    Font(FIELD(LegendFont), &PostParams::DefaultLegendFont),
    Index(FIELD(LegendOnPicture), 1, Layers),
    Index(FIELD(LegendOrientation), 0, Orientations),
    Index(FIELD(LegendPosition), 3, Places),
    Size(FIELD(LegendShift), 150, kPerMilleMax),
    Text(FIELD(LegendString), "Legend/L\xE9gende"),
    Flag(FIELD(WatermarkEnable), 0),
    Size(FIELD(WatermarkShift), 30, kPerMilleMax),
    Index(FIELD(WatermarkOnPicture), 0, Layers),
    Index(FIELD(WatermarkOrientation), 0, Orientations),
    Index(FIELD(WatermarkPosition), 4, Places),
    Size(FIELD(WatermarkSize), 1, kTenthsMax),
    Text(FIELD(WatermarkFilename), ""),
    Flag(FIELD(ResizeEnable), 1),
    Index(FIELD(ResizeMethod), 12, ResizeFilters),
    Flag(FIELD(ResizeFirst), 1),
    Flag(FIELD(ResizeKeepRatio), 1),
    Flag(FIELD(ResizeUnit), 0),
    Size(FIELD(ResizeWidth), 800, kResizePixelsMax),
    Size(FIELD(ResizeHeight), 0, kResizePixelsMax),
    Size(FIELD(ResizeSharpeningLevel), 5, kTenthsMax),
};

#undef FIELD

void CopyFaceName(LOGFONTA& font, const char* face)
{
    std::memset(font.lfFaceName, 0, sizeof(font.lfFaceName));
    std::strncpy(font.lfFaceName, face, sizeof(font.lfFaceName) - 1);
}

} // namespace

std::span<const PostParamsField> PostParamsFields()
{
    return kFields;
}

PostParams PostParams::Defaults()
{
    PostParams params{NoLoad{}};
    std::memset(static_cast<void*>(&params), 0, sizeof(params));
    for (const PostParamsField& field : kFields) {
        switch (field.kind) {
        case Kind::Integer: params.*field.integer = field.defaultValue; break;
        case Kind::Text: std::strcpy(params.*field.text, field.defaultText); break;
        case Kind::Font: params.*field.font = field.defaultFont(); break;
        }
    }
    return params;
}

LOGFONTA PostParams::DefaultDateFont()
{
    LOGFONTW system{};
    if (SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(system), &system, 0))
        return ToLogFontA(system);
    LOGFONTA fallback{};
    fallback.lfHeight = -11;
    fallback.lfWeight = FW_NORMAL;
    fallback.lfCharSet = DEFAULT_CHARSET;
    CopyFaceName(fallback, "Arial");
    return fallback;
}

LOGFONTA PostParams::DefaultLegendFont()
{
    LOGFONTA font = DefaultDateFont();
    font.lfHeight *= 2;
    return font;
}

void PostParams::SetText(char (&field)[TextCapacity], TStringView text)
{
    ToAnsiBuffer(text, field, TextCapacity);
}

TString PostParams::GetText(const char (&field)[TextCapacity])
{
    return FromAnsi(std::string_view(field, strnlen(field, TextCapacity)));
}

LOGFONTW ToLogFontW(const LOGFONTA& font)
{
    LOGFONTW wide{};
    std::memcpy(&wide, &font, offsetof(LOGFONTA, lfFaceName));
    const TString face = FromAnsi(std::string_view(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE)));
    face.copy(wide.lfFaceName, LF_FACESIZE - 1);
    return wide;
}

LOGFONTA ToLogFontA(const LOGFONTW& font)
{
    LOGFONTA ansi{};
    std::memcpy(&ansi, &font, offsetof(LOGFONTA, lfFaceName));
    size_t length = 0;
    while (length < LF_FACESIZE && font.lfFaceName[length])
        ++length;
    ToAnsiBuffer(TStringView(font.lfFaceName, length), ansi.lfFaceName, LF_FACESIZE);
    return ansi;
}
