#include "edittools/levels/SearchMessages.h"

namespace {

struct StopText
{
    SearchStop stop;
    const TCHAR* english;
    const TCHAR* french;
};

constexpr StopText kStopTexts[] = {
    {SearchStop::NoHandles, TEXT("Automatic levels given up: no handles found on the levels control"),
     TEXT("Niveaux automatiques abandonnés : aucune poignée trouvée sur le contrôle des niveaux")},
    {SearchStop::DidNotMove, TEXT("Automatic levels given up: the host's control did not move"),
     TEXT("Niveaux automatiques abandonnés : le contrôle de l'hôte n'a pas bougé")},
    {SearchStop::CaptureFailed, TEXT("Automatic levels given up: the image view could not be read"),
     TEXT("Niveaux automatiques abandonnés : la vue de l'image n'a pas pu être lue")},
    {SearchStop::TimeLimit, TEXT("Automatic levels given up: the search took too long"),
     TEXT("Niveaux automatiques abandonnés : la recherche a pris trop de temps")},
};

} // namespace

const TCHAR* SearchStopText(SearchStop stop, bool french)
{
    for (const StopText& text : kStopTexts)
        if (text.stop == stop)
            return french ? text.french : text.english;
    return nullptr;
}

namespace {

constexpr SearchProgressLine kSavingBlacksLines[] = {
    {100, 70, TEXT("Calculating best exposure in progress ..."), TEXT("Calcul de la meilleure exposition en cours...")},
    {70, 40, TEXT("                      Saving Blacks"), TEXT("Priorité aux basses lumières (noirs)")},
};
// The same text in every language.
constexpr SearchProgressLine kWhitePointLines[] = {{60, 30, TEXT("Calculating best white point in progress ..."),
                                                    TEXT("Calculating best white point in progress ...")}};
constexpr SearchProgressLine kBlackPointLines[] = {{60, 30, TEXT("Calculating best black point in progress ..."),
                                                    TEXT("Calculating best black point in progress ...")}};

} // namespace

std::span<const SearchProgressLine> SearchProgressLines(SearchKind kind)
{
    switch (kind) {
    case SearchKind::SavingBlacks: return kSavingBlacksLines;
    case SearchKind::WhitePoint: return kWhitePointLines;
    default: return kBlackPointLines;
    }
}
