#include "tests/support/gtest_native.h"

#include "framework/text/TextConvert.h"
#include "postprocess/options/FileSize.h"
#include "tests/postprocess/queue/QueueTestSupport.h"

// Sizes and existence read from one listing of a folder are what a look at each path tells.
namespace {

std::string Shown(const CString& path)
{
    return ToUtf8(std::u16string(static_cast<LPCTSTR>(path)));
}

TEST(FolderListings, TellWhatALookAtEachPathTells)
{
    const TempFolder folder(TEXT("larkspur_listings"));
    CreateDirectory(folder.Path(TEXT("sub")), nullptr);
    folder.Grow(TEXT("IMG_0001.JPG"), 1234);
    folder.Grow(TEXT("img_0002.jpg"), 0);
    folder.Grow(TEXT("sub\\IMG_0003.TIF"), 77);
    folder.Grow(TEXT("IMG_0004."), 5);

    const struct
    {
        CString path;
        LONGLONG size;
        bool exists;
    } cases[] = {
        {folder.Path(TEXT("IMG_0001.JPG")), 1234, true},
        {folder.Path(TEXT("img_0001.jpg")), 1234, true}, // names compare without case
        {folder.Path(TEXT("\\IMG_0001.JPG")), 1234, true}, // after a folder text that ended with a backslash
        {folder.Path(TEXT("IMG_0002.JPG")), 0, true}, // empty
        {folder.Path(TEXT("IMG_0009.JPG")), 0, false}, // not written yet
        {folder.Path(TEXT("sub")), 0, true}, // a folder has no size
        {folder.Path(TEXT("sub\\IMG_0003.TIF")), 77, true}, // another folder, listed too
        {folder.Path(TEXT("missing\\IMG_0001.JPG")), 0, false},
        {folder.Path(TEXT("IMG_0004.")), 5, true}, // the system drops the trailing dot
        {folder.Path(TEXT("IMG_0004")), 5, true},
    };
    FolderListings listings;
    for (const auto& c : cases) {
        EXPECT_EQ(GetFileSize64(c.path), c.size) << "one look: " << Shown(c.path);
        EXPECT_EQ(GetFileAttributes(c.path) != INVALID_FILE_ATTRIBUTES, c.exists) << "one look: " << Shown(c.path);
        EXPECT_EQ(listings.FileSize(c.path), c.size) << Shown(c.path);
        EXPECT_EQ(listings.Exists(c.path), c.exists) << Shown(c.path);
    }

    // A listing is a snapshot: a file written since is seen by the next one.
    folder.Grow(TEXT("IMG_0009.JPG"), 9);
    EXPECT_EQ(listings.FileSize(folder.Path(TEXT("IMG_0009.JPG"))), 0);
    EXPECT_EQ(FolderListings().FileSize(folder.Path(TEXT("IMG_0009.JPG"))), 9);
}

} // namespace
