#pragma once
#include "framework/text/String.h"
#include "framework/windows/WindowArg.h"

#include <windows.h>
#include <commdlg.h>

#include <array>

// The system's colour, font and file dialogs. Each holds the record the system call takes as a public
// member (m_cc, m_cf, m_ofn) so that a caller can point it at its own storage before DoModal, which
// returns IDOK or IDCANCEL (also when the system refused to open the dialog).

class CColorDialog
{
public:
    explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, WindowArg parent = nullptr);
    CColorDialog(const CColorDialog&) = delete;
    CColorDialog& operator=(const CColorDialog&) = delete;

    INT_PTR DoModal();
    // The chosen colour after IDOK; after IDCANCEL the colour the dialog started on.
    COLORREF GetColor() const { return m_cc.rgbResult; }

    // lpCustColors starts on this object's 16 white colours; set it to keep custom colours across dialogs.
    CHOOSECOLORW m_cc{};

private:
    std::array<COLORREF, 16> m_customColors;
};

class CFontDialog
{
public:
    // With a font, the dialog starts on it and writes the chosen font straight into it on OK; after
    // IDCANCEL it holds what it held before.
    explicit CFontDialog(LPLOGFONT font = nullptr, DWORD flags = CF_EFFECTS | CF_SCREENFONTS,
                         WindowArg parent = nullptr);
    CFontDialog(const CFontDialog&) = delete;
    CFontDialog& operator=(const CFontDialog&) = delete;

    INT_PTR DoModal();

    CHOOSEFONTW m_cf{};

private:
    LOGFONT m_font{};
};

// An opaque place in a file dialog's list of chosen files; nullptr once the list is done.
using POSITION = struct FileListPosition*;

class CFileDialog
{
public:
    // filter: pairs of description and patterns, all separated by '|' and ended by "||", e.g.
    // "Recipe Files (*.vrd)|*.vrd||". The dialog is always the Explorer style.
    CFileDialog(BOOL openDialog, LPCTSTR defaultExtension = nullptr, LPCTSTR fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr,
                WindowArg parent = nullptr);
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    INT_PTR DoModal();

    // The chosen file; with several files chosen, the folder they are in.
    CString GetPathName() const;
    // Walks the chosen files in the order the dialog returned them: one file, or a folder followed by the
    // names in it. Reads no further than nMaxFile characters of lpstrFile.
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& position) const;

    // lpstrFile starts on this object's MAX_PATH buffer; point it (and nMaxFile) at a larger one for
    // multiple selection.
    OPENFILENAMEW m_ofn{};

private:
    const TCHAR* BufferEnd() const { return m_ofn.lpstrFile + m_ofn.nMaxFile; }
    // The string at text, cut at the end of the buffer.
    CString StringAt(const TCHAR* text) const;

    BOOL m_openDialog;
    CString::Text m_filter;
    CString::Text m_defaultExtension;
    std::array<TCHAR, MAX_PATH> m_fileName{};
};
