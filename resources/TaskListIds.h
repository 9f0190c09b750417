#pragma once
// The task-list window's template and controls.
#define IDD_TASKLIST               218
#define IDC_TASKLIST_FILES         1000
#define IDC_TASKLIST_STOP          1095
#define IDC_TASKLIST_STATUS        1107
#define IDC_TASKLIST_HIDE          1110
#define IDC_TASKLIST_AUTOCLEAN     1113
#define IDC_TASKLIST_CLOSEWHENDONE 1115
#define IDC_TASKLIST_PROGRESS      1136
#define IDC_TASKLIST_COUNT         1243
