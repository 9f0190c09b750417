#pragma once
#define IDD_TRAY_FIXTURE 300
