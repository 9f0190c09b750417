#include "tests/support/gtest_native.h"

#include "hostsim/OutputNaming.h"

#include <string>
#include <vector>

namespace {

using sim::BatchRequest;
using Names = std::vector<std::u16string>;

struct NamingCase
{
    const char* what;
    BatchRequest request;
    Names expected;
};

BatchRequest Renaming(std::u16string base, std::u16string start, int format, int sources)
{
    BatchRequest request;
    for (int i = 1; i <= sources; ++i)
        request.rows.push_back(u"IMG_" + std::u16string(1, char16_t(u'0' + i % 10)) + u".CR2");
    request.folder = u"C:\\out";
    request.format = format;
    request.rename = true;
    request.renameBase = std::move(base);
    request.renameStart = std::move(start);
    return request;
}

BatchRequest Keeping(std::vector<std::u16string> rows, std::u16string suffix, int format,
                     std::u16string folder = u"C:\\out")
{
    BatchRequest request;
    request.rows = std::move(rows);
    request.folder = std::move(folder);
    request.format = format;
    request.suffix = std::move(suffix);
    return request;
}

const NamingCase kCases[] = {
    {"start 0001 keeps its width",
     Renaming(u"name", u"0001", 0, 3),
     {u"C:\\out\\name0001.JPG", u"C:\\out\\name0002.JPG", u"C:\\out\\name0003.JPG"}},
    {"width is a minimum", Renaming(u"n", u"9", 1, 3), {u"C:\\out\\n9.TIF", u"C:\\out\\n10.TIF", u"C:\\out\\n11.TIF"}},
    {"start without digits counts from zero at its width",
     Renaming(u"x", u"abc", 2, 2),
     {u"C:\\out\\x000.TIF", u"C:\\out\\x001.TIF"}},
    {"blanks and sign before the digits",
     Renaming(u"p", u" +12", 0, 2),
     {u"C:\\out\\p0012.JPG", u"C:\\out\\p0013.JPG"}},
    {"both files of a source carry its number",
     Renaming(u"r", u"07", 4, 2),
     {u"C:\\out\\r07.TIF", u"C:\\out\\r07.JPG", u"C:\\out\\r08.TIF", u"C:\\out\\r08.JPG"}},
    {"no format selected: the stem alone", Renaming(u"s", u"1", -1, 2), {u"C:\\out\\s1", u"C:\\out\\s2"}},
    {"TIF before JPG per source",
     Keeping({u"A.CR2", u"B.CR2"}, u"", 3),
     {u"C:\\out\\A.TIF", u"C:\\out\\A.JPG", u"C:\\out\\B.TIF", u"C:\\out\\B.JPG"}},
    {"several dots keep all but the last part", Keeping({u"a.b.c.CR2"}, u"_s", 0), {u"C:\\out\\a.b.c_s.JPG"}},
    {"a name without a dot gives an empty base", Keeping({u"NODOT"}, u"_s", 1), {u"C:\\out\\_s.TIF"}},
    {"folder with a final backslash doubles it",
     Keeping({u"IMG_1.CR2"}, u"", 0, u"C:\\out\\"),
     {u"C:\\out\\\\IMG_1.JPG"}},
    {"no sources, no files", Keeping({}, u"", 0), {}},
};

class OutputNaming : public testing::TestWithParam<NamingCase>
{};

TEST_P(OutputNaming, WritesThePredictedNamesInOrder)
{
    EXPECT_EQ(sim::OutputFileNames(GetParam().request), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputNaming, testing::ValuesIn(kCases));

TEST(OutputNamingTwelveSources, DigitsRunFromNineToTwenty)
{
    Names names = sim::OutputFileNames(Renaming(u"n", u"9", 0, 12));
    ASSERT_EQ(names.size(), 12u);
    EXPECT_EQ(names.front(), u"C:\\out\\n9.JPG");
    EXPECT_EQ(names[1], u"C:\\out\\n10.JPG");
    EXPECT_EQ(names.back(), u"C:\\out\\n20.JPG");
}

TEST(OutputNamingDivergent, NeverWritesAPredictedName)
{
    for (const NamingCase& c : kCases)
        for (const std::u16string& name : sim::OutputFileNames(c.request, sim::NamingMode::Divergent))
            for (const std::u16string& predicted : c.expected)
                EXPECT_NE(name, predicted) << c.what;
}

TEST(LeadingNumber, ReadsLikeTheCLibrary)
{
    const std::pair<std::u16string, long long> cases[] = {{u"0001", 1},   {u"9", 9},   {u"abc", 0}, {u"", 0},
                                                          {u"  42x", 42}, {u"-5", -5}, {u"+", 0},   {u"1 2", 1}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(sim::LeadingNumber(text), number);
}

} // namespace
