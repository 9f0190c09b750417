#pragma once
// Where one image's time goes: the bench's own copy of the program's finishing sequence, each stage
// (the file's read, its header, the decode, each step, the encode, the write and replace) timed.
#include "framework/text/TString.h"
#include "postprocess/options/PostParams.h"

#include <functional>

// Finishes the file at path as the program does, rounds times (prepare before each, not timed), and
// prints one line a stage: its median and its share of the sum of the medians.
void PrintStageTimes(const TString& path, const PostParams& params, const std::function<void()>& prepare, int rounds);
