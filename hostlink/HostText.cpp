#include "hostlink/HostText.h"

#include "framework/app/MessageLoop.h"
#include "framework/app/WinThread.h"
#include "hostlink/HostSend.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <optional>
#include <vector>

namespace {

// Beyond four the host's thread answers no faster (measured under Wine: 1, 2, 4 and 8 readers).
constexpr size_t kListReaders = 4;

// Texts longer than this are not something the host shows; a larger reported length is not trusted.
constexpr LRESULT kLongestItemText = 32767;

TString Prefix(const std::vector<TCHAR>& buffer, LRESULT length)
{
    const auto count = std::clamp<LRESULT>(length, 0, static_cast<LRESULT>(buffer.size()));
    return TString(buffer.data(), static_cast<size_t>(count));
}

// The entry's text, empty when there is no such entry; nothing when the control did not answer all of
// the read before the deadline.
std::optional<TString> ReadItem(HWND control, UINT lengthMessage, UINT textMessage, int index, DWORD boundMs)
{
    const HostDeadline deadline(boundMs);
    const auto entry = static_cast<WPARAM>(index);
    const std::optional<LRESULT> length = SendToHost(control, lengthMessage, entry, 0, deadline.RemainingMs());
    if (!length)
        return std::nullopt;
    if (*length < 0 || *length > kLongestItemText)
        return TString{};
    // Wine carries a foreign entry's text back in a buffer it sizes by asking the control the length
    // once more; while the control's thread is busy that answer is now and then 0, and only the first
    // character arrives though the full length is returned. An entry never holds a terminator, so a
    // terminator inside the returned length is such a short copy, and the entry is read again.
    constexpr int kReads = 3;
    TString text;
    for (int read = 0; read < kReads; ++read) {
        // Room for the terminator the control writes after the text.
        std::vector<TCHAR> buffer(static_cast<size_t>(*length) + 1, TEXT('\0'));
        const std::optional<LRESULT> copied =
            SendToHost(control, textMessage, entry, reinterpret_cast<LPARAM>(buffer.data()), deadline.RemainingMs());
        if (!copied)
            return std::nullopt;
        text = Prefix(buffer, std::min(*copied, *length));
        if (text.find(TEXT('\0')) == TString::npos)
            break;
    }
    return text;
}

} // namespace

TString ReadHostWindowText(HWND window, int maxChars)
{
    if (maxChars <= 0)
        return {};
    std::vector<TCHAR> buffer(static_cast<size_t>(maxChars) + 1, TEXT('\0'));
    const LRESULT copied =
        SendToHost(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data())).value_or(0);
    return Prefix(buffer, std::min<LRESULT>(copied, maxChars));
}

TString ReadHostEditLine(HWND edit, int maxChars)
{
    // Wine 8 copies a foreign edit's EM_GETLINE answer back only in part, so the line is taken from the
    // whole text: for the host's single-line edits the two are the same.
    TString text = ReadHostWindowText(edit, maxChars);
    const size_t lineEnd = text.find_first_of(TEXT("\r\n"));
    if (lineEnd != TString::npos)
        text.erase(lineEnd);
    return text;
}

bool WriteHostEdit(HWND edit, const TString& text)
{
    HostSequence sends;
    sends.Send(edit, EM_SETSEL, 0, -1);
    sends.Send(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
    return !sends.Broken();
}

TString ReadHostComboItem(HWND combo, int index, DWORD boundMs)
{
    return ReadItem(combo, CB_GETLBTEXTLEN, CB_GETLBTEXT, index, boundMs).value_or(TString{});
}

TString ReadHostListItem(HWND list, int index)
{
    return ReadItem(list, LB_GETTEXTLEN, LB_GETTEXT, index, kHostAnswerMs).value_or(TString{});
}

std::optional<std::vector<TString>> ReadHostListItems(HWND list, int count)
{
    std::vector<TString> rows(static_cast<size_t>(std::max(count, 0)));
    std::atomic<size_t> next{0};
    std::atomic<bool> unanswered{false};
    // Each row is written by the one reader that took its index; the joins below publish them all.
    auto read = [&] {
        for (size_t row; !unanswered && (row = next++) < rows.size();) {
            std::optional<TString> text =
                ReadItem(list, LB_GETTEXTLEN, LB_GETTEXT, static_cast<int>(row), kHostAnswerMs);
            if (text)
                rows[row] = std::move(*text);
            else
                unanswered = true;
        }
    };
    std::array<WinThread, kListReaders - 1> helpers;
    if (rows.size() > 1)
        for (WinThread& helper : helpers)
            helper.Start(read);
    read();
    for (WinThread& helper : helpers) {
        if (helper.Handle())
            WaitAnsweringSentMessages(helper.Handle(), INFINITE);
        helper.Join();
    }
    if (unanswered)
        return std::nullopt;
    return rows;
}
