#pragma once
#include <windows.h>

#include "framework/text/String.h"
#include "postprocess/options/PostParams.h"
#include "postprocess/queue/BatchTask.h"

#include <optional>
#include <vector>

// How long a pressed start is followed. The host closes its batch dialog once its conversion is under
// way, which takes seconds on a large batch or a busy machine (up to 5 s seen); the user is told after
// kHostStartLateMs that the host has not started, and the start is still followed until
// kHostStartFollowMs: a host that starts after that word still writes every file.
inline constexpr DWORD kHostStartLateMs = 15000;
inline constexpr DWORD kHostStartFollowMs = 120000;
// The period of the looks, short beside the host's own start.
inline constexpr UINT kHostStartLookMs = 100;
// How long after its dialog went a host's process must still run for the start to count as taken.
inline constexpr DWORD kHostGoneGraceMs = 300;

// A start pressed in the host's batch dialog, followed without holding the user interface until the
// host shows that it took it: its dialog has closed, or the first predicted file has appeared. A dialog
// that went with its host's process shows nothing: a host that is gone converts nothing.
class HostStartFollow
{
public:
    HostStartFollow() = default;
    ~HostStartFollow() { End(); }
    HostStartFollow(const HostStartFollow&) = delete;
    HostStartFollow& operator=(const HostStartFollow&) = delete;

    enum class Look
    {
        Idle, // nothing followed
        Waiting,
        Taken, // the task is ready to be queued: Take it
        Late, // the host has not started yet: tell the user, and look on
        Over, // followed long enough: nothing comes
    };

    void Begin(HWND hostDialog, std::vector<CString> names, const PostParams& settings);
    bool Following() const { return m_dialog != nullptr; }
    HWND HostDialog() const { return m_dialog; }
    // One look; Late comes once per start, Over ends the following.
    Look Next();
    // The task of a start that was taken; the following ends.
    BatchTask Take();
    void End();

private:
    bool HostIsGone() const;

    HWND m_dialog = nullptr;
    HANDLE m_hostProcess = nullptr; // null when it could not be opened: taken as alive
    std::vector<CString> m_names;
    std::optional<PostParams> m_settings;
    DWORD m_pressTick = 0;
    std::optional<DWORD> m_dialogGoneTick;
    bool m_toldLate = false;
};
