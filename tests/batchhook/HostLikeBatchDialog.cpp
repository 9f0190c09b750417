#include "tests/batchhook/HostLikeBatchDialog.h"

#include <algorithm>

namespace {

HWND AddControl(HWND parent, const HostLikeBatchFields& fields, int id, const TCHAR* className, DWORD style,
                const std::u16string& text = {})
{
    if (std::find(fields.omit.begin(), fields.omit.end(), id) != fields.omit.end())
        return nullptr;
    return CreateWindowEx(0, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 200, 100, parent,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandle(nullptr), nullptr);
}

} // namespace

HostLikeBatchDialog::HostLikeBatchDialog(const HostLikeBatchFields& fields)
{
    m_dialog = CreateWindowEx(0, TEXT("#32770"), TEXT("Batch process"), WS_POPUP, 0, 0, 600, 400, nullptr, nullptr,
                              GetModuleHandle(nullptr), nullptr);
    if (HWND list = AddControl(m_dialog, fields, 1751, TEXT("ListBox"), LBS_HASSTRINGS)) {
        for (const auto& source : fields.sources)
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(source.c_str()));
    }
    AddControl(m_dialog, fields, 1753, TEXT("Edit"), ES_AUTOHSCROLL, fields.folder);
    if (HWND combo = AddControl(m_dialog, fields, 1757, TEXT("ComboBox"), CBS_DROPDOWNLIST)) {
        for (const TCHAR* item : {TEXT("JPEG"), TEXT("TIFF"), TEXT("TIFF 16-bit"), TEXT("TIFF + JPEG"),
                                  TEXT("TIFF 16-bit + JPEG")})
            SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(fields.format), 0);
    }
    AddControl(m_dialog, fields, 1780, TEXT("Button"), BS_AUTOCHECKBOX, u"Same folder as source");
    if (HWND rename = AddControl(m_dialog, fields, 1781, TEXT("Button"), BS_AUTOCHECKBOX, u"Rename"))
        SendMessage(rename, BM_SETCHECK, fields.rename ? BST_CHECKED : BST_UNCHECKED, 0);
    AddControl(m_dialog, fields, 1782, TEXT("Edit"), ES_AUTOHSCROLL, fields.renameName);
    AddControl(m_dialog, fields, 1783, TEXT("Edit"), ES_AUTOHSCROLL, fields.renameStart);
    AddControl(m_dialog, fields, 1795, TEXT("Edit"), ES_AUTOHSCROLL, fields.suffix);
}

HostLikeBatchDialog::~HostLikeBatchDialog()
{
    DestroyWindow(m_dialog);
}
