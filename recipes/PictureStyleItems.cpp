#include "recipes/PictureStyleItems.h"

#include "settings/NumberedList.h"

namespace {
constexpr LPCTSTR kBuiltInNames[kBuiltInPictureStyles] = {
    TEXT("Standard"), TEXT("Portrait"), TEXT("Landscape"), TEXT("Neutral"), TEXT("Faithful"), TEXT("Monochrome"),
};

struct CustomStyleData
{
    CString path;
    int entry = 0;
};

int ItemCount(HWND styleList)
{
    return static_cast<int>(SendMessage(styleList, CB_GETCOUNT, 0, 0));
}

CustomStyleData* DataOf(HWND styleList, int index)
{
    if (index < kBuiltInPictureStyles)
        return nullptr;
    const LRESULT data = SendMessage(styleList, CB_GETITEMDATA, index, 0);
    return data == CB_ERR ? nullptr : reinterpret_cast<CustomStyleData*>(data);
}

int Attach(HWND styleList, LRESULT item, const CString& path, int entry)
{
    if (item < 0)
        return -1;
    SendMessage(styleList, CB_SETITEMDATA, item, reinterpret_cast<LPARAM>(new CustomStyleData{path, entry}));
    return static_cast<int>(item);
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
        DeleteCustomPictureStyle(styleList, kBuiltInPictureStyles);
}

void LoadCustomPictureStylesInto(HWND styleList)
{
    DeleteCustomPictureStyleItems(styleList);
    const NumberedList entries = CustomPictureStyleList();
    const int count = entries.GetCount();
    const int separatorLength = lstrlen(kPictureStyleSeparator);
    for (int k = 1; k <= count; ++k) {
        const CString entry = entries.Read(k);
        const int separator = entry.Find(kPictureStyleSeparator);
        if (separator >= 0)
            AppendCustomPictureStyle(styleList, entry.Left(separator), entry.Mid(separator + separatorLength), k);
    }
}

int AppendCustomPictureStyle(HWND styleList, const CString& name, const CString& path, int entry)
{
    return Attach(styleList,
                  SendMessage(styleList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(name))), path,
                  entry);
}

int InsertCustomPictureStyle(HWND styleList, int index, const CString& name, const CString& path, int entry)
{
    return Attach(styleList,
                  SendMessage(styleList, CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(name))),
                  path, entry);
}

void DeleteCustomPictureStyle(HWND styleList, int index)
{
    delete DataOf(styleList, index);
    SendMessage(styleList, CB_DELETESTRING, index, 0);
}

CString PictureStylePath(HWND styleList, int index)
{
    const CustomStyleData* data = DataOf(styleList, index);
    return data ? data->path : CString();
}

int PictureStyleEntry(HWND styleList, int index)
{
    const CustomStyleData* data = DataOf(styleList, index);
    return data ? data->entry : 0;
}

void SetPictureStyleEntry(HWND styleList, int index, int entry)
{
    if (CustomStyleData* data = DataOf(styleList, index))
        data->entry = entry;
}

CString PictureStyleName(HWND styleList, int index)
{
    const LRESULT length = SendMessage(styleList, CB_GETLBTEXTLEN, index, 0);
    if (length < 0)
        return CString();
    CString text;
    SendMessage(styleList, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.GetBuffer(static_cast<int>(length) + 1)));
    text.ReleaseBuffer(static_cast<int>(length));
    return text;
}

CString PictureStyleEntryText(const CString& name, const CString& path)
{
    return name + kPictureStyleSeparator + path;
}

int StoreCustomPictureStyle(const CString& entryText, HWND addButton)
{
    const int entry = CustomPictureStyleList().Append(entryText);
    if (entry >= kMaxCustomPictureStyles)
        EnableWindow(addButton, FALSE);
    return entry;
}
