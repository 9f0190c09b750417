#include "framework/dialogs/CommonDialogs.h"

#include <algorithm>

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, WindowArg parent)
{
    m_customColors.fill(RGB(255, 255, 255));
    m_cc.lStructSize = sizeof(m_cc);
    m_cc.hwndOwner = parent;
    m_cc.rgbResult = initial;
    m_cc.lpCustColors = m_customColors.data();
    m_cc.Flags = flags;
}

INT_PTR CColorDialog::DoModal()
{
    // The system writes the colour being edited into the record as it goes, also when the user cancels.
    const COLORREF initial = m_cc.rgbResult;
    if (ChooseColorW(&m_cc))
        return IDOK;
    m_cc.rgbResult = initial;
    return IDCANCEL;
}

CFontDialog::CFontDialog(LPLOGFONT font, DWORD flags, WindowArg parent)
{
    m_cf.lStructSize = sizeof(m_cf);
    m_cf.hwndOwner = parent;
    m_cf.Flags = flags;
    m_cf.lpLogFont = font ? font : &m_font;
    if (font)
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
}

INT_PTR CFontDialog::DoModal()
{
    // As with colours, the system writes the font being edited into the record before the user decides.
    const LOGFONT initial = *m_cf.lpLogFont;
    if (ChooseFontW(&m_cf))
        return IDOK;
    *m_cf.lpLogFont = initial;
    return IDCANCEL;
}

CFileDialog::CFileDialog(BOOL openDialog, LPCTSTR defaultExtension, LPCTSTR fileName, DWORD flags, LPCTSTR filter,
                         WindowArg parent)
    : m_openDialog(openDialog)
{
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.hwndOwner = parent;
    // Without the Explorer style a multiple selection comes back separated by spaces.
    m_ofn.Flags = flags | OFN_EXPLORER;
    m_ofn.lpstrFile = m_fileName.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_fileName.size());
    if (fileName)
        lstrcpynW(m_fileName.data(), fileName, static_cast<int>(m_fileName.size()));
    if (defaultExtension) {
        m_defaultExtension = defaultExtension;
        m_ofn.lpstrDefExt = m_defaultExtension.c_str();
    }
    if (filter) {
        m_filter = filter;
        std::replace(m_filter.begin(), m_filter.end(), TEXT('|'), TEXT('\0'));
        // The system reads pairs up to an empty string: make sure one ends the list.
        m_filter.append(2, TEXT('\0'));
        m_ofn.lpstrFilter = m_filter.c_str();
    }
}

INT_PTR CFileDialog::DoModal()
{
    const BOOL chosen = m_openDialog ? GetOpenFileNameW(&m_ofn) : GetSaveFileNameW(&m_ofn);
    return chosen ? IDOK : IDCANCEL;
}

CString CFileDialog::StringAt(const TCHAR* text) const
{
    const TCHAR* end = std::find(text, BufferEnd(), TEXT('\0'));
    return CString(CString::View(text, static_cast<size_t>(end - text)));
}

CString CFileDialog::GetPathName() const
{
    return m_ofn.lpstrFile && m_ofn.nMaxFile ? StringAt(m_ofn.lpstrFile) : CString();
}

POSITION CFileDialog::GetStartPosition() const
{
    if (!m_ofn.lpstrFile || !m_ofn.nMaxFile || !m_ofn.lpstrFile[0])
        return nullptr;
    return reinterpret_cast<POSITION>(m_ofn.lpstrFile);
}

CString CFileDialog::GetNextPathName(POSITION& position) const
{
    const TCHAR* at = reinterpret_cast<const TCHAR*>(position);
    const TCHAR* const start = m_ofn.lpstrFile;
    if (!at || at < start || at >= BufferEnd()) {
        position = nullptr;
        return {};
    }
    // The next name, and whether another follows it.
    auto nextAfter = [this](const TCHAR* name) -> const TCHAR* {
        const TCHAR* terminator = std::find(name, BufferEnd(), TEXT('\0'));
        if (terminator == BufferEnd() || terminator + 1 == BufferEnd())
            return nullptr;
        return terminator[1] ? terminator + 1 : nullptr;
    };
    const TCHAR* next = nextAfter(at);
    if (!(m_ofn.Flags & OFN_ALLOWMULTISELECT) || (at == start && !next)) {
        position = nullptr;
        return StringAt(at);
    }
    if (at == start) { // the folder: step on to its first name
        at = next;
        next = nextAfter(at);
    }
    CString path = StringAt(start);
    if (path.IsEmpty() || path.Right(1) != TEXT("\\"))
        path += TEXT('\\');
    path += StringAt(at);
    position = reinterpret_cast<POSITION>(const_cast<TCHAR*>(next));
    return path;
}
