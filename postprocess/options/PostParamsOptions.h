#pragma once
#include "postprocess/options/PostParams.h"

// The whole cycle behind the "Options..." button: the options dialog edits a working copy of the
// settings, the copy goes back into them (after OK and after Cancel alike), two plausibility checks
// switch off a watermark without a readable file and a resize to 0 x 0, and the settings are saved.
void EditPostParamsInOptionsDialog(PostParams& settings);
