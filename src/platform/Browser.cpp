#include "platform/Browser.h"

#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/Log.h"

namespace platform {
namespace {

// Runs in the grandchild: only async-signal-safe calls between fork and exec, because the
// game has other threads whose locks may be held at the moment of the fork.
[[noreturn]] void ExecOrReport(char* const argv[], int reportFd) {
    execvp(argv[0], argv);
    const int error = errno;
    ssize_t ignored = write(reportFd, &error, sizeof error);
    (void)ignored;
    _exit(127);
}

// The middle process exists only so the program is orphaned at once; waiting for it is
// immediate, and nobody has to collect the program's own exit later.
[[noreturn]] void ForkProgram(char* const argv[], int reportFd) {
    const pid_t grandchild = fork();
    if (grandchild == 0) ExecOrReport(argv, reportFd);
    const int error = grandchild < 0 ? errno : 0;
    if (error != 0) {
        ssize_t ignored = write(reportFd, &error, sizeof error);
        (void)ignored;
    }
    _exit(0);
}

void ReapChild(pid_t child) {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// The exec error reported through the pipe, or 0 once the pipe closed on a successful exec.
int ReadLaunchError(int readFd) {
    int error = 0;
    ssize_t got;
    do {
        got = read(readFd, &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    return got == static_cast<ssize_t>(sizeof error) ? error : 0;
}

}  // namespace

bool Browser::Open(const std::string& url) {
    // An address starting with '-' would reach xdg-open as an option, not as an address.
    if (url.empty() || url.front() == '-') {
        Log::Error("refusing to open the address \"" + url + "\"");
        return false;
    }
    return Launch("xdg-open", url);
}

bool Browser::Launch(const std::string& program, const std::string& argument) {
    // Built before the fork: the children must not allocate.
    std::vector<char> programCopy(program.begin(), program.end());
    programCopy.push_back('\0');
    std::vector<char> argumentCopy(argument.begin(), argument.end());
    argumentCopy.push_back('\0');
    char* const argv[] = {programCopy.data(), argumentCopy.data(), nullptr};

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        Log::Error("cannot start " + program + ": " + std::strerror(errno));
        return false;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        ForkProgram(argv, report[1]);
    }
    close(report[1]);
    int error = child < 0 ? errno : 0;
    if (child > 0) {
        ReapChild(child);
        error = ReadLaunchError(report[0]);
    }
    close(report[0]);
    if (error != 0) {
        Log::Error("cannot start " + program + ": " + std::strerror(error));
        return false;
    }
    return true;
}

}  // namespace platform
