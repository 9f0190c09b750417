#pragma once
// Timing of the benchmarks: one run of a body in milliseconds, and the median of several.
#include <windows.h>

#include <algorithm>
#include <vector>

inline double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

template <typename Body>
double TimeOf(Body body)
{
    LARGE_INTEGER from;
    LARGE_INTEGER to;
    QueryPerformanceCounter(&from);
    body();
    QueryPerformanceCounter(&to);
    return Milliseconds(from, to);
}

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
