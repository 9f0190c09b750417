#include "tests/support/gtest_native.h"

#include "postprocess/queue/BatchTask.h"
#include "settings/Language.h"
#include "tests/support/MessageBoxAnswerer.h"

#include <string>
#include <vector>

namespace {

CString PathOf(int i)
{
    CString path;
    path.Format(TEXT("C:\\out\\IMG_%04d.jpg"), i);
    return path;
}

struct SizeCase
{
    const char* name;
    int files;
    bool french;
    int count; // the task's count afterwards
    std::vector<std::u16string> boxes; // what the user is told
};

const SizeCase kSizeCases[] = {
    {"NoFile", 0, false, 0, {}},
    {"OneFile", 1, false, 1, {}},
    {"Capacity", 10000, false, 10000, {}},
    {"OneTooMany", 10001, false, 0, {u"Too much files for the batch !"}},
    {"OneTooManyInFrench", 10001, true, 0, {u"Trop de fichiers pour le traitement par lot !"}},
};

class BatchTaskSize : public testing::TestWithParam<SizeCase>
{};

TEST_P(BatchTaskSize, KeepsUpToTheCapacityAndRefusesMore)
{
    const SizeCase& c = GetParam();
    std::vector<CString> files;
    for (int i = 0; i < c.files; ++i)
        files.push_back(PathOf(i));
    g_bFrench = c.french;
    std::vector<std::u16string> boxes;
    {
        MessageBoxAnswerer collector;
        const BatchTask task(files.data(), c.files, PostParams::Defaults());
        boxes = collector.Texts();
        EXPECT_EQ(task.count, c.count);
        for (int i = 0; i < task.count; ++i) {
            ASSERT_EQ(task.paths[i], PathOf(i)) << i;
            ASSERT_EQ(task.state[i], BatchTask::kWaiting) << i;
            ASSERT_EQ(task.lastSize[i], 0) << i;
        }
        for (int i = task.count; i < BatchTask::kMaxFiles; ++i)
            ASSERT_TRUE(task.paths[i].IsEmpty()) << i;
    }
    g_bFrench = false;
    EXPECT_EQ(boxes, c.boxes);
}

INSTANTIATE_TEST_SUITE_P(Files, BatchTaskSize, testing::ValuesIn(kSizeCases),
                         [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST(BatchTask, CopiesAreDeepAndCarryEverySlot)
{
    CString files[] = {PathOf(0), PathOf(1)};
    PostParams settings = PostParams::Defaults();
    settings.BorderColor = 0x123456;
    BatchTask original(files, 2, settings);
    original.state[1] = BatchTask::kLaunched;
    original.lastSize[0] = 5'000'000'000LL;
    original.paths[9999] = TEXT("beyond the count");

    BatchTask copy = original;
    original.paths[0] = TEXT("changed");
    original.state[1] = BatchTask::kWaiting;

    EXPECT_EQ(copy.count, 2);
    EXPECT_EQ(copy.paths[0], PathOf(0));
    EXPECT_EQ(copy.state[1], BatchTask::kLaunched);
    EXPECT_EQ(copy.lastSize[0], 5'000'000'000LL);
    EXPECT_EQ(copy.paths[9999], CString(TEXT("beyond the count")));
    EXPECT_EQ(copy.params.BorderColor, 0x123456);
    EXPECT_EQ(copy.paths.size(), static_cast<size_t>(BatchTask::kMaxFiles));
}

} // namespace
