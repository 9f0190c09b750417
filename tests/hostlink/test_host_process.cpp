#include "tests/support/gtest_native.h"

#include "framework/TextConvert.h"
#include "hostlink/HostProcess.h"
#include "tests/hostlink/ForeignProcess.h"

#include <algorithm>

namespace {

TEST(HostProcess, FirstModuleNameMustContainTheHostNameExactly)
{
    struct Case
    {
        const char16_t* moduleName;
        bool host;
    };
    const Case cases[] = {
        {u"DPPViewer.exe", true},
        {u"xDPPViewer.exe", true},
        {u"DPPViewer.exe.exe", true},
        {u"dppviewer.exe", false},
        {u"DPPVIEWER.EXE", false},
        {u"DPPViewer2.exe", false},
        {u"DPP Viewer.exe", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "module " << ToUtf8(c.moduleName));
        ForeignProcess process(c.moduleName, ForeignProcess::Mode::Idle);
        ASSERT_TRUE(process.Ready());
        EXPECT_EQ(IsHostProcess(process.Id()), c.host);
    }
}

TEST(HostProcess, ProcessesThatCannotBeOpenedAreNotTheHost)
{
    EXPECT_FALSE(IsHostProcess(0));
    EXPECT_FALSE(IsHostProcess(0xFFFFFFF0));
    EXPECT_TRUE(IsHostProcess(GetCurrentProcessId())); // this program's own name carries the host's
}

TEST(HostProcess, TheScanListsEveryRunningProcess)
{
    ForeignProcess other(u"hostlink_other.exe", ForeignProcess::Mode::Idle);
    ASSERT_TRUE(other.Ready());
    const std::vector<DWORD> ids = ListProcessIds();
    EXPECT_NE(std::find(ids.begin(), ids.end(), GetCurrentProcessId()), ids.end());
    EXPECT_NE(std::find(ids.begin(), ids.end(), other.Id()), ids.end());
}

} // namespace
