#pragma once
#include "postprocess/options/PostParams.h"

#include <string>
#include <vector>

// Finishes input into output with the image library's own command line (`convert`), the same
// operations in the same order, from the values the program computes for these settings. The shadow
// works on written files there, as the library's command line must: one command up to the shadow,
// one for it, one after it. A JPEG that the first resize shrinks at least twice is read with the
// library's size hint, as the program reads it. Intermediate files go to workFolder. The commands that did the work
// (without those that only asked the library for sizes) are added to commands when it is given.
// With JpegRead::Whole the JPEG is read whole in every case, as it was before the hint.
enum class JpegRead
{
    AsTheProgram,
    Whole
};
void FinishWithConvert(const std::string& convert, const std::u16string& input, const std::u16string& output,
                       const PostParams& params, const std::u16string& workFolder,
                       std::vector<std::vector<std::string>>* commands = nullptr,
                       JpegRead jpegRead = JpegRead::AsTheProgram);
