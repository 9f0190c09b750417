#include "tests/support/gtest_native.h"

#include "postprocess/finishing/FinishImage.h"
#include "postprocess/finishing/ImagePolicy.h"
#include "tests/postprocess/TestApplication.h"
#include "tests/postprocess/TestImages.h"

#include "framework/text/TextConvert.h"

#include <windows.h>

// Where the program cannot put its policy in force, it finishes no image: the file stays as the host
// wrote it, and the failure says why.
TEST(ImagePolicy, WithoutItsPolicyTheProgramFinishesNoImage)
{
    TempFolder folder;
    // The user's temporary folder, where a folder stands in the way of the policy's file.
    ASSERT_TRUE(SetEnvironmentVariable(TEXT("TMP"), folder.Path().c_str()));
    ASSERT_TRUE(SetEnvironmentVariable(TEXT("TEMP"), folder.Path().c_str()));
    const TString inTheWay = ImageConfigurationFolder() + TEXT("\\policy.xml");
    ASSERT_TRUE(CreateDirectory(ImageTemporaryFolder().c_str(), nullptr));
    ASSERT_TRUE(CreateDirectory(ImageConfigurationFolder().c_str(), nullptr));
    ASSERT_TRUE(CreateDirectory(inTheWay.c_str(), nullptr));

    EXPECT_FALSE(LoadImagePolicy());
    const std::string failure = ToUtf8(ImagePolicyFailure());
    EXPECT_NE(failure.find(ToUtf8(ImageConfigurationFolder())), std::string::npos) << failure;

    const TString image = folder.File(TEXT("photo.jpg"));
    const std::string written = MakeJpeg(64, 48, "");
    WriteFileBytes(image, written);
    const FinishResult result = FinishImageFile(image, PostParams::Defaults(), false);
    EXPECT_FALSE(result.succeeded);
    EXPECT_NE(ToUtf8(result.errorMessage).find("policy could not be put in force"), std::string::npos)
        << ToUtf8(result.errorMessage);
    EXPECT_EQ(ReadFileBytes(image), written);
    for (const TString& made : {inTheWay, ImageConfigurationFolder(), ImageTemporaryFolder()}) {
        // The other configuration files were written.
        for (const TString& file : FileNamesIn(made))
            DeleteFile((made + TEXT("\\") + file).c_str());
        RemoveDirectory(made.c_str());
    }
}
