#include "recipes/FileTitle.h"

CString GetFileTitleNoExt(const CString& path)
{
    const int slash = path.ReverseFind(TEXT('\\'));
    if (slash < 0)
        return CString();
    const CString name = path.Mid(slash + 1);
    if (name.GetLength() <= 4)
        return CString();
    return name.Left(name.GetLength() - 4);
}
