#pragma once
// Starts "xdg-open <url>" with posix_spawnp, the address as its one
// argument (no shell). Finished children are reaped on the next launch and
// when the launcher goes.

#include "platform/device/UrlLauncher.h"

#include <sys/types.h>

#include <vector>

namespace platform {

class XdgOpenLauncher : public UrlLauncher {
public:
    XdgOpenLauncher() = default;
    ~XdgOpenLauncher() override;
    XdgOpenLauncher(const XdgOpenLauncher&) = delete;
    XdgOpenLauncher& operator=(const XdgOpenLauncher&) = delete;

    bool launch(const std::string& url) override;

private:
    void reap();
    std::vector<pid_t> children_;
};

} // namespace platform
