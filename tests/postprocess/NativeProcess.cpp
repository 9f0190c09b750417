#include "tests/postprocess/NativeProcess.h"

#include "framework/native/native_begin.h"
#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include "framework/native/native_end.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace {

// A "Name:   value kB" line of a process's status file; 0 when it cannot be read.
long StatusKilobytes(const std::string& statusFile, const char* name)
{
    const int file = open(statusFile.c_str(), O_RDONLY);
    if (file < 0)
        return 0;
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(file, buffer, sizeof(buffer))) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(file);
    const size_t at = text.find(std::string("\n") + name + ":");
    return at == std::string::npos ? 0 : std::strtol(text.c_str() + at + std::strlen(name) + 2, nullptr, 10);
}

} // namespace

NativeRun RunNative(const std::vector<std::string>& argv, const std::string& policyFolder)
{
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "MAGICK_CONFIGURE_PATH=", 22) != 0)
            environment.emplace_back(*variable);
    if (!policyFolder.empty())
        environment.push_back("MAGICK_CONFIGURE_PATH=" + policyFolder);

    auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> result;
        for (std::string& s : strings)
            result.push_back(s.data());
        result.push_back(nullptr);
        return result;
    };
    std::vector<std::string> arguments = argv;
    std::vector<char*> argumentPointers = pointers(arguments);
    std::vector<char*> environmentPointers = pointers(environment);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", 0, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, arguments[0].c_str(), &actions, nullptr, argumentPointers.data(),
                                    environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    NativeRun run;
    if (spawned != 0) {
        close(pipeEnds[0]);
        throw std::runtime_error("cannot start " + arguments[0] + ": " + std::strerror(spawned));
    }
    // The child's peak memory is read from its status while it runs: its own account at its end
    // starts from this process's, whose memory it shared until it started the program.
    const std::string childStatus = "/proc/" + std::to_string(child) + "/status";
    char buffer[4096];
    for (;;) {
        pollfd output{pipeEnds[0], POLLIN, 0};
        if (poll(&output, 1, 2) == 0) {
            run.peakKilobytes = std::max(run.peakKilobytes, StatusKilobytes(childStatus, "VmHWM"));
            continue;
        }
        const ssize_t n = read(pipeEnds[0], buffer, sizeof(buffer));
        if (n <= 0)
            break;
        run.output.append(buffer, static_cast<size_t>(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    if (waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    return run;
}

long ResidentKilobytes()
{
    return StatusKilobytes("/proc/self/status", "VmRSS");
}

long PeakResidentKilobytes()
{
    return StatusKilobytes("/proc/self/status", "VmHWM");
}

void ResetPeakMemory()
{
    const int file = open("/proc/self/clear_refs", O_WRONLY);
    if (file < 0)
        return;
    [[maybe_unused]] const ssize_t written = write(file, "5", 1);
    close(file);
    // Large blocks come from the system and go back to it when freed, so that the peak of one piece
    // of work is not hidden in memory that an earlier one freed and kept.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
}
