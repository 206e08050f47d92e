/*
 * Starts programs through posix_spawnp and leaves a detached thread to collect each child's exit.
 */
#include "engine/platform/ProcessStarter.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "support/log/PlatformLog.h"

extern char** environ;

namespace engine {

bool StartProcess(const std::vector<std::string>& argv) {
    if (argv.empty()) {
        support::PlatformLog::Error("Cannot start a process without a program name");
        return false;
    }
    std::vector<char*> arguments;
    // The pointers borrow from argv, which outlives the spawn call. The cast is needed because
    // posix_spawnp takes char* without const.
    for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    pid_t child = 0;
    // posix_spawnp returns the error number itself, so errno is not consulted.
    const int error = ::posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ);
    if (error != 0) {
        support::PlatformLog::Error("Cannot start '" + argv[0] + "': " + std::strerror(error));
        return false;
    }
    // Without a wait the ended child would stay a zombie until this process ends.
    std::thread([child] {
        // A signal can interrupt the wait, which then starts again.
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace engine
