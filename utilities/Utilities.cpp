#include "utilities/Utilities.h"

#include <shellapi.h>

int GetComboDropCapacity(HWND comboBox)
{
    RECT dropped{};
    SendMessage(comboBox, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    const int itemHeight = static_cast<int>(SendMessage(comboBox, CB_GETITEMHEIGHT, 0, 0));
    if (itemHeight <= 0)
        return -5;
    return (dropped.bottom - dropped.top) / itemHeight - 5;
}

void ShowLastErrorBox(LPCTSTR operation)
{
    const DWORD code = GetLastError();
    LPTSTR systemText = nullptr;
    FormatMessage(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                  code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<LPTSTR>(&systemText), 0, nullptr);
    CString message;
    message.Format(TEXT("%s failed with error %d: %s"), operation ? operation : TEXT(""), static_cast<int>(code),
                   systemText ? systemText : TEXT(""));
    if (systemText)
        LocalFree(systemText);
    MessageBox(nullptr, message, TEXT("Error"), MB_OK);
}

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

void DrawArrowTriangle(int left, int top, int right, int bottom, TCHAR direction, HDC dc, COLORREF colour)
{
    const int mx = (left + right) / 2;
    const int my = (top + bottom) / 2;
    POINT outline[3];
    POINT seed;
    switch (direction) {
    case TEXT('L'):
        outline[0] = {right, top};
        outline[1] = {right, bottom};
        outline[2] = {left, my};
        seed = {right - 4, my};
        break;
    case TEXT('R'):
        outline[0] = {left, top};
        outline[1] = {left, bottom};
        outline[2] = {right, my};
        seed = {left + 2, my};
        break;
    case TEXT('U'):
        outline[0] = {right, bottom};
        outline[1] = {left, bottom};
        outline[2] = {mx, top};
        seed = {mx, bottom - 2};
        break;
    case TEXT('D'):
        outline[0] = {right, top};
        outline[1] = {left, top};
        outline[2] = {mx, bottom};
        seed = {mx, top + 2};
        break;
    default: return;
    }
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HBRUSH brush = CreateSolidBrush(colour);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    MoveToEx(dc, outline[0].x, outline[0].y, nullptr);
    LineTo(dc, outline[1].x, outline[1].y);
    LineTo(dc, outline[2].x, outline[2].y);
    LineTo(dc, outline[0].x, outline[0].y);
    FloodFill(dc, seed.x, seed.y, colour);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}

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
