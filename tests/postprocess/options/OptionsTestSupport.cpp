#include "OptionsTestSupport.h"

#include "tests/support/gtest_native.h"

#include "UserActions.h"
#include "framework/app/WinApp.h"
#include "framework/app/WinThread.h"
#include "postprocess/options/PostParamsConfigDialog.h"
#include "resources/OptionsResource.h"

namespace {
CWinApp theTestApp(TEXT("Larkspur"));
constexpr TCHAR kRegistryKey[] = TEXT("Ostrawind Options Test");
constexpr TCHAR kRegistryRoot[] = TEXT("Software\\Ostrawind Options Test");
} // namespace

PostParams AllStepsOn()
{
    PostParams p = PostParams::Defaults();
    for (int PostParams::*enable :
         {&PostParams::BorderEnable, &PostParams::ShadowEnable, &PostParams::CanevasEnable, &PostParams::FrameEnable,
          &PostParams::DateEnable, &PostParams::LegendEnable, &PostParams::WatermarkEnable, &PostParams::ResizeEnable})
        p.*enable = 1;
    return p;
}

void WithUser(const std::function<void()>& openDialog, const std::function<void(HWND dialog)>& user)
{
    WinThread userThread([&] {
        HWND dialog = WaitForDialogWithControl(IDC_BORDER_ENABLE, u"Button");
        if (!dialog) {
            ADD_FAILURE() << "the options dialog did not come up";
            return;
        }
        user(dialog);
        CancelAllUntilClosed(dialog);
    });
    openDialog();
    userThread.Join();
}

PostParams EditInDialog(const PostParams& settings, const std::function<void(HWND dialog)>& user)
{
    CPostParamsConfigDialog dialog(settings);
    WithUser([&] { dialog.DoModal(); }, user);
    PostParams result = settings;
    dialog.CopyTo(result);
    return result;
}

CleanSettingsRegistry::CleanSettingsRegistry()
{
    RegDeleteTree(HKEY_CURRENT_USER, kRegistryRoot);
    theTestApp.SetRegistryKey(kRegistryKey);
}

CleanSettingsRegistry::~CleanSettingsRegistry()
{
    RegDeleteTree(HKEY_CURRENT_USER, kRegistryRoot);
}
