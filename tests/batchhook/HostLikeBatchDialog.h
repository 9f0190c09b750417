#pragma once
#include <windows.h>

#include <string>
#include <vector>

// A dialog of this process with the controls of the host's batch dialog, filled as a test says.
struct HostLikeBatchFields
{
    std::vector<std::u16string> sources;
    std::u16string folder = u"C:\\out";
    int format = 0; // -1: nothing selected
    bool rename = false;
    std::u16string renameName;
    std::u16string renameStart;
    std::u16string suffix;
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

private:
    HWND m_dialog = nullptr;
};
