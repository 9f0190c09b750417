#pragma once
#include "postprocess/finishing/MagickHeaders.h"

#include <string>
#include <string_view>

// Image files are read and written by the program itself and handed to the library as memory with an
// explicit format: the library would otherwise read patterns in file names ("%d", "[...]", "format:")
// and open other files than the one named.

// "JPEG", "TIFF", "PNG" or "GIF" from the first bytes of a file; empty for anything else.
std::string FormatFromContent(std::string_view bytes);

// The format that a file name's extension asks for (.jpg, .jpeg, .tif, .tiff, .png, .gif); empty otherwise.
std::string FormatFromExtension(std::u16string_view path);

// Whole-file read; throws std::runtime_error with the system's reason.
std::string ReadWholeFile(const std::u16string& path);

// An image file's bytes with their format, one of the above; throws std::runtime_error when the file
// cannot be read or holds none of them.
struct EncodedImage
{
    Magick::Blob bytes;
    std::string format;
};
EncodedImage ReadEncodedImage(const std::u16string& path);

// Reads an image in one of the formats above; throws the library's exception or std::runtime_error.
Magick::Image ReadImageFile(const std::u16string& path);

// Width and height from the image's header, without decoding its pixels.
Magick::Geometry PingImage(const EncodedImage& image);

Magick::Image DecodeImage(const Magick::Blob& encoded, const std::string& format);
Magick::Blob EncodeImage(Magick::Image& image, const std::string& format);

// Replaces the file's content in one step: the data goes to a new file in the same folder, which then
// takes the file's place. On failure the file is left as it was, no temporary file remains, and
// std::runtime_error is thrown, naming the file.
void ReplaceFileContent(const std::u16string& path, const void* data, size_t size);

// Throws std::runtime_error, naming the file and why, when it is read-only: such a file is not replaced.
void RequireReplaceable(const std::u16string& path);
