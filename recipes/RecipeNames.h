#pragma once
#include "framework/text/String.h"

// Recipe names become file names in the recipes folder, so a name must stay one file-name component
// there: nothing in it may reach another folder, a device or a file the user did not name.

// White space removed from both ends.
CString TrimRecipeName(const CString& name);

// True for a name that is one component: not empty, no \ / : * ? " < > | or control character, not
// "." or "..", no trailing dot or blank, not a reserved device name (CON, NUL, COM1, LPT1..., also
// with an extension).
bool IsOneFileNameComponent(const CString& name);

// The name as a recipe of `folder` (which ends with a backslash): one component, the recipe file's
// path within MAX_PATH, and a file of that name can be created there. The test creates a new file only
// (never truncating one) and lets the system delete it when closed; a file that exists already under
// the name proves the name valid without being touched.
bool IsValidRecipeName(const CString& folder, const CString& name);
