#include "edittools/levels/LevelSearch.h"

namespace {

// Truncating toward zero, as the probes of the trackbar's negative half need.
int Middle(int lo, int hi)
{
    return (lo + hi) / 2;
}

} // namespace

SearchStop SearchBestWhitePoint(int blackX, int rightEnd, const SearchProbe& probe)
{
    int lo = blackX - 1, hi = rightEnd + 1, mid = lo;
    while (lo < hi - 1) {
        mid = Middle(lo, hi);
        if (SearchStop stop = probe.moveTo(mid); stop != SearchStop::None)
            return stop;
        // Exactly at the limit counts as too many clipped pixels here, but stops the stepping below.
        if (probe.measure() >= kWhitePointClipLimit)
            lo = mid;
        else
            hi = mid;
    }
    while (probe.measure() > kWhitePointClipLimit && mid < rightEnd)
        if (SearchStop stop = probe.moveTo(++mid); stop != SearchStop::None)
            return stop;
    return SearchStop::None;
}

SearchStop SearchBestBlackPoint(int leftEnd, int whiteX, const SearchProbe& probe)
{
    int lo = leftEnd - 1, hi = whiteX + 1, mid = hi;
    while (lo < hi - 1) {
        mid = Middle(lo, hi);
        if (SearchStop stop = probe.moveTo(mid); stop != SearchStop::None)
            return stop;
        if (probe.measure() >= kBlackPointClipLimit)
            hi = mid;
        else
            lo = mid;
    }
    while (probe.measure() > kBlackPointClipLimit && mid > leftEnd)
        if (SearchStop stop = probe.moveTo(--mid); stop != SearchStop::None)
            return stop;
    return SearchStop::None;
}

SearchStop SearchSavingBlacks(int startPosition, const SearchProbe& probe)
{
    if (startPosition == 0)
        if (SearchStop stop = probe.moveTo(kSavingBlacksLowest); stop != SearchStop::None)
            return stop;
    int lo = kSavingBlacksLowest - 1, hi = kSavingBlacksHighest + 1, mid = 0;
    double measured = 0;
    do {
        mid = Middle(lo, hi);
        if (SearchStop stop = probe.moveTo(mid); stop != SearchStop::None)
            return stop;
        measured = probe.measure();
        if (measured > 0)
            lo = mid;
        else
            hi = mid;
    } while (lo < hi - 1);
    while (measured > 0 && mid < kSavingBlacksHighest) {
        if (SearchStop stop = probe.moveTo(++mid); stop != SearchStop::None)
            return stop;
        measured = probe.measure();
    }
    return SearchStop::None;
}

SearchProbe WithTimeLimit(const SearchProbe& probe, DWORD limitMillis)
{
    const DWORD start = GetTickCount();
    SearchProbe limited = probe;
    limited.moveTo = [start, limitMillis, moveTo = probe.moveTo](int position) {
        if (GetTickCount() - start >= limitMillis)
            return SearchStop::TimeLimit;
        return moveTo(position);
    };
    return limited;
}
