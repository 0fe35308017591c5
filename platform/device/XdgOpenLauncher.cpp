/*
 * Starts the browser as a child process and notes its pid, so that later calls can collect it once
 * it has ended. A launch that succeeds says only that the child was started, not that a page
 * opened.
 */
#include "platform/device/XdgOpenLauncher.h"

#include "engine/log/Log.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

extern char** environ;

namespace platform {

XdgOpenLauncher::~XdgOpenLauncher() { reap(); }

bool XdgOpenLauncher::launch(const std::string& url) {
    reap();
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    // The browser gets none of the game's files, sockets or database handles.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, which is why rc and not errno goes to
    // strerror.
    int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        engine::Log::error("LocalLinks", "xdg-open could not be started: " + std::string(std::strerror(rc)));
        return false;
    }
    children_.push_back(pid);
    return true;
}

void XdgOpenLauncher::reap() {
    // With WNOHANG waitpid gives 0 while the child runs, so just those stay listed; a collected
    // pid or an error (-1) is dropped.
    std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

} // namespace platform
