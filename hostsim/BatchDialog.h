#pragma once
#include "hostsim/BatchFields.h"
#include "hostsim/BatchWriter.h"
#include "hostsim/EventLog.h"
#include "hostsim/OutputNaming.h"
#include "hostsim/UiKit.h"

#include <optional>
#include <set>

namespace sim {

// The host's batch dialog: the file list, output folder, format, renaming and external-editor
// fields the program reads, and the start button it presses.
class BatchDialog : public SimWindow
{
public:
    enum Id : int
    {
        kStart = 1,
        kList = 1751,
        kFolder = 1753,
        kFormat = 1757,
        kSameFolder = 1780,
        kRename = 1781,
        kRenameBase = 1782,
        kRenameStart = 1783,
        kEditor = 1790,
        kEditorPath = 1791,
        kFolderLabel = 1793,
        kSuffix = 1795,
    };

    bool Open();
    void Close(std::string_view reason);
    void Retitle();
    // A field key changed at run time: keep it for the next opening and show it now.
    bool ApplyField(const std::string& key, const std::string& value);
    void OnWriterReport(const WriterReport& report);
    void Dump(Fields& out) const;
    bool Running() const { return m_running; }

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;
    void OnDestroyed() override;

private:
    static LRESULT CALLBACK StartButtonProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    void CreateControls();
    void Fill();
    void SaveFields();
    void UpdateStartEnabled();
    BatchRequest ReadRequest() const;
    void Execute();
    void StartWriting(std::vector<OutputJob> jobs, const WriterSettings& settings);
    bool Omitted(int id) const { return m_omitted.contains(id); }
    HWND Item(int id) const { return GetDlgItem(m_hwnd, id); }

    BatchFields m_fields;
    bool m_fieldsLoaded = false;
    std::set<int> m_omitted;
    bool m_started = false; // this opening's start click was taken
    bool m_running = false;
    std::optional<std::u16string> m_handOffEditor;
    std::vector<std::u16string> m_written;
    // The conversion of a start the host takes late (batch.start_late_ms), until it begins.
    std::vector<OutputJob> m_lateJobs;
    WriterSettings m_lateSettings;
    static constexpr UINT_PTR kCloseTimer = 1;
    static constexpr UINT_PTR kLateStartTimer = 2;
};

} // namespace sim
