#pragma once
#include "tests/support/gtest_native.h"

#include "framework/app/WinApp.h"
#include "postprocess/options/PostParams.h"

// Each test starts the program with its post-processing settings at their defaults, stored where the
// program reads them, and leaves nothing stored behind. The test program's application object stands
// for the program's: its registry key is the program's.
class DefaultSettingsTest : public testing::Test
{
protected:
    static constexpr LPCTSTR kSettingsRoot = TEXT("Software\\Ostrawind");

    void SetUp() override
    {
        RegDeleteTree(HKEY_CURRENT_USER, kSettingsRoot);
        AfxGetApp()->SetRegistryKey(TEXT("Ostrawind"));
        PostParams::Defaults().Save();
    }
    void TearDown() override { RegDeleteTree(HKEY_CURRENT_USER, kSettingsRoot); }
};
