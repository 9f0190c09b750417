#pragma once
#include <windows.h>

class CWnd;

// Which object owns which window, for every thread of the process (a worker's SendMessage runs the
// handler on the window's own thread, but FromHandle may be asked anywhere).
namespace WindowMap {
void Add(HWND window, CWnd* object);
void Remove(HWND window);
CWnd* Find(HWND window);
} // namespace WindowMap
