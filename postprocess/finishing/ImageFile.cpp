#include "postprocess/finishing/ImageFile.h"

#include "postprocess/finishing/ImageWorkMonitor.h"

#include "framework/text/TextConvert.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <optional>
#include <stdexcept>

namespace {

[[noreturn]] void ThrowFileError(const char* action, const TString& path, DWORD error)
{
    throw std::runtime_error(std::string(action) + " \"" + ToUtf8(path) + "\": " + SystemReason(error));
}

class FileHandle
{
public:
    explicit FileHandle(HANDLE handle) : m_handle(handle) {}
    ~FileHandle() { Close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    bool Valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_handle; }
    bool Close()
    {
        if (!Valid())
            return true;
        const bool closed = CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE m_handle;
};

TString FolderOf(const TString& path)
{
    TCHAR full[MAX_PATH * 4];
    TCHAR* name = nullptr;
    const DWORD length = GetFullPathName(path.c_str(), static_cast<DWORD>(std::size(full)), full, &name);
    if (length == 0 || length >= std::size(full) || !name)
        ThrowFileError("cannot find the folder of", path, GetLastError());
    return TString(full, name);
}

// A new file of a name that no other file has, beside the file it is to replace. It is created here,
// exclusively: the system's temporary-name function reports success under Wine without having created
// the file, and a folder the program may not write to must read as such.
HANDLE CreateTemporaryFile(const TString& folder, const TString& replaced, TString& created)
{
    static std::atomic<unsigned> next{GetTickCount()};
    constexpr unsigned kNames = 0x10000;
    for (unsigned attempt = 0; attempt < kNames; ++attempt) {
        const unsigned number = next++ % kNames;
        TString name = TEXT("lks");
        for (int shift = 12; shift >= 0; shift -= 4)
            name += TEXT("0123456789ABCDEF")[(number >> shift) & 0xF];
        created = folder + name + TEXT(".tmp");
        HANDLE file =
            CreateFile(created.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE)
            return file;
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            ThrowFileError("cannot write", replaced, error);
    }
    ThrowFileError("cannot write", replaced, ERROR_FILE_EXISTS);
}

} // namespace

std::string SystemReason(DWORD error)
{
    TCHAR* text = nullptr;
    const DWORD length =
        FormatMessage(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                      nullptr, error, 0, reinterpret_cast<LPTSTR>(&text), 0, nullptr);
    TString reason = length ? TString(text, length) : TEXT("error ") + FromUtf8(std::to_string(error));
    LocalFree(text);
    while (!reason.empty() &&
           (reason.back() == TEXT('\n') || reason.back() == TEXT('\r') || reason.back() == TEXT(' ')))
        reason.pop_back();
    return ToUtf8(reason);
}

std::string FormatFromContent(std::string_view bytes)
{
    auto startsWith = [&](std::string_view magic) { return bytes.substr(0, magic.size()) == magic; };
    if (startsWith("\xFF\xD8\xFF"))
        return "JPEG";
    if (startsWith(std::string_view("II*\0", 4)) || startsWith(std::string_view("MM\0*", 4)))
        return "TIFF";
    if (startsWith("\x89PNG\r\n\x1A\n"))
        return "PNG";
    if (startsWith("GIF87a") || startsWith("GIF89a"))
        return "GIF";
    return {};
}

std::string FormatFromExtension(TStringView path)
{
    const size_t dot = path.find_last_of(TEXT('.'));
    if (dot == TStringView::npos || path.find_first_of(TEXT("\\/"), dot) != TStringView::npos)
        return {};
    TString extension(path.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(), [](TCHAR c) {
        return c >= TEXT('A') && c <= TEXT('Z') ? static_cast<TCHAR>(c - TEXT('A') + TEXT('a')) : c;
    });
    static const std::array<std::pair<TStringView, const char*>, 6> kFormats{{
        {TEXT("jpg"), "JPEG"},
        {TEXT("jpeg"), "JPEG"},
        {TEXT("tif"), "TIFF"},
        {TEXT("tiff"), "TIFF"},
        {TEXT("png"), "PNG"},
        {TEXT("gif"), "GIF"},
    }};
    for (const auto& [name, format] : kFormats)
        if (extension == name)
            return format;
    return {};
}

std::string ReadWholeFile(const TString& path)
{
    FileHandle file(CreateFile(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid())
        ThrowFileError("cannot open", path, GetLastError());
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file.Get(), &size))
        ThrowFileError("cannot examine", path, GetLastError());
    std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
        DWORD read = 0;
        if (!ReadFile(file.Get(), bytes.data() + done, chunk, &read, nullptr))
            ThrowFileError("cannot read", path, GetLastError());
        if (read == 0)
            break;
        done += read;
    }
    bytes.resize(done);
    return bytes;
}

Magick::Image DecodeImage(const Magick::Blob& encoded, const std::string& format)
{
    Magick::Image image;
    StopWhenAbandoned(image);
    image.magick(format);
    image.read(encoded);
    return image;
}

EncodedImage ReadEncodedImage(const TString& path)
{
    const std::string bytes = ReadWholeFile(path);
    std::string format = FormatFromContent(bytes);
    if (format.empty())
        throw std::runtime_error("\"" + ToUtf8(path) + "\" is not a JPEG, TIFF, PNG or GIF image");
    return {Magick::Blob(bytes.data(), bytes.size()), std::move(format)};
}

Magick::Image ReadImageFile(const TString& path)
{
    PixelSize stored{};
    return ReadImageFile(path, {}, stored);
}

Magick::Image ReadImageFile(const TString& path, const ReducedJpegSize& reducedSize, PixelSize& stored)
{
    const EncodedImage encoded = ReadEncodedImage(path);
    std::optional<PixelSize> atLeast;
    if (encoded.format == "JPEG" && reducedSize) {
        const Magick::Geometry header = PingImage(encoded);
        stored = {static_cast<int>(header.width()), static_cast<int>(header.height())};
        atLeast = reducedSize(stored);
    }
    if (!atLeast) {
        Magick::Image image = DecodeImage(encoded.bytes, encoded.format);
        stored = {static_cast<int>(image.columns()), static_cast<int>(image.rows())};
        return image;
    }
    // The decoder scales the image down in its transform by the largest factor that keeps it at
    // least this large: most of the pixels of the whole image are never made.
    Magick::Image image;
    StopWhenAbandoned(image);
    image.defineValue("jpeg", "size", std::to_string(atLeast->width) + "x" + std::to_string(atLeast->height));
    image.magick(encoded.format);
    image.read(encoded.bytes);
    image.defineSet("jpeg", "size", false);
    return image;
}

Magick::Geometry PingImage(const EncodedImage& image)
{
    Magick::Image header;
    header.magick(image.format);
    header.ping(image.bytes);
    return Magick::Geometry(header.columns(), header.rows());
}

Magick::Blob EncodeImage(Magick::Image& image, const std::string& format)
{
    Magick::Blob encoded;
    image.magick(format);
    image.write(&encoded);
    return encoded;
}

void RequireReplaceable(const TString& path)
{
    // Checked here: the system's replace drops the flag under Wine where Windows would refuse.
    const DWORD attributes = GetFileAttributes(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        throw std::runtime_error("cannot replace \"" + ToUtf8(path) + "\": the file is read-only");
}

void ReplaceFileContent(const TString& path, const void* data, size_t size)
{
    RequireReplaceable(path);
    TString temporaryPath;
    FileHandle file(CreateTemporaryFile(FolderOf(path), path, temporaryPath));
    // Every failure names the file being replaced: the temporary one means nothing to the user.
    auto fail = [&](const char* action, DWORD error) {
        file.Close();
        DeleteFile(temporaryPath.c_str());
        ThrowFileError(action, path, error);
    };
    const char* bytes = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(size - done, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file.Get(), bytes + done, chunk, &written, nullptr) || written == 0)
            fail("cannot write", GetLastError());
        done += written;
    }
    if (!FlushFileBuffers(file.Get()))
        fail("cannot write", GetLastError());
    if (!file.Close())
        fail("cannot write", GetLastError());
    if (!MoveFileEx(temporaryPath.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        fail("cannot replace", GetLastError());
}
