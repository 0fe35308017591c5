#include "platform/device/XdgOpenLauncher.h"

#include "engine/log/Log.h"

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
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        engine::Log::error("LocalLinks", "xdg-open could not be started: " + std::string(std::strerror(rc)));
        return false;
    }
    children_.push_back(pid);
    return true;
}

void XdgOpenLauncher::reap() {
    std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

} // namespace platform
