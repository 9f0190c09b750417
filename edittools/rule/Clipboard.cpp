#include "edittools/rule/Clipboard.h"

#include <cstring>
#include <string>

namespace {

// The angle texts are plain ASCII; CF_TEXT carries them as they stand.
std::string AnsiBytes(const CString& text)
{
    std::string bytes;
    for (int i = 0; i < text.GetLength(); ++i)
        bytes += static_cast<char>(text.GetAt(i) < 0x80 ? text.GetAt(i) : '?');
    return bytes;
}

} // namespace

bool PutTextOnClipboard(HWND owner, const CString& text)
{
    if (!OpenClipboard(owner))
        return false;
    EmptyClipboard();
    const std::string bytes = AnsiBytes(text);
    bool written = false;
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size() + 1)) {
        if (void* target = GlobalLock(memory)) {
            std::memcpy(target, bytes.c_str(), bytes.size() + 1);
            GlobalUnlock(memory);
            written = SetClipboardData(CF_TEXT, memory) != nullptr;
        }
        // Once the clipboard has taken the block it owns it.
        if (!written)
            GlobalFree(memory);
    }
    CloseClipboard();
    return written;
}
