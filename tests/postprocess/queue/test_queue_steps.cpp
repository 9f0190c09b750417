#include "tests/postprocess/queue/QueueFixture.h"

#include "settings/Language.h"

namespace {

using Rows = std::vector<std::u16string>;

TEST_F(QueueTest, AFileStableAtTheFirstLookIsLaunchedAtTheSecondStep)
{
    m_folder.WriteImage(TEXT("a.jpg"));
    AddTask({TEXT("a.jpg")});
    EXPECT_EQ(Statuses(), Rows{kWaiting});

    Step();
    PumpPending();
    EXPECT_EQ(Statuses(), Rows{kWaiting});
    EXPECT_EQ(RunningWorkers(), 0);

    Step();
    EXPECT_TRUE(PumpUntil([&] { return Statuses() == Rows{kOK}; }));
}

TEST_F(QueueTest, AGrowingFileWaitsUntilTwoLooksAgree)
{
    AddTask({TEXT("a.jpg")});
    const int growth[] = {100, 100, 700, 1 << 20};
    for (int bytes : growth) {
        m_folder.Grow(TEXT("a.jpg"), bytes);
        Step();
        PumpPending();
        EXPECT_EQ(Statuses(), Rows{kWaiting}) << "after growing by " << bytes;
    }
    Step();
    EXPECT_TRUE(PumpUntil([&] { return Statuses() == Rows{kOK}; }));
}

TEST_F(QueueTest, EmptyOrMissingFilesAreNeverLaunched)
{
    m_folder.Grow(TEXT("empty.jpg"), 0);
    CreateDirectory(m_folder.Path(TEXT("folder.jpg")), nullptr);
    AddTask({TEXT("missing.jpg"), TEXT("empty.jpg"), TEXT("folder.jpg")});
    for (int step = 0; step < 4; ++step)
        Step();
    PumpPending();
    EXPECT_EQ(Statuses(), (Rows{kWaiting, kWaiting, kWaiting}));
    EXPECT_EQ(RunningWorkers(), 0);

    // Still queued: once the host has written it, the file goes.
    m_folder.WriteImage(TEXT("missing.jpg"));
    Step();
    Step();
    EXPECT_TRUE(PumpUntil([&] { return Statuses() == Rows{kOK, kWaiting, kWaiting}; }));
}

TEST_F(QueueTest, NoMoreThanTwoWorkersAreCountedAndTheRestFollowLater)
{
    for (LPCTSTR name : {TEXT("1.jpg"), TEXT("2.jpg"), TEXT("3.jpg"), TEXT("4.jpg")})
        m_folder.WriteImage(name);
    AddTask({TEXT("1.jpg"), TEXT("2.jpg"), TEXT("3.jpg"), TEXT("4.jpg")});
    ImageLockHolder imageLock;
    Step();
    Step();
    EXPECT_EQ(RunningWorkers(), 2);
    EXPECT_TRUE(PumpUntil([&] { return Statuses() == Rows{kProcessing, kProcessing, kWaiting, kWaiting}; }));
    Step();
    PumpPending();
    EXPECT_EQ(RunningWorkers(), 2);
    EXPECT_EQ(Statuses(), (Rows{kProcessing, kProcessing, kWaiting, kWaiting}));

    imageLock.Release();
    EXPECT_TRUE(PumpUntil([] { return RunningWorkers() == 0; }));
    Step();
    EXPECT_TRUE(PumpUntil([&] { return Statuses() == Rows{kOK, kOK, kOK, kOK}; }));
}

TEST_F(QueueTest, ATaskWhoseFilesAreAllLaunchedLeavesInThatStep)
{
    m_folder.WriteImage(TEXT("a.jpg"));
    AddTask({TEXT("a.jpg")});
    Step();
    EXPECT_TRUE(g_bBatchRanSinceClose);
    g_bBatchRanSinceClose = false;
    Step(); // launches, and drops the task
    EXPECT_TRUE(g_bBatchRanSinceClose);
    g_bBatchRanSinceClose = false;
    Step(); // finds no task any more
    EXPECT_FALSE(g_bBatchRanSinceClose);
    EXPECT_TRUE(PumpUntil([&] { return Statuses() == Rows{kOK}; }));
}

TEST_F(QueueTest, AnEmptyTaskLeavesAtItsFirstStep)
{
    AddTask({});
    Step();
    EXPECT_TRUE(g_bBatchRanSinceClose);
    g_bBatchRanSinceClose = false;
    Step();
    EXPECT_FALSE(g_bBatchRanSinceClose);
}

TEST_F(QueueTest, StopCancelsOnlyWaitingRowsKeepsTheScrollPositionAndDropsTheTasks)
{
    std::vector<CString> names;
    for (int i = 0; i < 60; ++i) {
        CString name;
        name.Format(TEXT("%02d.jpg"), i);
        names.push_back(name);
    }
    m_folder.WriteImage(names[0]);
    std::vector<CString> paths;
    for (const CString& name : names)
        paths.push_back(m_folder.Path(name));
    Queue().AddTask(BatchTask(paths.data(), 60, NoFinishingSteps()));
    Step();
    Step();
    EXPECT_TRUE(PumpUntil([&] { return Statuses()[0] == kOK; }));
    m_folder.WriteImage(names[1]);
    Step();
    ImageLockHolder imageLock;
    Step();
    EXPECT_TRUE(PumpUntil([&] { return Statuses()[1] == kProcessing; }));
    m_window->m_lstStatus.SetTopIndex(20);
    const int top = m_window->m_lstStatus.GetTopIndex();
    ASSERT_GT(top, 0);

    Click(IDC_TASKLIST_STOP);
    EXPECT_TRUE(m_window->m_bStopRequested);
    Step();
    EXPECT_FALSE(m_window->m_bStopRequested);

    Rows expected(60, kCancelled);
    expected[0] = kOK;
    expected[1] = kProcessing;
    EXPECT_EQ(Statuses(), expected);
    EXPECT_EQ(m_window->m_lstStatus.GetTopIndex(), top);
    EXPECT_EQ(m_window->m_lstFiles.GetTopIndex(), top);

    // A worker already started goes on to the end.
    imageLock.Release();
    EXPECT_TRUE(PumpUntil([&] { return Statuses()[1] == kOK; }));

    // The tasks are gone: a file written now is never taken.
    m_folder.WriteImage(names[5]);
    Step();
    Step();
    PumpPending();
    EXPECT_EQ(RunningWorkers(), 0);
    EXPECT_EQ(Statuses()[5], kCancelled);
}

TEST_F(QueueTest, StopWithNothingWaitingChangesNoRow)
{
    m_folder.WriteImage(TEXT("a.jpg"));
    AddTask({TEXT("a.jpg")});
    Step();
    Step();
    EXPECT_TRUE(PumpUntil([&] { return Statuses() == Rows{kOK}; }));
    Click(IDC_TASKLIST_STOP);
    Step();
    EXPECT_EQ(Statuses(), Rows{kOK});
    EXPECT_FALSE(m_window->m_bStopRequested);
}

TEST_F(QueueTest, AutoCleanKeepsTheColumnsParallelAndCountsRemovedRowsAsDone)
{
    for (LPCTSTR name : {TEXT("b.jpg"), TEXT("d.jpg")})
        m_folder.WriteImage(name);
    AddTask({TEXT("a.jpg"), TEXT("b.jpg"), TEXT("c.jpg"), TEXT("d.jpg"), TEXT("e.jpg")});
    Step();
    Step();
    EXPECT_TRUE(PumpUntil([&] { return Statuses() == Rows{kWaiting, kOK, kWaiting, kOK, kWaiting}; }));
    Click(IDC_TASKLIST_AUTOCLEAN);
    Step();
    EXPECT_EQ(Files(), (Rows{u"a.jpg", u"c.jpg", u"e.jpg"}));
    EXPECT_EQ(Statuses(), (Rows{kWaiting, kWaiting, kWaiting}));
    EXPECT_EQ(m_window->m_progress.GetPos(), 2);

    // Later steps still count them, and the next finished row joins them.
    m_folder.WriteImage(TEXT("c.jpg"));
    Step();
    Step();
    EXPECT_TRUE(PumpUntil([&] { return Statuses() == Rows{kWaiting, kOK, kWaiting}; }));
    Step();
    EXPECT_EQ(Files(), (Rows{u"a.jpg", u"e.jpg"}));
    EXPECT_EQ(m_window->m_progress.GetPos(), 3);
    CString count;
    m_window->GetDlgItem(IDC_TASKLIST_COUNT)->GetWindowText(count);
    EXPECT_EQ(count, CString(TEXT("3 / 5")));

    // Cancelled rows go the same way.
    Click(IDC_TASKLIST_STOP);
    Step();
    Step();
    EXPECT_EQ(Files(), Rows{});
    EXPECT_EQ(m_window->m_progress.GetPos(), 5);
}

TEST_F(QueueTest, CloseWhenDoneHidesOnlyOnceATaskWasSeenAndNothingIsLeft)
{
    ASSERT_EQ(m_window->m_chkCloseWhenDone.GetCheck(), BST_CHECKED);
    Queue().ShowBatchWindow();
    Step();
    EXPECT_TRUE(m_window->IsWindowVisible()) << "no task was seen";

    m_folder.WriteImage(TEXT("a.jpg"));
    AddTask({TEXT("a.jpg"), TEXT("b.jpg")});
    {
        ImageLockHolder imageLock;
        Step();
        Step();
        EXPECT_TRUE(PumpUntil([&] { return Statuses() == Rows{kProcessing, kWaiting}; }));
        Step();
        EXPECT_TRUE(m_window->IsWindowVisible()) << "rows are processing and waiting";
    }
    EXPECT_TRUE(PumpUntil([&] { return Statuses() == Rows{kOK, kWaiting}; }));
    Step();
    EXPECT_TRUE(m_window->IsWindowVisible()) << "a row is waiting";

    m_folder.WriteImage(TEXT("b.jpg"));
    Step();
    Step();
    EXPECT_TRUE(PumpUntil([&] { return Statuses() == Rows{kOK, kOK}; }));
    Step();
    EXPECT_FALSE(m_window->IsWindowVisible());
    EXPECT_FALSE(g_bBatchRanSinceClose);

    // Shown again with nothing new queued, it stays.
    Queue().ShowBatchWindow();
    Step();
    EXPECT_TRUE(m_window->IsWindowVisible());
}

TEST_F(QueueTest, CloseWhenDoneUntickedKeepsTheWindow)
{
    Click(IDC_TASKLIST_CLOSEWHENDONE);
    Queue().ShowBatchWindow();
    m_folder.WriteImage(TEXT("a.jpg"));
    AddTask({TEXT("a.jpg")});
    Step();
    Step();
    EXPECT_TRUE(PumpUntil([&] { return Statuses() == Rows{kOK}; }));
    Step();
    EXPECT_TRUE(m_window->IsWindowVisible());
}

TEST_F(QueueTest, TwoFilesOfTheSameNameFromTwoFoldersBothReachOK)
{
    TempFolder other(TEXT("queue_test_other"));
    other.WriteImage(TEXT("IMG_0001.jpg"));
    AddTask({TEXT("IMG_0001.jpg")});
    AddTask({TEXT("IMG_0001.jpg")}, &other);
    EXPECT_EQ(Files(), (Rows{u"IMG_0001.jpg (" + BatchRowFolder(m_folder.Path(TEXT("IMG_0001.jpg"))).Str() + u")",
                             u"IMG_0001.jpg (" + BatchRowFolder(other.Path(TEXT("IMG_0001.jpg"))).Str() + u")"}));
    Step();
    Step();
    EXPECT_TRUE(PumpUntil([&] { return Statuses() == Rows{kWaiting, kOK}; }));

    m_folder.WriteImage(TEXT("IMG_0001.jpg"));
    Step();
    Step();
    EXPECT_TRUE(PumpUntil([&] { return Statuses() == Rows{kOK, kOK}; }));
}

TEST_F(QueueTest, TheFileColumnNamesTheFoldersWhileTheRowsAreNotAllOfOne)
{
    TempFolder other(TEXT("queue_test_other"));
    m_folder.WriteImage(TEXT("a.jpg"));
    AddTask({TEXT("a.jpg"), TEXT("b.jpg")});
    EXPECT_EQ(Files(), (Rows{u"a.jpg", u"b.jpg"})) << "one folder";
    AddTask({TEXT("c.jpg")}, &other);
    const std::u16string here = BatchRowFolder(m_folder.Path(TEXT("a.jpg"))).Str();
    const std::u16string there = BatchRowFolder(other.Path(TEXT("c.jpg"))).Str();
    EXPECT_EQ(Files(), (Rows{u"a.jpg (" + here + u")", u"b.jpg (" + here + u")", u"c.jpg (" + there + u")"}))
        << "the earlier rows too";
    EXPECT_EQ(Statuses(), (Rows{kWaiting, kWaiting, kWaiting}));

    // Once the rows of the other folder are cleaned away, the names alone tell them apart again.
    other.WriteImage(TEXT("c.jpg"));
    Step();
    Step();
    EXPECT_TRUE(PumpUntil([&] { return Statuses() == Rows{kOK, kWaiting, kOK}; }));
    Click(IDC_TASKLIST_AUTOCLEAN);
    Step();
    EXPECT_EQ(Files(), (Rows{u"b.jpg"}));
    EXPECT_EQ(Statuses(), (Rows{kWaiting}));
}

TEST_F(QueueTest, RowsWrittenBeforeALanguageSwitchStillCount)
{
    m_folder.WriteImage(TEXT("a.jpg"));
    AddTask({TEXT("a.jpg"), TEXT("b.jpg")});
    Step();
    Step();
    EXPECT_TRUE(PumpUntil([&] { return Statuses() == Rows{kOK, kWaiting}; }));

    g_bFrench = true;
    AddTask({TEXT("c.jpg")});
    g_bFrench = false;
    EXPECT_EQ(Statuses(), (Rows{kOK, kWaiting, u"Attente de la conversion DPP..."}));
    Click(IDC_TASKLIST_STOP);
    Step();
    EXPECT_EQ(Statuses(), (Rows{kOK, u"Annulé", u"Annulé"}));
    Step();
    EXPECT_EQ(m_window->m_progress.GetPos(), 3);
}

TEST_F(QueueTest, TheProgressRangeHoldsMoreThan65535Rows)
{
    std::vector<CString> paths(BatchTask::kMaxFiles, m_folder.Path(TEXT("never.jpg")));
    for (int task = 0; task < 7; ++task)
        Queue().AddTask(BatchTask(paths.data(), BatchTask::kMaxFiles, NoFinishingSteps()));
    int lower = -1;
    int upper = -1;
    m_window->m_progress.GetRange(lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 70000);
    Click(IDC_TASKLIST_STOP);
    Step();
    Step();
    EXPECT_EQ(m_window->m_progress.GetPos(), 70000);
}

} // namespace
