#pragma once
// The recipe-name dialog and the progress box.
#define IDD_RECIPE_NAME 183
#define IDC_RECIPE_NAME 1070
#define IDD_PROGRESS    163
