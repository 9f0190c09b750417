#include "edittools/levels/LevelEdits.h"

#include "hostlink/HostPaletteControls.h"
#include "hostlink/HostSend.h"
#include "hostlink/HostText.h"
#include "hostlink/PaletteTabs.h"

#include <string>

namespace {

// Room the program gives one edit's text.
constexpr int kLevelTextChars = 10;

struct LevelRule
{
    int edit;
    int highestKept;
};
// The upper limits differ on purpose: 250 but 249, 99 but 98.
constexpr LevelRule kLevelRules[4] = {
    {kHostInputBlackEdit, 250},
    {kHostInputWhiteEdit, 249},
    {kHostOutputBlackEdit, 99},
    {kHostOutputWhiteEdit, 98},
};

// Leading blanks, an optional sign, then digits up to the first other character; 0 without digits.
int DecimalValue(const TString& text)
{
    size_t at = 0;
    while (at < text.size() && (text[at] == TEXT(' ') || text[at] == TEXT('\t')))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == TEXT('+') || text[at] == TEXT('-')))
        negative = text[at++] == TEXT('-');
    long value = 0;
    for (; at < text.size() && text[at] >= TEXT('0') && text[at] <= TEXT('9') && value < 100000; ++at)
        value = value * 10 + (text[at] - TEXT('0'));
    return int(negative ? -value : value);
}

bool Visible(HWND window)
{
    return window && (GetWindowLongPtr(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

// False when the host stopped answering the clicks: the levels are then left as they were, and
// nothing more is sent.
bool ReadPass(const EditPaletteLookup& palette, KeptLevels& levels)
{
    if (!HasAllLevelEdits(palette))
        return true;
    HWND page2 = palette.pages[1];
    for (int edit : kHostLevelEditCommitOrder)
        if (!DeliverHostClick(GetDlgItem(page2, edit), kHostEditClickX, kHostEditClickY, Delivery::Sent))
            return false;
    for (int level = 0; level < 4; ++level)
        levels[size_t(level)] =
            KeptLevelFromHostText(level, ReadHostEditLine(GetDlgItem(page2, HostEditOfLevel(level)), kLevelTextChars));
    return true;
}

// Posts the click that brings back the page that was showing, or none when page 2 was.
void RestorePage(HWND tabs, bool page1Visible, bool page2Visible)
{
    if (page1Visible)
        ClickPaletteTab(tabs, 1, Delivery::Posted);
    else if (!page2Visible)
        ClickPaletteTab(tabs, 3, Delivery::Posted);
}

} // namespace

bool HasAllLevelEdits(const EditPaletteLookup& palette)
{
    if (!palette.pages[1])
        return false;
    for (const LevelRule& rule : kLevelRules)
        if (!GetDlgItem(palette.pages[1], rule.edit))
            return false;
    return true;
}

int HostEditOfLevel(int level)
{
    return kLevelRules[level].edit;
}

int KeptLevelFromHostText(int level, const TString& text)
{
    const int v = DecimalValue(text);
    int kept = 0;
    switch (level) {
    case kInputBlack: kept = v; break;
    case kInputWhiteGap: kept = 255 - v; break;
    case kOutputBlack: kept = int(100 * v / 255.0 + 0.5); break;
    default: kept = int(100 * (255 - v) / 255.0 + 0.5); break;
    }
    return kept >= 0 && kept <= kLevelRules[level].highestKept ? kept : 0;
}

TString HostTextOfKeptLevel(int level, int value)
{
    int host = 0;
    switch (level) {
    case kInputBlack: host = value; break;
    case kInputWhiteGap: host = 255 - value; break;
    case kOutputBlack: host = int(value * 255 / 100.0 + 0.5); break;
    default: host = int((100 - value) * 255 / 100.0 + 0.5); break;
    }
    const std::string digits = std::to_string(host);
    return TString(digits.begin(), digits.end());
}

void ReadHostLevels(const EditPaletteLookup& palette, KeptLevels& levels)
{
    if (!palette.palette || !palette.tabs || !palette.pages[0] || !palette.pages[1])
        return;
    // The tab clicks are posted: a host that is not listening would take them up when it wakes.
    if (!HostWindowAnswers(palette.tabs))
        return;
    const bool page1Visible = Visible(palette.pages[0]);
    const bool page2Visible = Visible(palette.pages[1]);
    // The tab clicks are posted: they may come after the reads, which work on any page.
    for (int pass = 0; pass < 2; ++pass) {
        ClickPaletteTab(palette.tabs, 2, Delivery::Posted);
        const bool answered = ReadPass(palette, levels);
        RestorePage(palette.tabs, page1Visible, page2Visible);
        if (!answered)
            return;
    }
}

void WriteHostLevel(const EditPaletteLookup& palette, int level, int value)
{
    if (HWND edit = palette.pages[1] ? GetDlgItem(palette.pages[1], HostEditOfLevel(level)) : nullptr)
        WriteHostEdit(edit, HostTextOfKeptLevel(level, value));
}

void CommitHostLevels(const EditPaletteLookup& palette)
{
    if (!palette.tabs || !palette.pages[1])
        return;
    const int shown = ShownPalettePage(palette);
    ClickPaletteTab(palette.tabs, 2, Delivery::Sent);
    for (int edit : kHostLevelEditCommitOrder)
        if (HWND control = GetDlgItem(palette.pages[1], edit))
            DeliverHostClick(control, kHostEditClickX, kHostEditClickY, Delivery::Sent);
    if (shown != 2)
        ClickPaletteTab(palette.tabs, shown, Delivery::Sent);
}
