#pragma once
// Hands a checked web address to the desktop's browser.

#include <string>

namespace platform {

class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    // False when the browser could not be started (logged).
    virtual bool launch(const std::string& url) = 0;
};

} // namespace platform
