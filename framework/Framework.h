#pragma once
// The whole class library: application, windows, dialogs, message maps, data exchange, controls, GDI,
// menus and common dialogs.
//
// Where it differs from what a reader of the usual class library expects:
// - A program defines one static object of its CWinApp class and links the framework_entry objects,
//   whose WinMain calls InitInstance (and Run only when it returns TRUE).
// - The application name is read and changed with GetAppName/SetAppName (any thread).
// - Map entries name handlers as member pointers: ON_BN_CLICKED(IDC_GO, &CMyDialog::OnGo).
// - A modal dialog ends through CDialog::EndDialog only, never through the system's ::EndDialog.
// - Dialog templates carry no list items: fill lists before calling the base OnInitDialog.
#include "framework/app/MessageLoop.h"
#include "framework/app/WinApp.h"
#include "framework/controls/Button.h"
#include "framework/controls/ComboBox.h"
#include "framework/controls/Edit.h"
#include "framework/controls/ListBox.h"
#include "framework/controls/ProgressCtrl.h"
#include "framework/controls/ScrollBar.h"
#include "framework/controls/SliderCtrl.h"
#include "framework/controls/SpinButtonCtrl.h"
#include "framework/controls/Static.h"
#include "framework/controls/ToolTipCtrl.h"
#include "framework/dialogs/CommonDialogs.h"
#include "framework/dialogs/DataExchange.h"
#include "framework/dialogs/Dialog.h"
#include "framework/gdi/Gdi.h"
#include "framework/gdi/Geometry.h"
#include "framework/text/String.h"
#include "framework/windows/Menu.h"
#include "framework/windows/MessageMap.h"
#include "framework/windows/RuntimeClass.h"
#include "framework/windows/Wnd.h"
