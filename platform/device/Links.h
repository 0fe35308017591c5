#pragma once
// Opening a link outside the game: a web address in the browser, or the
// store's web page of an app. A link opens only when the caller says the
// call comes from the player's own action: a click handler passes
// CallOrigin::UserAction, code that runs on its own passes Program.

#include <string>

namespace platform {

enum class CallOrigin { Program, UserAction };

enum class LinkResult {
    Opened,  // handed to the browser
    Logged,  // accepted, but this session shows no browser: only logged
    Refused, // not a link this service opens, or not asked for by the player
    Failed,  // the browser could not be started
};

class Links {
public:
    virtual ~Links() = default;

    virtual LinkResult openLink(const std::string& url, CallOrigin origin) = 0;
    // The store's web page of a package: the store's address, then
    // "/store/apps/details?id=" and the package id.
    virtual LinkResult openStorePage(const std::string& packageName, CallOrigin origin) = 0;
};

} // namespace platform
