#pragma once
// Links on a desktop, from the profile's "links" section:
//   "storeAddress": the store's web address, e.g. "https://store.example"
//   (default none: store pages are refused), "storeScheme": the store app's
//   own scheme (default none); "<scheme>://details?id=<package>" is opened as
//   the store's web page of that package.
// Only http and https addresses open, and only from a player's action;
// anything else is refused with a log line. In a window session the address
// goes to the launcher (xdg-open); without a window it is only logged.

#include "platform/core/DeviceProfile.h"
#include "platform/device/Links.h"
#include "platform/device/UrlLauncher.h"

#include <memory>

namespace platform {

class LocalLinks : public Links {
public:
    // `windowShown`: a player sees this session's window. A null launcher
    // means xdg-open.
    LocalLinks(const Json& section, bool windowShown, std::unique_ptr<UrlLauncher> launcher = nullptr);

    LinkResult openLink(const std::string& url, CallOrigin origin) override;
    LinkResult openStorePage(const std::string& packageName, CallOrigin origin) override;

    // The store's web page of a package, or "" when no store address is set
    // or the package id is not one (letters, digits, '.' and '_').
    std::string storePageUrl(const std::string& packageName) const;

private:
    std::string storeAddress_;
    std::string storeScheme_;
    bool windowShown_ = false;
    std::unique_ptr<UrlLauncher> launcher_;
};

} // namespace platform
