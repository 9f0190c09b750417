#include "tests/support/gtest_native.h"

#include "postprocess/tasklist/BatchDialog.h"

#include <string>

namespace {

struct RowNameCase
{
    const char16_t* path;
    const char16_t* name;
};

const RowNameCase kRowNameCases[] = {
    {u"C:\\photos\\out\\IMG_0001.jpg", u"IMG_0001.jpg"},  {u"IMG_0001.jpg", u"IMG_0001.jpg"},
    {u"\\\\server\\share\\a b.tif", u"a b.tif"},          {u"C:\\photos\\out\\", u""},
    {u"C:/photos/out/IMG.jpg", u"C:/photos/out/IMG.jpg"}, {u"", u""},
};

TEST(BatchRowName, IsTheTextAfterTheLastBackslash)
{
    for (const RowNameCase& c : kRowNameCases)
        EXPECT_EQ(std::u16string(BatchRowName(c.path)), c.name);
}

} // namespace
