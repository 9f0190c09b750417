#pragma once
#include "settings/FrenchCaptions.h"

#include <span>

// The options dialog's captions that change in French, in the order they are set.
std::span<const FrenchCaption> PostParamsConfigFrenchCaptions();
