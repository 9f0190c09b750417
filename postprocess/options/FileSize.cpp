#include "postprocess/options/FileSize.h"

namespace {

CString::Text UpperCase(CString::Text text)
{
    if (!text.empty())
        CharUpperBuff(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

// Names that the system takes for another than the one written (a short alias, a trailing dot or
// blank that it drops, wildcards): these are looked at by themselves.
bool IsPlainName(CString::View name)
{
    return !name.empty() && name.back() != TEXT('.') && name.back() != TEXT(' ') &&
           name.find_first_of(TEXT("~*?")) == CString::View::npos;
}

} // namespace

LONGLONG GetFileSize64(LPCTSTR path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesEx(path, GetFileExInfoStandard, &data) || (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return 0;
    return (static_cast<LONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

LONGLONG FolderListings::FileSize(LPCTSTR path)
{
    bool lookAlone = false;
    const Entry* entry = Find(path, lookAlone);
    if (lookAlone)
        return GetFileSize64(path);
    return entry && !entry->folder ? entry->size : 0;
}

bool FolderListings::Exists(LPCTSTR path)
{
    bool lookAlone = false;
    const Entry* entry = Find(path, lookAlone);
    if (lookAlone)
        return GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES;
    return entry != nullptr;
}

bool FolderListings::FolderIsGone(LPCTSTR path)
{
    const CString::View text(path);
    const size_t slash = text.find_last_of(TEXT('\\'));
    return slash != CString::View::npos && slash != 0 && ListingOf(CString::Text(text.substr(0, slash))).gone;
}

const FolderListings::Entry* FolderListings::Find(LPCTSTR path, bool& lookAlone)
{
    const CString::View text(path);
    const size_t slash = text.find_last_of(TEXT('\\'));
    const CString::View name = slash == CString::View::npos ? text : text.substr(slash + 1);
    lookAlone = slash == CString::View::npos || slash == 0 || !IsPlainName(name);
    if (lookAlone)
        return nullptr;
    const Listing& listing = ListingOf(CString::Text(text.substr(0, slash)));
    if (!listing.listed) {
        lookAlone = true;
        return nullptr;
    }
    const auto found = listing.entries.find(UpperCase(CString::Text(name)));
    return found == listing.entries.end() ? nullptr : &found->second;
}

const FolderListings::Listing& FolderListings::ListingOf(const CString::Text& folder)
{
    const auto known = m_folders.find(folder);
    if (known != m_folders.end())
        return known->second;
    Listing& listing = m_folders[folder];
    WIN32_FIND_DATA found;
    const HANDLE search = FindFirstFileEx((folder + TEXT("\\*")).c_str(), FindExInfoBasic, &found,
                                          FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE) {
        // A folder that is not there holds nothing; any other failure leaves the looks to each path.
        const DWORD error = GetLastError();
        listing.listed = error == ERROR_PATH_NOT_FOUND || error == ERROR_FILE_NOT_FOUND;
        // Only a folder that the system says is not there: an unreachable share fails otherwise.
        if (listing.listed && GetFileAttributes(folder.c_str()) == INVALID_FILE_ATTRIBUTES) {
            const DWORD missing = GetLastError();
            listing.gone = missing == ERROR_PATH_NOT_FOUND || missing == ERROR_FILE_NOT_FOUND;
        }
        return listing;
    }
    do {
        const bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        const LONGLONG size = (static_cast<LONGLONG>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
        listing.entries.emplace(UpperCase(found.cFileName), Entry{size, isFolder});
    } while (FindNextFile(search, &found));
    listing.listed = GetLastError() == ERROR_NO_MORE_FILES;
    FindClose(search);
    if (!listing.listed)
        listing.entries.clear();
    return listing;
}
