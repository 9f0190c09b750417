#pragma once
#include "framework/text/TString.h"
#include "postprocess/finishing/MagickHeaders.h"

#include <string>
#include <string_view>
#include <vector>

// Fixtures made at test time, without any image format of the library's own (the program's policy
// admits only the formats it needs).

// A photo-like image: smooth colour ramps with fine detail, so resampling and re-encoding show.
Magick::Image MakePhoto(int columns, int rows);

// A photograph-like scene: light and shade at every scale, hard-edged shapes and a fine grain, the
// same at every run.
Magick::Image MakeScene(int columns, int rows);

// An EXIF block holding only the capture date (DateTimeOriginal), as a JPEG's APP1 carries it.
std::string ExifWithCaptureDate(std::string_view date);

// A JPEG of the photo above, with the capture date when date is not empty.
std::string MakeJpeg(int columns, int rows, std::string_view date);

// An image in a format ("JPEG" at quality 92, "PNG", "TIFF").
std::string Encoded(Magick::Image image, const std::string& format);

// A PNG with a translucent round mark on a transparent ground.
std::string MakeWatermarkPng(int columns, int rows);

// A unique empty folder under the Windows temporary folder, removed with its files at the end.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const TString& Path() const { return m_path; }
    TString File(TStringView name) const { return m_path + TEXT("\\") + TString(name); }
    // The names of the files in the folder, sorted.
    std::vector<TString> FileNames() const;

private:
    TString m_path;
};

// The names of the files in a folder, sorted.
std::vector<TString> FileNamesIn(const TString& folder);

void WriteFileBytes(const TString& path, std::string_view bytes);
std::string ReadFileBytes(const TString& path);
