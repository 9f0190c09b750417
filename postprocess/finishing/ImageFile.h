#pragma once
#include "framework/text/TString.h"
#include "postprocess/finishing/FinishGeometry.h"
#include "postprocess/finishing/MagickHeaders.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Image files are read and written by the program itself and handed to the library as memory with an
// explicit format: the library would otherwise read patterns in file names ("%d", "[...]", "format:")
// and open other files than the one named.

// "JPEG", "TIFF", "PNG" or "GIF" from the first bytes of a file; empty for anything else.
std::string FormatFromContent(std::string_view bytes);

// The format that a file name's extension asks for (.jpg, .jpeg, .tif, .tiff, .png, .gif); empty otherwise.
std::string FormatFromExtension(TStringView path);

// The system's text for an error code, in UTF-8, without its line end.
std::string SystemReason(DWORD error);

// Whole-file read; throws std::runtime_error with the system's reason.
std::string ReadWholeFile(const TString& path);

// An image file's bytes with their format, one of the above; throws std::runtime_error when the file
// cannot be read or holds none of them.
struct EncodedImage
{
    Magick::Blob bytes;
    std::string format;
};
EncodedImage ReadEncodedImage(const TString& path);

// Reads an image in one of the formats above; throws the library's exception or std::runtime_error.
Magick::Image ReadImageFile(const TString& path);

// Given the size a JPEG is stored at, the least size it may be decoded at, or nothing for all of it.
using ReducedJpegSize = std::function<std::optional<PixelSize>(PixelSize stored)>;

// As above; a JPEG is decoded at a reduced size when reducedSize gives one. stored receives the size
// of the image as stored in the file.
Magick::Image ReadImageFile(const TString& path, const ReducedJpegSize& reducedSize, PixelSize& stored);

// Width and height from the image's header, without decoding its pixels.
Magick::Geometry PingImage(const EncodedImage& image);

Magick::Image DecodeImage(const Magick::Blob& encoded, const std::string& format);
Magick::Blob EncodeImage(Magick::Image& image, const std::string& format);

// Replaces the file's content in one step: the data goes to a new file in the same folder, which then
// takes the file's place. On failure the file is left as it was, no temporary file remains, and
// std::runtime_error is thrown, naming the file.
void ReplaceFileContent(const TString& path, const void* data, size_t size);

// Throws std::runtime_error, naming the file and why, when it is read-only: such a file is not replaced.
void RequireReplaceable(const TString& path);
