#pragma once
#include <windows.h>

#include "framework/String.h"

// Visible rows of a combo box's drop-down list, less a margin of five; zero or negative when the
// drop-down is short.
int GetComboDropCapacity(HWND comboBox);

// "<operation> failed with error <code>: <system text>" in a box titled "Error", for the calling
// thread's last error.
void ShowLastErrorBox(LPCTSTR operation);

// Moves the file to the recycle bin without any question, progress or error window.
void DeleteToRecycleBin(const CString& path);

// A filled triangle inside the rectangle pointing 'L', 'R', 'U' or 'D'; any other character draws
// nothing.
void DrawArrowTriangle(int left, int top, int right, int bottom, TCHAR direction, HDC dc, COLORREF colour);

// The name after the last backslash without its last four characters (a dot and a three-letter
// extension); empty when the path has no backslash or the name is that short.
CString GetFileTitleNoExt(const CString& path);
