#include "postprocess/batchhook/BatchPrediction.h"

#include "framework/text/LeadingInteger.h"
#include "framework/app/WinApp.h"
#include "hostlink/HostBatchControls.h"
#include "hostlink/HostSend.h"
#include "hostlink/HostText.h"
#include "settings/Language.h"

#include <new>
#include <optional>

namespace {

constexpr int kFolderChars = 254;
constexpr int kFieldChars = 255;

CString ToCString(const TString& text)
{
    return CString(CString::View(text));
}

CString PaddedNumber(int number, int width)
{
    CString digits;
    digits.Format(TEXT("%d"), number);
    while (digits.GetLength() < width)
        digits = TEXT("0") + digits;
    return digits;
}

void AddNamesForFormat(std::vector<CString>& names, const CString& stem, LRESULT format)
{
    switch (format) {
    case 0: names.push_back(stem + TEXT(".JPG")); break;
    case 1:
    case 2: names.push_back(stem + TEXT(".TIF")); break;
    case 3:
    case 4:
        names.push_back(stem + TEXT(".TIF"));
        names.push_back(stem + TEXT(".JPG"));
        break;
    default: names.push_back(stem); break;
    }
}

} // namespace

std::vector<CString> PredictBatchOutputFiles(HWND hostDialog, int& count)
{
    bool hostAnswered = true;
    return PredictBatchOutputFiles(hostDialog, count, hostAnswered);
}

std::vector<CString> PredictBatchOutputFiles(HWND hostDialog, int& count, bool& hostAnswered)
{
    count = 0;
    hostAnswered = true;
    if (!hostDialog)
        return {};
    const HWND list = GetDlgItem(hostDialog, kHostBatchSourceList);
    const HWND folderEdit = GetDlgItem(hostDialog, kHostBatchOutputFolder);
    const HWND formatCombo = GetDlgItem(hostDialog, kHostBatchFormat);
    const HWND renameCheck = GetDlgItem(hostDialog, kHostBatchRename);
    const HWND nameEdit = GetDlgItem(hostDialog, kHostBatchRenameName);
    const HWND startEdit = GetDlgItem(hostDialog, kHostBatchRenameStart);
    const HWND suffixEdit = GetDlgItem(hostDialog, kHostBatchSuffix);
    if (!list || !folderEdit || !formatCombo || !GetDlgItem(hostDialog, kHostBatchSameFolder) || !renameCheck ||
        !nameEdit || !startEdit)
        return {};
    // A dialog that leaves one of these unanswered predicts nothing: the host is not listening.
    const std::optional<LRESULT> renameCheckState = SendToHost(renameCheck, BM_GETCHECK, 0, 0);
    if (!renameCheckState) {
        hostAnswered = false;
        return {};
    }
    const bool renaming = *renameCheckState == BST_CHECKED;
    if (!renaming && !suffixEdit)
        return {};

    const std::optional<LRESULT> sourceCount = SendToHost(list, LB_GETCOUNT, 0, 0);
    if (!sourceCount) {
        hostAnswered = false;
        return {};
    }
    const LRESULT sources = *sourceCount;
    if (sources == 0 || sources == LB_ERR)
        return {};
    const std::optional<LRESULT> selectedFormat = SendToHost(formatCombo, CB_GETCURSEL, 0, 0);
    if (!selectedFormat) {
        hostAnswered = false;
        return {};
    }
    const LRESULT format = *selectedFormat;
    const LRESULT total = (format == 3 || format == 4) ? 2 * sources : sources;
    if (total > kMaxBatchFiles) {
        AfxMessageBox(
            Localized(TEXT("Sorry, too much files for the batch !"), TEXT("Désolé, il y a trop de fichiers !")),
            MB_OK | MB_ICONEXCLAMATION);
        return {};
    }

    const CString folder = ToCString(ReadHostEditLine(folderEdit, kFolderChars)) + TEXT("\\");
    std::vector<CString> names;
    try {
        names.reserve(static_cast<size_t>(total));
    } catch (const std::bad_alloc&) {
        AfxMessageBox(Localized(TEXT("Sorry, not enough memory !"), TEXT("Désolé, pas assez de mémoire !")),
                      MB_OK | MB_ICONEXCLAMATION);
        return {};
    }

    if (renaming) {
        const CString start = ToCString(ReadHostWindowText(startEdit, kFieldChars));
        const CString name = ToCString(ReadHostWindowText(nameEdit, kFieldChars));
        int number = LeadingInteger(start);
        for (LRESULT row = 0; row < sources; ++row, ++number)
            AddNamesForFormat(names, folder + name + PaddedNumber(number, start.GetLength()), format);
    } else {
        // Read once: every read of another process's window waits for that process.
        const CString suffix = ToCString(ReadHostWindowText(suffixEdit, kFieldChars));
        const std::optional<std::vector<TString>> rows = ReadHostListItems(list, static_cast<int>(sources));
        if (!rows) {
            hostAnswered = false;
            return {};
        }
        for (const TString& row : *rows) {
            const CString text = ToCString(row);
            const int lastDot = text.ReverseFind(TEXT('.'));
            const CString base = lastDot < 0 ? CString() : text.Left(lastDot);
            AddNamesForFormat(names, folder + base + suffix, format);
        }
    }
    count = static_cast<int>(names.size());
    return names;
}
