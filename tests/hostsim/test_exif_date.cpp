#include "tests/support/gtest_native.h"

#include "framework/native/native_begin.h"
#include <Magick++.h>
#include "framework/native/native_end.h"

#include "hostsim/ExifDate.h"
#include "hostsim/ImageEncoder.h"

namespace {

std::string DateReadBack(const std::vector<uint8_t>& jpeg)
{
    Magick::Image image;
    image.read(Magick::Blob(jpeg.data(), jpeg.size()));
    return image.attribute("EXIF:DateTimeOriginal");
}

TEST(ExifDate, JpegCarriesTheDateAsTheImageLibraryReadsIt)
{
    sim::InitializeImageLibrary();
    sim::RgbImage picture = sim::RenderPicture({}, {}, 64, 48);
    const char* dates[] = {"2011:12:31 10:00:00", "1999:01:02 03:04:05"};
    for (const char* date : dates)
        EXPECT_EQ(DateReadBack(sim::EncodePicture(picture, sim::OutputKind::Jpeg, sim::ExifWithDateTimeOriginal(date))),
                  date);
}

TEST(ExifDate, NoProfileMeansNoDate)
{
    sim::InitializeImageLibrary();
    EXPECT_EQ(DateReadBack(sim::EncodePicture(sim::RenderPicture({}, {}, 64, 48), sim::OutputKind::Jpeg, {})), "");
}

TEST(ImageEncoder, TiffDepthFollowsTheFormat)
{
    sim::InitializeImageLibrary();
    sim::RgbImage picture = sim::RenderPicture({}, {}, 32, 24);
    for (auto [kind, depth] : {std::pair{sim::OutputKind::Tiff8, 8u}, std::pair{sim::OutputKind::Tiff16, 16u}}) {
        std::vector<uint8_t> tiff = sim::EncodePicture(picture, kind, {});
        Magick::Image image;
        image.read(Magick::Blob(tiff.data(), tiff.size()));
        EXPECT_EQ(image.magick(), "TIFF");
        EXPECT_EQ(image.depth(), depth);
        EXPECT_EQ(image.columns(), 32u);
    }
}

} // namespace
