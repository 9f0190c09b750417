#include "hostlink/WindowDpi.h"

namespace {

// MONITOR_DPI_TYPE's MDT_EFFECTIVE_DPI.
constexpr int kEffectiveDpi = 0;

// Looked up at run time: Windows 7 has none of them, and an import would keep the program from starting.
struct DpiFunctions
{
    DPI_AWARENESS_CONTEXT(WINAPI* windowContext)(HWND) = nullptr;
    DPI_AWARENESS(WINAPI* awarenessOf)(DPI_AWARENESS_CONTEXT) = nullptr;
    UINT(WINAPI* dpiForWindow)(HWND) = nullptr;
    HRESULT(WINAPI* dpiForMonitor)(HMONITOR, int, UINT*, UINT*) = nullptr;

    bool Complete() const { return windowContext && awarenessOf && dpiForWindow && dpiForMonitor; }
};

template <typename Function>
void LookUp(Function& function, HMODULE module, const char* name)
{
    if (module)
        function = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

DpiFunctions LookUpDpiFunctions()
{
    DpiFunctions functions;
    const HMODULE user32 = GetModuleHandleW(TEXT("user32.dll"));
    LookUp(functions.windowContext, user32, "GetWindowDpiAwarenessContext");
    LookUp(functions.awarenessOf, user32, "GetAwarenessFromDpiAwarenessContext");
    LookUp(functions.dpiForWindow, user32, "GetDpiForWindow");
    // Kept loaded for the rest of the process.
    LookUp(functions.dpiForMonitor, LoadLibraryW(TEXT("shcore.dll")), "GetDpiForMonitor");
    return functions;
}

} // namespace

POINT PhysicalToWindowSpace(POINT physical, WindowDpi dpi)
{
    if (dpi.space == dpi.physical || dpi.physical == 0)
        return physical;
    const int space = static_cast<int>(dpi.space), monitor = static_cast<int>(dpi.physical);
    return {MulDiv(physical.x, space, monitor), MulDiv(physical.y, space, monitor)};
}

WindowDpi DpiOfWindow(HWND window)
{
    static const DpiFunctions functions = LookUpDpiFunctions();
    if (!functions.Complete())
        return {};
    const DPI_AWARENESS awareness = functions.awarenessOf(functions.windowContext(window));
    if (awareness != DPI_AWARENESS_UNAWARE && awareness != DPI_AWARENESS_SYSTEM_AWARE)
        return {};
    UINT dpiX = 0, dpiY = 0;
    const HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
    if (FAILED(functions.dpiForMonitor(monitor, kEffectiveDpi, &dpiX, &dpiY)) || dpiX == 0)
        return {};
    const UINT space = functions.dpiForWindow(window);
    return space == 0 ? WindowDpi{} : WindowDpi{space, dpiX};
}

LPARAM PhysicalClientPointParam(HWND window, int x, int y)
{
    const POINT point = PhysicalToWindowSpace({x, y}, DpiOfWindow(window));
    return MAKELPARAM(point.x, point.y);
}
