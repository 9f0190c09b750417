#pragma once
#include "postprocess/options/PostParams.h"

#include <functional>

#include <windows.h>

// Settings with every finishing step switched on and the dialog's rules easy to see.
PostParams AllStepsOn();

// Opens the options dialog on this thread (the program's modal loop) while the user acts on it from a
// thread of their own; returns when both are done. A user who leaves the dialog open gets it cancelled.
void WithUser(const std::function<void()>& openDialog, const std::function<void(HWND dialog)>& user);

// Runs the dialog on the settings and gives back its working copy, as the user left it.
PostParams EditInDialog(const PostParams& settings, const std::function<void(HWND dialog)>& user);

// The registry section the settings live in for these tests; cleared on construction and destruction.
class CleanSettingsRegistry
{
public:
    CleanSettingsRegistry();
    ~CleanSettingsRegistry();
};
