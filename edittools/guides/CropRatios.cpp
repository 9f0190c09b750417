#include "edittools/guides/CropRatios.h"

#include "hostlink/HostClasses.h"
#include "hostlink/HostSend.h"
#include "hostlink/HostText.h"
#include "hostlink/HostWindows.h"

namespace {

// Each edit is read as the host shows it, at most this many characters.
constexpr int kRatioPartLength = 100;

CString ReadPart(HWND edit)
{
    return CString(CString::View(ReadHostEditLine(edit, kRatioPartLength)));
}

// CB_ERR for a message the list left unanswered, and for every one after it.
LRESULT SendToCombo(HostSequence& sends, HWND combo, UINT message, WPARAM wParam, LPARAM lParam)
{
    return sends.Send(combo, message, wParam, lParam).value_or(CB_ERR);
}

} // namespace

RatioList FindHostRatioList()
{
    const HWND dialog = FindHostCropDialog();
    const HWND combo = dialog ? GetDlgItem(dialog, kHostCropRatios) : nullptr;
    if (!combo)
        return {};
    return {dialog, combo};
}

std::optional<CString> ReadTypedRatio(const RatioList& ratios)
{
    const HWND width = GetDlgItem(ratios.dialog, kHostCropRatioWidth);
    const HWND height = GetDlgItem(ratios.dialog, kHostCropRatioHeight);
    if (!width || !height)
        return std::nullopt;
    return ReadPart(width) + TEXT(" : ") + ReadPart(height);
}

std::optional<CString> AddTypedRatio(const RatioList& ratios)
{
    HostSequence sends;
    if (SendToCombo(sends, ratios.combo, CB_GETCURSEL, 0, 0) != kHostCropTypedRatioEntry)
        return std::nullopt;
    const std::optional<CString> text = ReadTypedRatio(ratios);
    if (!text)
        return std::nullopt;
    const LRESULT added =
        SendToCombo(sends, ratios.combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(*text)));
    if (added < 0)
        return std::nullopt;
    const LRESULT count = SendToCombo(sends, ratios.combo, CB_GETCOUNT, 0, 0);
    if (count > 0)
        SendToCombo(sends, ratios.combo, CB_SETCURSEL, static_cast<WPARAM>(count - 1), 0);
    return text;
}

std::optional<CString> RemoveTypedRatio(const RatioList& ratios)
{
    const std::optional<CString> text = ReadTypedRatio(ratios);
    if (!text)
        return std::nullopt;
    // The search starts after the typed-ratio entry but wraps round to the top of the list: a find
    // there is one of the host's own entries.
    HostSequence sends;
    const LRESULT found = SendToCombo(sends, ratios.combo, CB_FINDSTRINGEXACT, kHostCropTypedRatioEntry,
                                      reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(*text)));
    if (found == CB_ERR || found <= kHostCropTypedRatioEntry)
        return std::nullopt;
    if (SendToCombo(sends, ratios.combo, CB_DELETESTRING, static_cast<WPARAM>(found), 0) < 0)
        return std::nullopt;
    const LRESULT count = SendToCombo(sends, ratios.combo, CB_GETCOUNT, 0, 0);
    if (count > 0)
        SendToCombo(sends, ratios.combo, CB_SETCURSEL, static_cast<WPARAM>(found >= count ? found - 1 : found), 0);
    return text;
}
