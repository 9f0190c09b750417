#include "postprocess/queue/UnfinishedFiles.h"

#include <algorithm>

namespace {

struct UnfinishedTexts
{
    LPCTSTR heading;
    LPCTSTR row; // the file's name, then its status
    LPCTSTR more; // the count of the files not named
};

// Each line after the heading starts with its line break.
constexpr UnfinishedTexts kEnglish{TEXT("Larkspur is closing. These files were not finished:"), TEXT("\n%s: %s"),
                                   TEXT("\n... and %d more.")};
constexpr UnfinishedTexts kFrench{TEXT("Larkspur se ferme. Ces fichiers n'ont pas été terminés :"), TEXT("\n%s : %s"),
                                  TEXT("\n... et %d autres.")};

} // namespace

CString UnfinishedFilesText(const std::vector<std::pair<CString, CString>>& rows, bool french)
{
    const UnfinishedTexts& texts = french ? kFrench : kEnglish;
    CString text = texts.heading;
    const int named = std::min(static_cast<int>(rows.size()), kNamedUnfinishedFiles);
    for (int i = 0; i < named; ++i) {
        CString line;
        line.Format(texts.row, static_cast<LPCTSTR>(rows[i].first), static_cast<LPCTSTR>(rows[i].second));
        text += line;
    }
    if (const int rest = static_cast<int>(rows.size()) - named; rest > 0) {
        CString line;
        line.Format(texts.more, rest);
        text += line;
    }
    return text;
}
