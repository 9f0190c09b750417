#pragma once
#include <windows.h>

#include <functional>

// The three automatic searches as binary searches over integer positions of a host control. Each
// probe moves the control, waits for the host's view to change and reads one clipping percentage;
// the caller supplies those steps, so the searches themselves touch no window.

// Why a search ended before its answer.
enum class SearchStop
{
    None, // it ran to its end
    NoHandles, // the levels control showed no handles
    DidNotMove, // the control stayed where it was although another position was asked for
    CaptureFailed, // the host's view could not be read
    TimeLimit, // the search took longer than kSearchTimeLimitMillis
};

// No search may hold the user interface longer than this, whatever the host does.
inline constexpr DWORD kSearchTimeLimitMillis = 60000;

struct SearchProbe
{
    // Moves the control to the position and waits for the view; SearchStop::None when the figures
    // now describe that position.
    std::function<SearchStop(int position)> moveTo;
    // The percentage the search reads, from the last wait.
    std::function<double()> measure;
};

// Thresholds and the trackbar's travel.
inline constexpr double kWhitePointClipLimit = 0.05;
inline constexpr double kBlackPointClipLimit = 0.1;
inline constexpr int kSavingBlacksLowest = -12;
inline constexpr int kSavingBlacksHighest = 12;

// The leftmost white point, from black x to the right end, that leaves less than 0.05 % of the pixels
// at luminance 255.
SearchStop SearchBestWhitePoint(int blackX, int rightEnd, const SearchProbe& probe);
// The rightmost black point, from the left end to white x, that leaves less than 0.1 % at luminance 0.
SearchStop SearchBestBlackPoint(int leftEnd, int whiteX, const SearchProbe& probe);
// The lowest trackbar position in -12..12 at which no measured pixel is at 0. A trackbar at 0 is first
// moved to -12, so that the first probe, at 0, changes the picture.
SearchStop SearchSavingBlacks(int startPosition, const SearchProbe& probe);

// A probe that also stops once the search has run for longer than the limit.
SearchProbe WithTimeLimit(const SearchProbe& probe, DWORD limitMillis = kSearchTimeLimitMillis);
