#include "tests/support/gtest_native.h"

#include "postprocess/queue/Liste.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// A task is told apart from the others by its file count.
BatchTask Task(int tag)
{
    std::vector<CString> files(tag, CString(TEXT("C:\\out\\f.jpg")));
    return BatchTask(files.data(), tag, PostParams::Defaults());
}

enum class Cursor
{
    Out,
    Head,
    Middle,
    Last
};
enum class Op
{
    First,
    Last,
    Next,
    GetInfo,
    SetInfo,
    InsertAfter,
    RemoveCurrent,
    Clear
};
enum class Thrown
{
    Nothing,
    LV,
    CHL
};

constexpr int kInserted = 9;

struct Case
{
    const char* name;
    bool empty; // the list is empty, else it holds the tasks 1, 2, 3
    Cursor cursor;
    Op op;
    Thrown thrown;
    const char16_t* message;
    std::vector<int> after; // the tasks afterwards, in order
    int cursorAfter; // index of the cursor afterwards, -1 when out
    int info = 0; // the task GetInfo returns
};

const char16_t kNextEmpty[] = u"Erreur: Tentative d'acces au suivant sur liste vide.";
const char16_t kNextOut[] = u"Erreur: Tentative d'acces au suivant en etant hors-liste.";
const char16_t kInfoEmpty[] = u"Erreur: Tentative d'acces a Info sur liste vide.";
const char16_t kInfoOut[] = u"Erreur: Tentative d'acces a Info en etant hors-liste.";
const char16_t kSetEmpty[] = u"Erreur: Tentative d'affectation sur liste vide.";
const char16_t kSetOut[] = u"Erreur: Tentative d'affectation en etant hors-liste.";
const char16_t kInsertOut[] = u"Erreur: Tentative d'insertion apres en étant hors-liste.";
const char16_t kRemoveEmpty[] = u"Erreur: Tentative de suppression sur liste vide.";
const char16_t kRemoveOut[] = u"Erreur: Tentative de suppression en etant hors-liste.";

const Case kCases[] = {
    {"EmptyFirst", true, Cursor::Out, Op::First, Thrown::Nothing, nullptr, {}, -1},
    {"EmptyLast", true, Cursor::Out, Op::Last, Thrown::Nothing, nullptr, {}, -1},
    {"EmptyNext", true, Cursor::Out, Op::Next, Thrown::LV, kNextEmpty, {}, -1},
    {"EmptyGetInfo", true, Cursor::Out, Op::GetInfo, Thrown::LV, kInfoEmpty, {}, -1},
    {"EmptySetInfo", true, Cursor::Out, Op::SetInfo, Thrown::LV, kSetEmpty, {}, -1},
    {"EmptyInsertAfter", true, Cursor::Out, Op::InsertAfter, Thrown::Nothing, nullptr, {kInserted}, 0},
    {"EmptyRemoveCurrent", true, Cursor::Out, Op::RemoveCurrent, Thrown::LV, kRemoveEmpty, {}, -1},
    {"EmptyClear", true, Cursor::Out, Op::Clear, Thrown::Nothing, nullptr, {}, -1},

    {"OutFirst", false, Cursor::Out, Op::First, Thrown::Nothing, nullptr, {1, 2, 3}, 0},
    {"OutLast", false, Cursor::Out, Op::Last, Thrown::Nothing, nullptr, {1, 2, 3}, 2},
    {"OutNext", false, Cursor::Out, Op::Next, Thrown::CHL, kNextOut, {1, 2, 3}, -1},
    {"OutGetInfo", false, Cursor::Out, Op::GetInfo, Thrown::CHL, kInfoOut, {1, 2, 3}, -1},
    {"OutSetInfo", false, Cursor::Out, Op::SetInfo, Thrown::CHL, kSetOut, {1, 2, 3}, -1},
    {"OutInsertAfter", false, Cursor::Out, Op::InsertAfter, Thrown::CHL, kInsertOut, {1, 2, 3}, -1},
    {"OutRemoveCurrent", false, Cursor::Out, Op::RemoveCurrent, Thrown::CHL, kRemoveOut, {1, 2, 3}, -1},
    {"OutClear", false, Cursor::Out, Op::Clear, Thrown::Nothing, nullptr, {}, -1},

    {"HeadFirst", false, Cursor::Head, Op::First, Thrown::Nothing, nullptr, {1, 2, 3}, 0},
    {"HeadLast", false, Cursor::Head, Op::Last, Thrown::Nothing, nullptr, {1, 2, 3}, 2},
    {"HeadNext", false, Cursor::Head, Op::Next, Thrown::Nothing, nullptr, {1, 2, 3}, 1},
    {"HeadGetInfo", false, Cursor::Head, Op::GetInfo, Thrown::Nothing, nullptr, {1, 2, 3}, 0, 1},
    {"HeadSetInfo", false, Cursor::Head, Op::SetInfo, Thrown::Nothing, nullptr, {kInserted, 2, 3}, 0},
    {"HeadInsertAfter", false, Cursor::Head, Op::InsertAfter, Thrown::Nothing, nullptr, {1, kInserted, 2, 3}, 1},
    {"HeadRemoveCurrent", false, Cursor::Head, Op::RemoveCurrent, Thrown::Nothing, nullptr, {2, 3}, 0},
    {"HeadClear", false, Cursor::Head, Op::Clear, Thrown::Nothing, nullptr, {}, -1},

    {"MiddleFirst", false, Cursor::Middle, Op::First, Thrown::Nothing, nullptr, {1, 2, 3}, 0},
    {"MiddleLast", false, Cursor::Middle, Op::Last, Thrown::Nothing, nullptr, {1, 2, 3}, 2},
    {"MiddleNext", false, Cursor::Middle, Op::Next, Thrown::Nothing, nullptr, {1, 2, 3}, 2},
    {"MiddleGetInfo", false, Cursor::Middle, Op::GetInfo, Thrown::Nothing, nullptr, {1, 2, 3}, 1, 2},
    {"MiddleSetInfo", false, Cursor::Middle, Op::SetInfo, Thrown::Nothing, nullptr, {1, kInserted, 3}, 1},
    {"MiddleInsertAfter", false, Cursor::Middle, Op::InsertAfter, Thrown::Nothing, nullptr, {1, 2, kInserted, 3}, 2},
    {"MiddleRemoveCurrent", false, Cursor::Middle, Op::RemoveCurrent, Thrown::Nothing, nullptr, {1, 3}, 1},
    {"MiddleClear", false, Cursor::Middle, Op::Clear, Thrown::Nothing, nullptr, {}, -1},

    {"LastFirst", false, Cursor::Last, Op::First, Thrown::Nothing, nullptr, {1, 2, 3}, 0},
    {"LastLast", false, Cursor::Last, Op::Last, Thrown::Nothing, nullptr, {1, 2, 3}, 2},
    {"LastNext", false, Cursor::Last, Op::Next, Thrown::Nothing, nullptr, {1, 2, 3}, -1},
    {"LastGetInfo", false, Cursor::Last, Op::GetInfo, Thrown::Nothing, nullptr, {1, 2, 3}, 2, 3},
    {"LastSetInfo", false, Cursor::Last, Op::SetInfo, Thrown::Nothing, nullptr, {1, 2, kInserted}, 2},
    {"LastInsertAfter", false, Cursor::Last, Op::InsertAfter, Thrown::Nothing, nullptr, {1, 2, 3, kInserted}, 3},
    {"LastRemoveCurrent", false, Cursor::Last, Op::RemoveCurrent, Thrown::Nothing, nullptr, {1, 2}, -1},
    {"LastClear", false, Cursor::Last, Op::Clear, Thrown::Nothing, nullptr, {}, -1},
};

// The tags in order and the index of the cursor, read through the list's own walk; the cursor is put
// back where it was.
std::pair<std::vector<int>, int> Contents(Liste& list)
{
    Liste::Node* cursor = list.Cursor();
    std::vector<int> tags;
    int cursorIndex = -1;
    for (list.First(); !list.IsOut(); list.Next()) {
        if (list.Cursor() == cursor)
            cursorIndex = static_cast<int>(tags.size());
        tags.push_back(list.GetInfo().count);
    }
    list.SetCursor(cursor);
    return {tags, cursorIndex};
}

void Build(Liste& list, bool empty, Cursor cursor)
{
    if (empty)
        return;
    for (int tag : {1, 2, 3})
        list.InsertAfter(Task(tag));
    if (cursor == Cursor::Out) {
        list.Next();
        return;
    }
    list.First();
    for (int step = 0; step < static_cast<int>(cursor) - 1; ++step)
        list.Next();
}

class ListeOperation : public testing::TestWithParam<Case>
{};

TEST_P(ListeOperation, ThrowsOrChangesAsItsCursorStateSays)
{
    const Case& c = GetParam();
    Liste list;
    Build(list, c.empty, c.cursor);
    ASSERT_EQ(list.IsOut(), c.cursor == Cursor::Out);

    Thrown thrown = Thrown::Nothing;
    std::u16string message;
    std::optional<int> info;
    try {
        switch (c.op) {
        case Op::First: list.First(); break;
        case Op::Last: list.Last(); break;
        case Op::Next: list.Next(); break;
        case Op::GetInfo: info = list.GetInfo().count; break;
        case Op::SetInfo: list.SetInfo(Task(kInserted)); break;
        case Op::InsertAfter: list.InsertAfter(Task(kInserted)); break;
        case Op::RemoveCurrent: list.RemoveCurrent(); break;
        case Op::Clear: list.Clear(); break;
        }
    } catch (const Liste::ErreurLV& error) {
        thrown = Thrown::LV;
        message = error.message;
    } catch (const Liste::ErreurCHL& error) {
        thrown = Thrown::CHL;
        message = error.message;
    }

    EXPECT_EQ(thrown, c.thrown);
    EXPECT_EQ(message, c.message ? c.message : u"");
    const auto [tags, cursorIndex] = Contents(list);
    EXPECT_EQ(tags, c.after);
    EXPECT_EQ(cursorIndex, c.cursorAfter);
    EXPECT_EQ(list.IsOut(), c.cursorAfter == -1);
    if (c.op == Op::GetInfo && c.thrown == Thrown::Nothing) {
        EXPECT_EQ(info, c.info);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCursorState, ListeOperation, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Liste, RemovingTheOnlyTaskLeavesAnEmptyListWithTheCursorOut)
{
    Liste list;
    list.InsertAfter(Task(1));
    list.RemoveCurrent();
    EXPECT_TRUE(list.IsOut());
    EXPECT_THROW(list.Next(), Liste::ErreurLV);
}

TEST(Liste, NextPastTheLastTaskGoesOutThenThrows)
{
    Liste list;
    list.InsertAfter(Task(1));
    EXPECT_NO_THROW(list.Next());
    EXPECT_TRUE(list.IsOut());
    EXPECT_THROW(list.Next(), Liste::ErreurCHL);
}

TEST(Liste, AChangedCopyReachesTheListOnlyThroughSetInfo)
{
    Liste list;
    list.InsertAfter(Task(2));
    BatchTask copy = list.GetInfo();
    copy.state[0] = BatchTask::kLaunched;
    copy.lastSize[1] = 1234;
    EXPECT_EQ(list.GetInfo().state[0], BatchTask::kWaiting);
    EXPECT_EQ(list.GetInfo().lastSize[1], 0);
    list.SetInfo(copy);
    EXPECT_EQ(list.GetInfo().state[0], BatchTask::kLaunched);
    EXPECT_EQ(list.GetInfo().lastSize[1], 1234);
}

} // namespace
