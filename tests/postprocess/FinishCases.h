#pragma once
#include "framework/text/TString.h"
#include "postprocess/options/PostParams.h"

#include <vector>

// The finishings whose results the two builds must agree on: every step with the options that change
// what the image library is asked, in each format written. The first has a watermark: the first image
// of a program's run is where a configuration the library reads lazily shows.
struct FinishCase
{
    TString file; // its name in the case folder; the extension gives the format
    PostParams params;
};

// The cases, for the watermark file named.
std::vector<FinishCase> FinishCases(const TString& watermark);

// The watermark's name in the case folder.
inline constexpr TCHAR kFinishCaseWatermark[] = TEXT("mark.png");
