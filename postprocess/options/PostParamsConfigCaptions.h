#pragma once
#include <span>

#include <windows.h>

// The options dialog's captions that change in French, in the order they are set.
// Every other caption of the template reads the same in both languages.
struct DialogCaption {
    int controlId;
    const TCHAR* text;
};

std::span<const DialogCaption> PostParamsConfigFrenchCaptions();
