#include "tests/postprocess/batchhook/HostLikeBatchDialog.h"

#include "hostlink/HostBatchControls.h"

#include <algorithm>

namespace {

HWND AddControl(HWND parent, const HostLikeBatchFields& fields, int id, const TCHAR* className, DWORD style,
                const std::u16string& text = {}, RECT place = {0, 0, 200, 100})
{
    if (std::find(fields.omit.begin(), fields.omit.end(), id) != fields.omit.end())
        return nullptr;
    return CreateWindowEx(0, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, place.left, place.top, place.right,
                          place.bottom, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                          GetModuleHandle(nullptr), nullptr);
}

} // namespace

HostLikeBatchDialog::HostLikeBatchDialog(const HostLikeBatchFields& fields)
{
    // No caption or border: client and window coordinates coincide.
    m_dialog = CreateWindowEx(0, TEXT("#32770"), TEXT("Batch process"), WS_POPUP, 100, 100, 600, 500, nullptr, nullptr,
                              GetModuleHandle(nullptr), nullptr);
    if (HWND start =
            AddControl(m_dialog, fields, 1, TEXT("Button"), BS_PUSHBUTTON, fields.startCaption, {380, 440, 100, 28}))
        EnableWindow(start, fields.startEnabled);
    if (HWND list = AddControl(m_dialog, fields, kHostBatchSourceList, TEXT("ListBox"), LBS_HASSTRINGS, {},
                               {10, 40, 300, 300})) {
        for (const auto& source : fields.sources)
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(source.c_str()));
    }
    AddControl(m_dialog, fields, kHostBatchOutputFolder, TEXT("Edit"), ES_AUTOHSCROLL, fields.folder,
               {330, 40, 250, 22});
    AddControl(m_dialog, fields, kHostBatchFolderLabel, TEXT("Static"), 0, u"Output folder:", {336, 20, 100, 16});
    if (HWND combo = AddControl(m_dialog, fields, kHostBatchFormat, TEXT("ComboBox"), CBS_DROPDOWNLIST)) {
        for (const TCHAR* item :
             {TEXT("JPEG"), TEXT("TIFF"), TEXT("TIFF 16-bit"), TEXT("TIFF + JPEG"), TEXT("TIFF 16-bit + JPEG")})
            SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(fields.format), 0);
    }
    AddControl(m_dialog, fields, kHostBatchSameFolder, TEXT("Button"), BS_AUTOCHECKBOX, u"Same folder as source");
    if (HWND rename = AddControl(m_dialog, fields, kHostBatchRename, TEXT("Button"), BS_AUTOCHECKBOX, u"Rename"))
        SendMessage(rename, BM_SETCHECK, fields.rename ? BST_CHECKED : BST_UNCHECKED, 0);
    AddControl(m_dialog, fields, kHostBatchRenameName, TEXT("Edit"), ES_AUTOHSCROLL, fields.renameName);
    AddControl(m_dialog, fields, kHostBatchRenameStart, TEXT("Edit"), ES_AUTOHSCROLL, fields.renameStart);
    AddControl(m_dialog, fields, kHostBatchSuffix, TEXT("Edit"), ES_AUTOHSCROLL, fields.suffix);
    if (HWND handOff = AddControl(m_dialog, fields, kHostBatchEditorHandOff, TEXT("Button"), BS_AUTOCHECKBOX,
                                  u"Hand over to editor"))
        SendMessage(handOff, BM_SETCHECK, fields.editorHandOff ? BST_CHECKED : BST_UNCHECKED, 0);
    AddControl(m_dialog, fields, kHostBatchEditorPath, TEXT("Edit"), ES_AUTOHSCROLL, fields.editorPath);
}

void HostLikeBatchDialog::Show()
{
    ShowWindow(m_dialog, SW_SHOW);
    SetForegroundWindow(m_dialog);
}

HostLikeBatchDialog::~HostLikeBatchDialog()
{
    DestroyWindow(m_dialog);
}
