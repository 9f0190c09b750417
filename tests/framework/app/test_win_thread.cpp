#include "tests/support/gtest_native.h"

#include "framework/app/WinThread.h"

#include <stdexcept>

TEST(WinThread, RunsWithItsOwnThreadIdAndLastError)
{
    SetLastError(7);
    DWORD workerId = 0;
    BOOL enteredHeldSection = TRUE;
    CRITICAL_SECTION section;
    InitializeCriticalSection(&section);
    EnterCriticalSection(&section);
    {
        WinThread thread([&] {
            workerId = GetCurrentThreadId();
            SetLastError(99);
            enteredHeldSection = TryEnterCriticalSection(&section);
        });
    }
    LeaveCriticalSection(&section);
    DeleteCriticalSection(&section);

    EXPECT_NE(workerId, 0u);
    EXPECT_NE(workerId, GetCurrentThreadId());
    EXPECT_EQ(GetLastError(), 7u);
    EXPECT_FALSE(enteredHeldSection);
}

TEST(WinThread, ExceptionStaysInsideTheThread)
{
    bool reachedTheThrow = false;
    WinThread thread([&] {
        reachedTheThrow = true;
        throw std::runtime_error("boom");
    });
    HANDLE copy = nullptr;
    ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), thread.Handle(), GetCurrentProcess(), &copy, 0, FALSE,
                                DUPLICATE_SAME_ACCESS));
    thread.Join();
    DWORD exitCode = STILL_ACTIVE;
    EXPECT_TRUE(GetExitCodeThread(copy, &exitCode));
    CloseHandle(copy);
    EXPECT_TRUE(reachedTheThrow);
    EXPECT_EQ(exitCode, 1u) << "the thread procedure returns its failure code instead of unwinding out";

    // The object stays usable: a later body runs on a thread of its own.
    bool ranAgain = false;
    ASSERT_TRUE(thread.Start([&] { ranAgain = true; }));
    thread.Join();
    EXPECT_TRUE(ranAgain);
}
