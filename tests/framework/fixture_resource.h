#pragma once
#define IDD_FIXTURE      100
#define IDC_FIXTURE_TEXT 1001
#define IDS_FIXTURE      200
