#include "recipes/RecycleBin.h"

#include <shellapi.h>

void DeleteToRecycleBin(const CString& path)
{
    // The source is a list of names ended by an empty one.
    CString::Text source = path.Str();
    source.push_back(TEXT('\0'));
    source.push_back(TEXT('\0'));
    SHFILEOPSTRUCT operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = source.c_str();
    operation.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_ALLOWUNDO | FOF_SIMPLEPROGRESS | FOF_NOCONFIRMMKDIR |
                       FOF_NOERRORUI | FOF_NORECURSION;
    SHFileOperation(&operation);
}
