#pragma once
#include <windows.h>

#include "framework/text/String.h"

#include <unordered_map>

// The size of a file in bytes; 0 when it is missing or cannot be examined.
LONGLONG GetFileSize64(LPCTSTR path);

// What the files of a few folders are, each folder listed once, at its first use: for thousands of
// files that is one look per folder instead of one per file, and the system answers a look for a
// file that is not there yet by reading the whole folder. A listing is a snapshot; make a new
// object for a new look.
class FolderListings
{
public:
    // As GetFileSize64 would tell at the time of the folder's listing.
    LONGLONG FileSize(LPCTSTR path);
    // Whether the path names a file or a folder.
    bool Exists(LPCTSTR path);
    // Whether the folder that the path names a file of is not there (removed, renamed).
    bool FolderIsGone(LPCTSTR path);

private:
    struct Entry
    {
        LONGLONG size = 0;
        bool folder = false;
    };
    struct Listing
    {
        bool listed = false; // when not, each path of the folder is looked at by itself
        bool gone = false; // the folder is not there
        std::unordered_map<CString::Text, Entry> entries; // by upper-case name
    };
    // The entry of the path, or nullptr when the folder holds none by that name; sets lookAlone when
    // the path must be looked at by itself.
    const Entry* Find(LPCTSTR path, bool& lookAlone);
    const Listing& ListingOf(const CString::Text& folder);

    std::unordered_map<CString::Text, Listing> m_folders;
};
