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
#include "framework/Button.h"
#include "framework/ComboBox.h"
#include "framework/CommonDialogs.h"
#include "framework/DataExchange.h"
#include "framework/Dialog.h"
#include "framework/Edit.h"
#include "framework/Gdi.h"
#include "framework/Geometry.h"
#include "framework/ListBox.h"
#include "framework/Menu.h"
#include "framework/MessageLoop.h"
#include "framework/MessageMap.h"
#include "framework/ProgressCtrl.h"
#include "framework/RuntimeClass.h"
#include "framework/ScrollBar.h"
#include "framework/SliderCtrl.h"
#include "framework/SpinButtonCtrl.h"
#include "framework/Static.h"
#include "framework/String.h"
#include "framework/ToolTipCtrl.h"
#include "framework/WinApp.h"
#include "framework/Wnd.h"
