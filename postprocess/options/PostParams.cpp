#include "postprocess/options/PostParams.h"

#include "framework/TextConvert.h"
#include "postprocess/options/PostParamsFields.h"

#include <cstring>

namespace {

using Kind = PostParamsField::Kind;

constexpr PostParamsField Int(const TCHAR* name, int PostParams::*member, int defaultValue, int indexCount = 0)
{
    return {name, Kind::Integer, member, nullptr, nullptr, defaultValue, indexCount, nullptr};
}
constexpr PostParamsField Font(const TCHAR* name, LOGFONTA PostParams::*member, LOGFONTA (*defaultFont)())
{
    return {name, Kind::Font, nullptr, member, nullptr, 0, 0, nullptr, defaultFont};
}
constexpr PostParamsField Text(const TCHAR* name, char (PostParams::*member)[PostParams::TextCapacity],
                               const char* defaultText)
{
    return {name, Kind::Text, nullptr, nullptr, member, 0, 0, defaultText};
}

// Table sizes of the index fields.
constexpr int ResizeFilters = 15;
constexpr int ShadowAngles = 8;
constexpr int DateFormats = 8;
constexpr int Orientations = 4;
constexpr int Places = 9;

#define FIELD(name) TEXT(#name), &PostParams::name

const PostParamsField kFields[] = {
    Int(FIELD(BorderEnable), 1),
    Int(FIELD(BorderColor), 0x000000),
    Int(FIELD(BorderThickness), 10),
    Int(FIELD(BorderRelative), 1),
    Int(FIELD(ShadowEnable), 0),
    Int(FIELD(ShadowColor), 0xC0C0C0),
    Int(FIELD(ShadowDistance), 50),
    Int(FIELD(ShadowRelative), 1),
    Int(FIELD(ShadowTransparency), 0),
    Int(FIELD(ShadowBlur), 2),
    Int(FIELD(ShadowAngle), 7, ShadowAngles),
    Int(FIELD(CanevasEnable), 1),
    Int(FIELD(CanevasColor), 0xFFFFFF),
    Int(FIELD(CanevasSameSize), 1),
    Int(FIELD(CanevasTop), 500),
    Int(FIELD(CanevasBottom), 500),
    Int(FIELD(CanevasLeft), 500),
    Int(FIELD(CanevasRight), 500),
    Int(FIELD(FrameEnable), 1),
    Int(FIELD(FrameColor), 0x400040),
    Int(FIELD(FrameSize), 10),
    Int(FIELD(FrameInnerSize), 60),
    Int(FIELD(FrameOuterSize), 60),
    Int(FIELD(DateEnable), 1),
    Int(FIELD(DateColor), 0x808080),
    Font(FIELD(DateFont), &PostParams::DefaultDateFont),
    Int(FIELD(DateFormat), 0, DateFormats),
    Int(FIELD(DateOnPicture), 1),
    Int(FIELD(DateOrientation), 0, Orientations),
    Int(FIELD(DatePosition), 2, Places),
    Int(FIELD(DateShift), 50),
    Int(FIELD(LegendEnable), 1),
    Int(FIELD(LegendColor), 0x400040),
    Font(FIELD(LegendFont), &PostParams::DefaultLegendFont),
    Int(FIELD(LegendOnPicture), 1),
    Int(FIELD(LegendOrientation), 0, Orientations),
    Int(FIELD(LegendPosition), 3, Places),
    Int(FIELD(LegendShift), 150),
    Text(FIELD(LegendString), "Legend/L\xE9gende"),
    Int(FIELD(WatermarkEnable), 0),
    Int(FIELD(WatermarkShift), 30),
    Int(FIELD(WatermarkOnPicture), 0),
    Int(FIELD(WatermarkOrientation), 0, Orientations),
    Int(FIELD(WatermarkPosition), 4, Places),
    Int(FIELD(WatermarkSize), 1),
    Text(FIELD(WatermarkFilename), ""),
    Int(FIELD(ResizeEnable), 1),
    Int(FIELD(ResizeMethod), 12, ResizeFilters),
    Int(FIELD(ResizeFirst), 1),
    Int(FIELD(ResizeKeepRatio), 1),
    Int(FIELD(ResizeUnit), 0),
    Int(FIELD(ResizeWidth), 800),
    Int(FIELD(ResizeHeight), 0),
    Int(FIELD(ResizeSharpeningLevel), 5),
};

#undef FIELD

void CopyFaceName(LOGFONTA& font, const char* face)
{
    std::memset(font.lfFaceName, 0, sizeof(font.lfFaceName));
    std::strncpy(font.lfFaceName, face, sizeof(font.lfFaceName) - 1);
}

} // namespace

std::span<const PostParamsField> PostParamsFields() { return kFields; }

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
