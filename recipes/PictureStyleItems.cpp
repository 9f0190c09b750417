#include "recipes/PictureStyleItems.h"

#include "settings/NumberedList.h"

#include <cstring>

namespace {
constexpr LPCTSTR kBuiltInNames[kBuiltInPictureStyles] = {
    TEXT("Standard"), TEXT("Portrait"), TEXT("Landscape"), TEXT("Neutral"), TEXT("Faithful"), TEXT("Monochrome"),
};

int ItemCount(HWND styleList)
{
    return static_cast<int>(SendMessage(styleList, CB_GETCOUNT, 0, 0));
}

LPTSTR ItemPath(HWND styleList, int index)
{
    const LRESULT data = SendMessage(styleList, CB_GETITEMDATA, index, 0);
    return data == CB_ERR ? nullptr : reinterpret_cast<LPTSTR>(data);
}
} // namespace

void AddBuiltInPictureStyles(HWND styleList)
{
    for (LPCTSTR name : kBuiltInNames)
        SendMessage(styleList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
}

void DeleteCustomPictureStyleItems(HWND styleList)
{
    while (ItemCount(styleList) > kBuiltInPictureStyles)
    {
        delete[] ItemPath(styleList, kBuiltInPictureStyles);
        SendMessage(styleList, CB_DELETESTRING, kBuiltInPictureStyles, 0);
    }
}

void LoadCustomPictureStylesInto(HWND styleList)
{
    DeleteCustomPictureStyleItems(styleList);
    const NumberedList entries = CustomPictureStyleList();
    const int count = entries.GetCount();
    for (int k = 1; k <= count; ++k)
    {
        const CString entry = entries.Read(k);
        const int separator = entry.Find(kPictureStyleSeparator);
        if (separator < 0)
            continue;
        const CString name = entry.Left(separator);
        const CString path = entry.Mid(separator + static_cast<int>(std::char_traits<TCHAR>::length(kPictureStyleSeparator)));
        const LRESULT item = SendMessage(styleList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(name)));
        if (item < 0)
            continue;
        auto* copy = new TCHAR[path.GetLength() + 1];
        std::memcpy(copy, static_cast<LPCTSTR>(path), (path.GetLength() + 1) * sizeof(TCHAR));
        SendMessage(styleList, CB_SETITEMDATA, item, reinterpret_cast<LPARAM>(copy));
    }
}

CString PictureStylePath(HWND styleList, int index)
{
    if (index < kBuiltInPictureStyles)
        return CString();
    const LPTSTR path = ItemPath(styleList, index);
    return path ? CString(path) : CString();
}
