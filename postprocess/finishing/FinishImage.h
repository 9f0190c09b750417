#pragma once
#include "framework/text/TString.h"
#include "postprocess/options/PostParams.h"

#include <string>

struct FinishResult
{
    bool succeeded = true;
    TString errorMessage; // the library's (or the system's) own message on failure
    TString image; // the image's path, which the failure's text names first
    bool abandoned = false; // the program is ending: the file is left as it was, and there is nothing to tell
};

// Finishes one converted image in place: reads it, applies the enabled steps in their fixed order and
// replaces the file with the result in one step. On failure, and when the image work is abandoned
// before the file is replaced, the file is left byte for byte as it was.
// The caller holds the image lock (a worker, or a program that finishes on one thread only); messages
// of the steps are shown in French when french.
FinishResult FinishImageFile(const TString& path, const PostParams& params, bool french);

// The text of the box that reports a failed image: the image's path, then the message.
TString FinishFailureText(const FinishResult& result, bool french);
