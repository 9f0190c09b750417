#pragma once
#include <windows.h>

#include <string>
#include <vector>

// A dialog of this process with the controls of the host's batch dialog, filled as a test says. In
// screen coordinates the list 1751 spans x 110..410, the start button 1 is at (480, 540) 100 x 28, the
// output folder 1753 starts at x 430 and the label 1793 at x 436.
struct HostLikeBatchFields
{
    std::vector<std::u16string> sources;
    std::u16string folder = u"C:\\out";
    int format = 0; // -1: nothing selected
    bool rename = false;
    std::u16string renameName;
    std::u16string renameStart;
    std::u16string suffix;
    bool editorHandOff = false;
    std::u16string editorPath;
    std::u16string startCaption = u"Execute";
    bool startEnabled = true;
    std::vector<int> omit; // ids of controls left out
};

class HostLikeBatchDialog
{
public:
    explicit HostLikeBatchDialog(const HostLikeBatchFields& fields);
    ~HostLikeBatchDialog();
    HostLikeBatchDialog(const HostLikeBatchDialog&) = delete;
    HostLikeBatchDialog& operator=(const HostLikeBatchDialog&) = delete;

    HWND Handle() const { return m_dialog; }
    HWND Control(int id) const { return GetDlgItem(m_dialog, id); }
    // Shown and in front, as the host shows its dialog.
    void Show();

private:
    HWND m_dialog = nullptr;
};
