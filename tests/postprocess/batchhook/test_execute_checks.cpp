#include "tests/support/gtest_native.h"

#include "framework/text/TextConvert.h"
#include "postprocess/batchhook/BatchExecuteChecks.h"
#include "tests/postprocess/TestImages.h"

#include <windows.h>

TEST(ExecuteChecks, FirstExistingNameWhereverItLies)
{
    TempFolder folder;
    const CString base = folder.Path().c_str();
    const CString existing = base + TEXT("\\b.JPG");
    HANDLE file = CreateFile(existing, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(file);

    EXPECT_EQ(FindFirstExistingPath({base + TEXT("\\a.JPG"), base + TEXT("\\c.JPG")}), -1);
    EXPECT_EQ(FindFirstExistingPath({base + TEXT("\\a.JPG"), base + TEXT("\\c.JPG"), existing}), 2);
    // A folder of the predicted name blocks the batch as well.
    EXPECT_EQ(FindFirstExistingPath({base}), 0);
    DeleteFile(existing);
}

TEST(ExecuteChecks, FolderOfThePredictedNames)
{
    TempFolder folder;
    const CString base = folder.Path().c_str();
    const struct
    {
        CString path;
        CString folder;
        bool exists;
    } cases[] = {
        {base + TEXT("\\a.JPG"), base, true},
        {base + TEXT("\\\\a.JPG"), base + TEXT("\\"), true},
        {base + TEXT("\\missing\\a.JPG"), base + TEXT("\\missing"), false},
        {TEXT("a.JPG"), TEXT(""), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FolderOfPath(c.path), c.folder) << ToUtf8(static_cast<LPCTSTR>(c.path));
        EXPECT_EQ(FolderExists(FolderOfPath(c.path)), c.exists) << ToUtf8(static_cast<LPCTSTR>(c.path));
    }
}

TEST(ExecuteChecks, PathsLongerThanAWorkItemCarriesAreRefused)
{
    const CString fits = CString(TEXT("C:\\")) + CString(TEXT('a'), kMaxWorkItemPathChars - 3);
    EXPECT_TRUE(AllPathsFitWorkItem({fits, TEXT("C:\\b.JPG")}));
    EXPECT_FALSE(AllPathsFitWorkItem({TEXT("C:\\b.JPG"), fits + TEXT("x")}));
}

TEST(ExecuteChecks, EditorMustBeOneExistingProgramPath)
{
    TempFolder folder;
    const CString base = CString(folder.Path().c_str()) + TEXT("\\");
    const CString editor = base + TEXT("editor.exe");
    // Every one of them exists: only a program is started, batch files would go through the interpreter.
    for (const TCHAR* name : {TEXT("editor.exe"), TEXT("EDITOR2.EXE"), TEXT("editor.bat"), TEXT("editor.cmd"),
                              TEXT("editor.exe.bat"), TEXT("editor.com")})
        CloseHandle(CreateFile(base + name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    const struct
    {
        CString path;
        EditorPathProblem problem;
    } cases[] = {
        {editor, EditorPathProblem::None},
        {TEXT(""), EditorPathProblem::Empty},
        {TEXT("editor.exe"), EditorPathProblem::Relative},
        {TEXT("\"C:\\x.exe\" --evil"), EditorPathProblem::Quoted},
        {base + TEXT("EDITOR2.EXE"), EditorPathProblem::None},
        {base + TEXT("editor.bat"), EditorPathProblem::NotAProgram},
        {base + TEXT("editor.cmd"), EditorPathProblem::NotAProgram},
        {base + TEXT("editor.exe.bat"), EditorPathProblem::NotAProgram},
        {base + TEXT("editor.com"), EditorPathProblem::NotAProgram},
        {base + TEXT("missing.exe"), EditorPathProblem::Missing},
        {base + TEXT("folder.exe"), EditorPathProblem::Missing},
    };
    CreateDirectory(base + TEXT("folder.exe"), nullptr);
    for (const auto& c : cases)
        EXPECT_EQ(CheckEditorPath(c.path), c.problem) << ToUtf8(static_cast<LPCTSTR>(c.path));
    RemoveDirectory(base + TEXT("folder.exe"));
}
