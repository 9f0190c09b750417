#include "tests/support/gtest_native.h"

#include "postprocess/finishing/FinishImage.h"
#include "postprocess/finishing/ImageWorkAbandon.h"
#include "postprocess/finishing/ImageWorkLock.h"
#include "framework/app/CriticalSectionLock.h"
#include "framework/text/TextConvert.h"
#include "framework/app/WinThread.h"
#include "tests/postprocess/TestApplication.h"
#include "tests/postprocess/TestImages.h"
#include "tests/postprocess/TestSettings.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/support/WaitUntil.h"

#include <optional>

// Its own program: once abandoned, the image work of the process never starts again.
namespace {

ULONGLONG ProcessCpuMs()
{
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto ms = [](const FILETIME& t) { return ((ULONGLONG{t.dwHighDateTime} << 32) | t.dwLowDateTime) / 10000; };
    return ms(kernel) + ms(user);
}

TEST(FinishAbandon, AnImageBeingFinishedGivesUpWithinTheExitBoundAndLeavesItsFileAsItWas)
{
    TempFolder folder;
    const std::u16string path = folder.File(u"IMG_0001.JPG");
    WriteFileBytes(path, MakeJpeg(6000, 4000, "2011:12:31 10:00:00"));
    const std::string written = ReadFileBytes(path);
    MessageBoxAnswerer boxes(u"Larkspur");

    std::optional<FinishResult> result;
    const ULONGLONG cpuBefore = ProcessCpuMs();
    WinThread worker([&] {
        const CriticalSectionLock imageLock(g_csImage);
        result = FinishImageFile(path, SlowestSettings(), false);
    });
    // Well into the work: the decoding alone takes about a second of the processor.
    constexpr ULONGLONG kWorkedMs = 3000;
    ASSERT_TRUE(WaitUntil([&] { return ProcessCpuMs() - cpuBefore >= kWorkedMs || !worker.Running(); }, 60000));
    ASSERT_TRUE(worker.Running()) << "the finishing ended before it could be abandoned";

    AbandonImageWork();
    constexpr DWORD kExitBoundMs = 5000;
    EXPECT_EQ(WaitForSingleObject(worker.Handle(), kExitBoundMs), WAIT_OBJECT_0) << "the work goes on";
    worker.Join();

    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->abandoned) << ToUtf8(result->errorMessage);
    EXPECT_FALSE(result->succeeded);
    EXPECT_EQ(ReadFileBytes(path), written) << "the host's file is left as it was";
    EXPECT_EQ(folder.FileNames(), std::vector<std::u16string>{u"IMG_0001.JPG"}) << "no temporary file is left";
    EXPECT_EQ(boxes.Texts(), std::vector<std::u16string>{}) << "an abandoned image has nothing to tell";

    // And afterwards no finishing starts.
    const CriticalSectionLock imageLock(g_csImage);
    const FinishResult next = FinishImageFile(path, PostParams::Defaults(), false);
    EXPECT_TRUE(next.abandoned);
    EXPECT_EQ(ReadFileBytes(path), written);
}

} // namespace
