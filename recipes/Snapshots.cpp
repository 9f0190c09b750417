#include "recipes/Snapshots.h"

#include "hostlink/HostWindows.h"
#include "recipes/KeptAsideFile.h"
#include "recipes/LastErrorBox.h"
#include "recipes/RecipeFiles.h"

#include <vector>

namespace {

bool IsDriveAbsolute(const CString& path)
{
    if (path.GetLength() < 3)
        return false;
    const TCHAR drive = path.GetAt(0);
    const bool letter = (drive >= TEXT('A') && drive <= TEXT('Z')) || (drive >= TEXT('a') && drive <= TEXT('z'));
    return letter && path.GetAt(1) == TEXT(':') && path.GetAt(2) == TEXT('\\');
}

bool IsUncAbsolute(const CString& path)
{
    // \\server\share\...: a server name, then a share.
    if (path.GetLength() < 5 || path.Left(2) != TEXT("\\\\"))
        return false;
    const int shareStart = path.Find(TEXT('\\'), 2);
    return shareStart > 2 && shareStart + 1 < path.GetLength() && path.GetAt(shareStart + 1) != TEXT('\\');
}

bool IsPlainAbsoluteImagePath(const CString& path)
{
    for (TCHAR forbidden : {TEXT('*'), TEXT('?'), TEXT('"')})
        if (path.Find(forbidden) >= 0)
            return false;
    return IsDriveAbsolute(path) || IsUncAbsolute(path);
}

// The title's image path as the title shows it; empty when it has none.
CString ImagePathFromTitle(const CString& title)
{
    const int close = title.ReverseFind(TEXT(']'));
    if (close <= 0)
        return CString();
    const int open = title.Find(TEXT('['));
    const int start = open < 0 ? 0 : open + 1;
    if (open >= 0 && close <= open)
        return CString();
    // A modified image shows " *" before the bracket.
    const int end = title.GetAt(close - 1) == TEXT('*') ? close - 2 : close;
    return end > start ? title.Mid(start, end - start) : CString();
}

CString EditWindowTitle()
{
    HWND edit = FindHostEditWindow();
    if (!edit)
        return CString();
    std::vector<TCHAR> title(static_cast<size_t>(GetWindowTextLength(edit)) + 2, TEXT('\0'));
    GetWindowText(edit, title.data(), static_cast<int>(title.size()));
    return CString(title.data());
}

CString SnapshotFolderOf(const CString& snapshotPath)
{
    return snapshotPath.Left(snapshotPath.ReverseFind(TEXT('\\')) + 1);
}

std::optional<RecipeExchangeOutcome> RunWithFolder(int n, RecipeExchangeOutcome (*exchange)(const CString&))
{
    const CString path = GetSnapshotPath(n);
    if (path.IsEmpty())
        return std::nullopt;
    CreateDirectory(SnapshotFolderOf(path), nullptr);
    return exchange(path);
}

} // namespace

CString SnapshotPathFromTitle(const CString& title, int n)
{
    if (n < 1 || n > kSnapshotCount)
        return CString();
    const CString image = ImagePathFromTitle(title);
    if (!IsPlainAbsoluteImagePath(image))
        return CString();
    const int slash = image.ReverseFind(TEXT('\\'));
    const CString fileName = image.Mid(slash + 1);
    if (fileName.IsEmpty())
        return CString();
    CString path;
    path.Format(TEXT("%sSnapShots\\%s_SnapShot%d.vrd"), static_cast<LPCTSTR>(image.Left(slash + 1)),
                static_cast<LPCTSTR>(fileName), n);
    return path;
}

CString GetSnapshotPath(int n)
{
    const CString title = EditWindowTitle();
    return title.IsEmpty() ? CString() : SnapshotPathFromTitle(title, n);
}

std::optional<RecipeExchangeOutcome> SaveSnapshot(int n)
{
    return RunWithFolder(n, SaveSnapshotThroughHost);
}

std::optional<RecipeExchangeOutcome> RestoreSnapshot(int n)
{
    return RunWithFolder(n, LoadSnapshotThroughHost);
}

void DeleteSnapshot(int n)
{
    const CString path = GetSnapshotPath(n);
    if (!path.IsEmpty())
        RecycleExistingFile(path);
}

RecipeExchangeOutcome SaveSnapshotThroughHost(const CString& path)
{
    KeptAsideFile old(path);
    if (old.Failed()) {
        ShowLastErrorBox(TEXT("MoveFile : Could not keep the snapshot aside for its update"));
        return {};
    }
    const std::optional<FILETIME> before = LastWriteTime(path);
    const RecipeExchangeOutcome outcome = RunHostRecipeExchange(RecipeExchangeVariant::SaveSnapshot, path);
    if (WasWrittenWholeSince(path, before)) {
        if (!old.Backup().IsEmpty())
            DeleteFile(old.Backup());
        return outcome;
    }
    if (!old.PutBack())
        ShowLastErrorBox(CString(TEXT("MoveFile : Could not put the snapshot back; it is kept as ")) + old.Backup());
    // The host reports a file it could not write in a box of its own, or not at all; without a whole
    // file the user would believe in a snapshot that a restore cannot read.
    if (outcome.dialogAppeared && outcome.dialogAnswered)
        ShowRecipeWriteFailure(RecipeExchangeVariant::SaveSnapshot, SnapshotFolderOf(path));
    return outcome;
}

RecipeExchangeOutcome LoadSnapshotThroughHost(const CString& path)
{
    // The host's dialog would only say, if anything, that it cannot read the file.
    if (!IsWholeFile(path)) {
        ShowRecipeExchangeFailure(RecipeExchangeVariant::RestoreSnapshot);
        RecipeExchangeOutcome outcome;
        outcome.editPalette = FindHostEditPalette().palette;
        return outcome;
    }
    return RunHostRecipeExchange(RecipeExchangeVariant::RestoreSnapshot, path);
}
