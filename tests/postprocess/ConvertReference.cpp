#include "tests/postprocess/ConvertReference.h"

#include "postprocess/finishing/FinishGeometry.h"
#include "postprocess/finishing/FinishSteps.h"
#include "postprocess/finishing/FontFile.h"
#include "postprocess/finishing/ImageFile.h"
#include "tests/postprocess/NativeProcess.h"

#include "framework/native/NativePath.h"
#include "framework/text/TextConvert.h"

#include <algorithm>
#include <optional>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

using Args = std::vector<std::string>;

const char* const kFilterNames[] = {"Point",   "Box",      "Triangle", "Hermite",   "Hanning",
                                    "Hamming", "Blackman", "Gaussian", "Quadratic", "Cubic",
                                    "Catrom",  "Mitchell", "Lanczos",  "Jinc",      "Sinc"};
const char* const kGravityNames[] = {"",       "NorthWest", "North",     "NorthEast", "West",
                                     "Center", "East",      "SouthWest", "South",     "SouthEast"};

std::string Exact(double value)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%.17g", value);
    return text;
}

std::string Size(int width, int height)
{
    return std::to_string(width) + "x" + std::to_string(height);
}

std::string SizeAt(int width, int height, int x, int y)
{
    char text[96];
    std::snprintf(text, sizeof(text), "%dx%d%+d%+d", width, height, x, y);
    return text;
}

// A settings colour in the library's 16-bit notation.
std::string Colour16(int colorref)
{
    char text[16];
    const auto channel = [&](int shift) { return ((colorref >> shift) & 0xFF) * 257; };
    std::snprintf(text, sizeof(text), "#%04X%04X%04X", channel(0), channel(8), channel(16));
    return text;
}

class Reference
{
public:
    Reference(std::string convert, std::string input, std::string work, std::string extension,
              std::vector<Args>* commands)
        : m_convert(std::move(convert)), m_current(std::move(input)), m_work(std::move(work)),
          m_extension(std::move(extension)), m_commands(commands)
    {
        const PixelSize size = Query({m_current});
        m_columns = size.width;
        m_rows = size.height;
    }

    // The first resize of a JPEG that it shrinks at least twice reads the JPEG at a reduced size and
    // resizes it to the size the whole image would have been given.
    void ResizeFirst(const PostParams& p, bool jpeg)
    {
        const std::optional<PixelSize> reduced = jpeg ? ReducedJpegReadSize({m_columns, m_rows}, p) : std::nullopt;
        if (!reduced)
            return Resize(p);
        const PixelSize target = ResizeTarget({m_columns, m_rows}, p);
        m_readOptions = {"-define", "jpeg:size=" + Size(reduced->width, reduced->height)};
        Add({"-filter", kFilterNames[p.ResizeMethod], "-resize", Size(target.width, target.height) + "!"});
        if (p.ResizeSharpeningLevel != 0)
            Add({"-sharpen", "1x" + Exact(p.ResizeSharpeningLevel / 10.0)});
        m_columns = target.width;
        m_rows = target.height;
    }

    void Resize(const PostParams& p)
    {
        int width = p.ResizeWidth, height = p.ResizeHeight;
        if (p.ResizeKeepRatio == 1) {
            if (p.ResizeUnit == 0) {
                if (width != 0)
                    height = Nearest(width * m_rows / static_cast<double>(m_columns));
                else
                    width = Nearest(height * m_columns / static_cast<double>(m_rows));
            } else if (width != 0) {
                height = width;
            } else {
                width = height;
            }
        }
        if (p.ResizeUnit == 1) {
            width = Nearest(m_columns * width / 100.0);
            height = Nearest(m_rows * height / 100.0);
        }
        Add({"-filter", kFilterNames[p.ResizeMethod], "-resize",
             (width ? std::to_string(width) : "") + "x" + (height ? std::to_string(height) : "")});
        if (p.ResizeSharpeningLevel != 0)
            Add({"-sharpen", "1x" + Exact(p.ResizeSharpeningLevel / 10.0)});
        Args stage{m_readOptions};
        stage.push_back(m_current);
        stage.insert(stage.end(), m_ops.begin(), m_ops.end());
        const PixelSize size = Query(stage);
        m_columns = size.width;
        m_rows = size.height;
    }

    void Border(const PostParams& p, int s)
    {
        if (p.BorderThickness == 0)
            return;
        const int b = std::max(1, PerMilleToPixels(s, p.BorderThickness));
        Add({"-bordercolor", Colour16(p.BorderColor), "-border", Size(b, b)});
        m_columns += 2 * b;
        m_rows += 2 * b;
    }

    void Shadow(const PostParams& p)
    {
        const std::string before = Flush();
        const int diagonal = Diagonal(m_columns, m_rows);
        int distance = p.ShadowRelative == 1 ? Nearest(diagonal * p.ShadowDistance / 999.0) : p.ShadowDistance;
        distance = std::max(distance, 1);
        const PixelOffset offset = ShadowOffset(p.ShadowAngle, distance);
        const double sigma = (diagonal * 0.0013752376329733446 - 0.10038506653723278) * p.ShadowBlur * 1.8;
        const std::string after = NextStageFile();
        char shadow[128];
        std::snprintf(shadow, sizeof(shadow), "%dx%s%+d%+d", (10 - p.ShadowTransparency) * 10, Exact(sigma).c_str(),
                      offset.x, offset.y);
        Run({m_convert, before, "(", "+clone", "-background", Colour16(p.ShadowColor), "-shadow", shadow, ")", "+swap",
             "-background", Colour16(p.CanevasColor), "-layers", "merge", after});
        m_current = after;
        const PixelSize size = Query({m_current});
        m_columns = size.width;
        m_rows = size.height;
    }

    void Canvas(const PostParams& p, int s)
    {
        const int l = PerMilleToPixels(s, p.CanevasLeft), t = PerMilleToPixels(s, p.CanevasTop);
        const int r = PerMilleToPixels(s, p.CanevasRight), d = PerMilleToPixels(s, p.CanevasBottom);
        Add({"-background", Colour16(p.CanevasColor), "-extent", SizeAt(m_columns + l + r, m_rows + t + d, -l, -t)});
        m_columns += l + r;
        m_rows += t + d;
    }

    void Frame(const PostParams& p, int s)
    {
        const FrameWidths w = ComputeFrameWidths(s, p.FrameSize, p.FrameInnerSize, p.FrameOuterSize);
        Add({"-mattecolor", Colour16(p.FrameColor), "-frame", SizeAt(w.total, w.total, w.outer, w.inner)});
        m_columns += 2 * w.total;
        m_rows += 2 * w.total;
    }

    void Watermark(const PostParams& p, int s)
    {
        const std::string mark = ToNativePath(FromAnsi(p.WatermarkFilename));
        Args element{mark, "-rotate", Exact(OrientationDegrees(p.WatermarkOrientation))};
        if (p.WatermarkSize != 0) {
            const PixelSize rotated = Query(element);
            const PixelSize target = WatermarkTargetSize(rotated.width, rotated.height, p.WatermarkSize, s);
            element.insert(element.end(), {"-filter", "Lanczos", "-resize", Size(target.width, target.height)});
        }
        Place(element, p.WatermarkShift, p.WatermarkPosition, s);
    }

    void Text(const std::u16string& text, const LOGFONTA& font, int color, int orientation, int shift, int position,
              int s)
    {
        std::u16string face = FromAnsi(std::string(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE)));
        if (font.lfWeight == FW_BOLD)
            face += u" Bold";
        if (font.lfItalic)
            face += u" Italic";
        std::u16string name, file;
        const std::string fontPath =
            ToNativePath(FindFontFile(face, name, file) ? FontFilePath(file) : FallbackFontPath());
        const double points =
            FontHeightToPoints(GetDesktopWindow(), font.lfHeight) * TextScaleFactor(m_columns, m_rows);
        Args element{"-size",
                     Size(m_columns, m_rows),
                     "xc:none",
                     "+size",
                     "-font",
                     fontPath,
                     "-pointsize",
                     Exact(points),
                     "-stroke",
                     "none",
                     "-fill",
                     Colour16(color),
                     "-gravity",
                     "Center",
                     "-annotate",
                     "+0+0",
                     ToUtf8(text),
                     "+gravity",
                     "-trim",
                     "-rotate",
                     Exact(OrientationDegrees(orientation))};
        Place(element, shift, position, s);
    }

    void Finish(const std::string& output)
    {
        Args command{m_convert};
        command.insert(command.end(), m_readOptions.begin(), m_readOptions.end());
        command.push_back(m_current);
        command.insert(command.end(), m_ops.begin(), m_ops.end());
        command.push_back(output);
        Run(command);
    }

    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }

private:
    void Add(const Args& ops) { m_ops.insert(m_ops.end(), ops.begin(), ops.end()); }

    void Place(Args element, int shift, int position, int s)
    {
        const PixelSize size = Query(element);
        const Placement place = PlacementFor(position, PerMilleToPixels(s, shift));
        element.insert(element.end(), {"-background", "none", "-extent",
                                       SizeAt(size.width + place.extraWidth, size.height + place.extraHeight,
                                              place.xOffset, place.yOffset)});
        Add({"("});
        Add(element);
        Add({")", "-gravity", kGravityNames[place.gravity], "-compose", "Over", "-composite", "+gravity"});
    }

    std::string NextStageFile() { return m_work + "/stage" + std::to_string(++m_stage) + m_extension; }

    std::string Flush()
    {
        const std::string target = NextStageFile();
        Finish(target);
        m_current = target;
        m_readOptions.clear();
        m_ops.clear();
        return target;
    }

    void Run(const Args& command)
    {
        if (m_commands)
            m_commands->push_back(command);
        const NativeRun run = RunNative(command);
        if (run.exitCode != 0) {
            std::string text;
            for (const std::string& a : command)
                text += "'" + a + "' ";
            throw std::runtime_error("convert failed: " + text);
        }
    }

    PixelSize Query(Args args)
    {
        args.insert(args.begin(), m_convert);
        args.insert(args.end(), {"-format", "%w %h", "info:"});
        const NativeRun run = RunNative(args);
        std::istringstream in(run.output);
        PixelSize size{0, 0};
        if (run.exitCode != 0 || !(in >> size.width >> size.height))
            throw std::runtime_error("convert could not tell a size");
        return size;
    }

    std::string m_convert;
    std::string m_current;
    Args m_readOptions; // given before the current image, for its reading
    std::string m_work;
    std::string m_extension;
    Args m_ops;
    int m_stage = 0;
    int m_columns = 0;
    int m_rows = 0;
    std::vector<Args>* m_commands;
};

} // namespace

void FinishWithConvert(const std::string& convert, const std::u16string& input, const std::u16string& output,
                       const PostParams& p, const std::u16string& workFolder, std::vector<Args>* commands,
                       JpegRead jpegRead)
{
    const std::string nativeOutput = ToNativePath(output);
    Reference ref(convert, ToNativePath(input), ToNativePath(workFolder),
                  nativeOutput.substr(nativeOutput.find_last_of('.')), commands);
    if (p.ResizeEnable && p.ResizeFirst)
        ref.ResizeFirst(p, jpegRead == JpegRead::AsTheProgram && FormatFromContent(ReadWholeFile(input)) == "JPEG");
    const int s = SizeScale(ref.Columns(), ref.Rows());
    auto dateStamp = [&] {
        // The capture date as the program reads it: the reference takes it from the library too.
        const NativeRun run = RunNative({convert, ToNativePath(input), "-format", "%[EXIF:DateTimeOriginal]", "info:"});
        ref.Text(DateText(run.output, p.DateFormat, false), p.DateFont, p.DateColor, p.DateOrientation, p.DateShift,
                 p.DatePosition, s);
    };
    auto legend = [&] {
        ref.Text(FromAnsi(p.LegendString), p.LegendFont, p.LegendColor, p.LegendOrientation, p.LegendShift,
                 p.LegendPosition, s);
    };
    if (p.WatermarkEnable && p.WatermarkOnPicture == 0)
        ref.Watermark(p, s);
    if (p.DateEnable && p.DateOnPicture == 0)
        dateStamp();
    if (p.LegendEnable && p.LegendOnPicture == 0)
        legend();
    if (p.BorderEnable)
        ref.Border(p, s);
    if (p.ShadowEnable)
        ref.Shadow(p);
    if (p.CanevasEnable)
        ref.Canvas(p, s);
    if (p.WatermarkEnable && p.WatermarkOnPicture == 1)
        ref.Watermark(p, s);
    if (p.DateEnable && p.DateOnPicture == 1)
        dateStamp();
    if (p.LegendEnable && p.LegendOnPicture == 1)
        legend();
    if (p.FrameEnable)
        ref.Frame(p, s);
    if (p.ResizeEnable && !p.ResizeFirst)
        ref.Resize(p);
    ref.Finish(nativeOutput);
}
