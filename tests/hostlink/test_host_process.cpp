#include "tests/support/gtest_native.h"

#include "framework/text/TextConvert.h"
#include "hostlink/HostProcess.h"
#include "tests/hostlink/ForeignProcess.h"

#include <algorithm>

namespace {

TEST(HostProcess, FirstModuleNameMustBeTheHostNameInAnyCase)
{
    struct Case
    {
        const char16_t* moduleName;
        bool host;
    };
    const Case cases[] = {
        {u"DPPViewer.exe", true},   {u"dppviewer.exe", true},      {u"DPPVIEWER.EXE", true},
        {u"xDPPViewer.exe", false}, {u"DPPViewer.exe.exe", false}, {u"DPPViewer2.exe", false},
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
    EXPECT_TRUE(IsHostProcess(GetCurrentProcessId())); // this program runs as a module of the host's name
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
