#pragma once
#include "postprocess/options/PostParams.h"

#include <string>
#include <vector>

// Finishes input into output with the image library's own command line (`convert`), the same
// operations in the same order, from the values the program computes for these settings. The shadow
// works on written files there, as the library's command line must: one command up to the shadow,
// one for it, one after it. Intermediate files go to workFolder. The commands that did the work
// (without those that only asked the library for sizes) are added to commands when it is given.
void FinishWithConvert(const std::string& convert, const std::u16string& input, const std::u16string& output,
                       const PostParams& params, const std::u16string& workFolder,
                       std::vector<std::vector<std::string>>* commands = nullptr);
