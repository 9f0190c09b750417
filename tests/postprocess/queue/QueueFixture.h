#pragma once
#include "tests/support/gtest_native.h"

#include "postprocess/queue/Batch.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/postprocess/queue/QueueTestSupport.h"

#include <initializer_list>
#include <string>
#include <vector>

std::vector<std::u16string> ListTexts(const CListBox& list);
int RunningWorkers();

// One queue for the whole program, as in the application; each test gets a new task-list window and
// leaves no task and no worker behind.
class QueueTest : public testing::Test
{
protected:
    static Batch& Queue();

    void SetUp() override;
    void TearDown() override;

    // Queues one task of these files of the test folder (or of another folder).
    void AddTask(std::initializer_list<LPCTSTR> fileNames, const TempFolder* folder = nullptr);
    std::vector<std::u16string> Statuses() const { return ListTexts(m_window->m_lstStatus); }
    std::vector<std::u16string> Files() const { return ListTexts(m_window->m_lstFiles); }
    void Step() { Queue().Execute(); }
    void Click(int id);
    // The message boxes shown so far that no earlier call returned; the rest must be none.
    std::vector<std::u16string> TakeBoxes();

    TempFolder m_folder{TEXT("queue_test")};
    CBatchDialog* m_window = nullptr;
    MessageBoxAnswerer m_boxes;
    size_t m_boxesTaken = 0;
};

inline const std::u16string kWaiting = u"Waiting for DPP conversion...";
inline const std::u16string kProcessing = u"Larkspur is processing...";
inline const std::u16string kOK = u"OK";
inline const std::u16string kCancelled = u"Cancelled";
inline const std::u16string kFailed = u"Failed";
