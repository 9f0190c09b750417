#include "tests/support/gtest_native.h"

#include "framework/native/NativePath.h"
#include "framework/text/TextConvert.h"

#include <windows.h>

#include <cstdio>
#include <stdexcept>

namespace {
std::u16string TempFolder()
{
    TCHAR buffer[MAX_PATH];
    const DWORD length = GetTempPath(MAX_PATH, buffer);
    return std::u16string(buffer, length);
}
} // namespace

TEST(NativePath, MapsDriveZCaseInsensitivelyAndBack)
{
    EXPECT_EQ(ToNativePath(u"Z:\\USR\\Share"), "/usr/share");
    EXPECT_EQ(FromNativePath("/usr/share"), u"Z:\\usr\\share");
}

TEST(NativePath, AccentedFileWrittenNativelyIsSeenByWindowsAndMapsBack)
{
    const std::u16string folder = TempFolder() + u"chemin_é";
    CreateDirectory(folder.c_str(), nullptr);
    const std::u16string file = folder + u"\\été à Noël.txt";

    const std::string native = ToNativePath(file);
    const std::string tail = ToUtf8(u"/chemin_é/été à Noël.txt");
    ASSERT_GE(native.size(), tail.size());
    EXPECT_EQ(native.substr(native.size() - tail.size()), tail);

    FILE* f = std::fopen(native.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("x", f);
    std::fclose(f);
    EXPECT_NE(GetFileAttributes(file.c_str()), INVALID_FILE_ATTRIBUTES);

    // The prefix's C: drive maps back to its own letter only through the dosdevices link, so compare
    // the round trip through the native side.
    EXPECT_EQ(ToNativePath(FromNativePath(native)), native);

    DeleteFile(file.c_str());
    RemoveDirectory(folder.c_str());
}

TEST(NativePath, MissingFolderThrows)
{
    EXPECT_THROW(ToNativePath(u"Z:\\no_such_folder_here\\sub\\file.jpg"), std::runtime_error);
}
