// Finishes the cases of the builds' comparison in the folder named on its command line, as the Windows
// program does: the image library's configuration put in force first, then each file in the cases'
// order. Prints each failure and exits with 1 when any failed.
#include "postprocess/finishing/FinishImage.h"
#include "postprocess/finishing/ImagePolicy.h"
#include "tests/postprocess/FinishCases.h"
#include "tests/postprocess/TestApplication.h"

#include "framework/text/TextConvert.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdio>

int main()
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments || count != 2) {
        std::fprintf(stderr, "usage: finish_cases_pe FOLDER\n");
        return 2;
    }
    const TString folder = arguments[1];
    LocalFree(arguments);
    LoadImagePolicy();
    int failed = 0;
    for (const FinishCase& c : FinishCases(folder + TEXT("\\") + kFinishCaseWatermark)) {
        const FinishResult result = FinishImageFile(folder + TEXT("\\") + c.file, c.params, false);
        if (!result.succeeded) {
            std::printf("%s: %s\n", ToUtf8(c.file).c_str(), ToUtf8(result.errorMessage).c_str());
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
