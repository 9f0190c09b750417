#include "tests/support/gtest_native.h"

#include "postprocess/finishing/FinishImage.h"
#include "postprocess/finishing/ImageFile.h"
#include "postprocess/finishing/ImagePolicy.h"
#include "tests/postprocess/FinishCases.h"
#include "tests/postprocess/PixelCompare.h"
#include "tests/postprocess/TestApplication.h"
#include "tests/postprocess/TestImages.h"

#include "framework/text/TextConvert.h"

#include <windows.h>

#include <cstdint>

namespace {

std::string InputFor(const TString& file)
{
    const std::string format = FormatFromExtension(file);
    if (format == "JPEG")
        return MakeJpeg(640, 480, "2021:06:15 10:20:30");
    return Encoded(MakePhoto(640, 480), format);
}

// A PNG without the chunks that carry the time it was written at (tIME, the date texts), which two
// runs never share; any other file as it is.
std::string WithoutWriteTimes(const std::string& file)
{
    if (file.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0)
        return file;
    std::string kept = file.substr(0, 8);
    for (size_t at = 8; at + 12 <= file.size();) {
        const size_t length = (size_t(uint8_t(file[at])) << 24) | (size_t(uint8_t(file[at + 1])) << 16) |
                              (size_t(uint8_t(file[at + 2])) << 8) | size_t(uint8_t(file[at + 3]));
        const std::string chunk = file.substr(at, 12 + length);
        const std::string type = chunk.substr(4, 4);
        if (type != "tIME" && !(type == "tEXt" && chunk.compare(8, 5, "date:") == 0))
            kept += chunk;
        at += 12 + length;
    }
    return kept;
}

// Runs the Windows build's case program over the folder; what it printed, or why it did not run.
std::string FinishWithTheWindowsProgram(const TString& folder, DWORD& exitCode)
{
    WCHAR* program = wine_get_dos_file_name(FINISH_CASES_PE);
    TString commandLine = TEXT("\"") + TString(program) + TEXT("\" \"") + folder + TEXT("\"");
    HeapFree(GetProcessHeap(), 0, program);
    SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
    const TString printed = folder + TEXT("\\printed.txt");
    HANDLE output = CreateFile(printed.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inheritable, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFO startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = output;
    PROCESS_INFORMATION process{};
    const bool started =
        CreateProcess(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    CloseHandle(output);
    if (!started)
        return "the Windows program did not start: error " + std::to_string(GetLastError());
    WaitForSingleObject(process.hProcess, 240000);
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return ReadFileBytes(printed);
}

} // namespace

// The Windows program's finishing, run in its own executable, gives the winelib build's result for
// every case: the same bytes, but for the time a PNG says it was written at. The first case has a
// watermark, and the Windows program runs it first after its start.
TEST(BuildsAgree, EveryFinishingGivesTheSameFileInBothBuilds)
{
    ASSERT_TRUE(LoadImagePolicy()) << ToUtf8(ImagePolicyFailure());
    TempFolder windows, winelib;
    const std::string mark = MakeWatermarkPng(64, 64);
    const std::vector<FinishCase> cases = FinishCases(winelib.File(kFinishCaseWatermark));
    for (const TempFolder* folder : {&windows, &winelib}) {
        WriteFileBytes(folder->File(kFinishCaseWatermark), mark);
        for (const FinishCase& c : cases)
            WriteFileBytes(folder->File(c.file), InputFor(c.file));
    }

    DWORD exitCode = STILL_ACTIVE;
    const std::string printed = FinishWithTheWindowsProgram(windows.Path(), exitCode);
    EXPECT_EQ(exitCode, 0u) << printed;

    for (const FinishCase& c : cases) {
        SCOPED_TRACE(ToUtf8(c.file));
        const FinishResult result = FinishImageFile(winelib.File(c.file), c.params, false);
        ASSERT_TRUE(result.succeeded) << ToUtf8(result.errorMessage);
        const std::string expected = ReadFileBytes(winelib.File(c.file));
        const std::string got = ReadFileBytes(windows.File(c.file));
        EXPECT_NE(got, InputFor(c.file)) << "the Windows program left the file as it was";
        if (WithoutWriteTimes(got) == WithoutWriteTimes(expected))
            continue;
        // Say how far apart they are.
        const std::string format = FormatFromExtension(c.file);
        const Magick::Image a = DecodeImage(Magick::Blob(expected.data(), expected.size()), format);
        const Magick::Image b = DecodeImage(Magick::Blob(got.data(), got.size()), format);
        if (a.size() != b.size()) {
            ADD_FAILURE() << "sizes " << std::string(a.size()) << " and " << std::string(b.size());
            continue;
        }
        const PixelDifference difference = ComparePixels(a, b);
        ADD_FAILURE() << "the files differ: " << difference.differingPixels << " pixels, by up to "
                      << difference.largestChannelDifference;
    }
}
