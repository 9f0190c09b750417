#pragma once
#include "hostsim/EventLog.h"
#include "hostsim/HostQuestion.h"
#include "hostsim/UiKit.h"

namespace sim {

// The host's file dialog, built from stock controls: type combo 1136 with the filter selected, the
// file-name box ComboBoxEx32 1148 -> ComboBox -> Edit, OK 1 and Cancel 2.
class FileDialog : public SimWindow
{
public:
    enum class Kind
    {
        RecipeSave,
        RecipeLoad,
        Style,
        Decoy
    };
    enum Id : int
    {
        kFileType = 1136,
        kFileName = 1148
    };

    // Opens after [filedlg] appear_ms (default 100; "never" opens nothing). `decoyFilter` is the
    // selected filter text of a decoy dialog.
    void Request(Kind kind, HWND owner, const std::string& decoyFilter);
    bool Pending() const { return m_pending; }
    void OnAppearTimer();
    void OnCloseTimer();
    void Close(std::string_view reason);
    bool Answer(bool yes) { return m_question.Reply(yes); }
    void Dump(Fields& out) const;

    static constexpr UINT_PTR kAppearTimer = 11;
    static constexpr UINT_PTR kCloseTimer = 12;

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

private:
    static LRESULT CALLBACK ChildProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    bool Create();
    void OnOk();
    void Finish(const std::u16string& path);
    void ScheduleClose();
    // The first of the messages that `filedlg.stall_on` names, sent by another process after the
    // dialog opened, takes `filedlg.stall_ms`: a window procedure busy elsewhere.
    void StallOnce(UINT message);
    HWND NameEdit() const;
    std::string KindName() const;

    Kind m_kind = Kind::RecipeSave;
    HWND m_owner = nullptr;
    std::string m_decoyFilter;
    bool m_pending = false;
    bool m_done = false;
    bool m_stalled = false;
    HostQuestion m_question;
};

// The typed file name: one pair of surrounding double quotes removed, blanks trimmed.
std::u16string CleanTypedPath(const std::u16string& typed);

} // namespace sim
