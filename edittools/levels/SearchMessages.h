#pragma once
#include "edittools/levels/LevelSearch.h"

#include <span>

// What the main window's text says when a search gave up, in English or French; null for a search
// that ran to its end.
const TCHAR* SearchStopText(SearchStop stop, bool french);

// One line of the text shown in the panel's box while a search runs: its top and bottom counted
// upward from the box's bottom edge.
struct SearchProgressLine
{
    int top, bottom;
    const TCHAR* english;
    const TCHAR* french;
};
enum class SearchKind
{
    SavingBlacks,
    WhitePoint,
    BlackPoint
};
std::span<const SearchProgressLine> SearchProgressLines(SearchKind kind);
