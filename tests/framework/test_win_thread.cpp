#include "tests/support/gtest_native.h"

#include "framework/WinThread.h"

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
    WinThread thread([] { throw std::runtime_error("boom"); });
    thread.Join();
    SUCCEED();
}
