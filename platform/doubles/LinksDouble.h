#pragma once
// Links for tests: every link and store page asked for is recorded with its
// origin; the test sets the result each call returns.

#include "platform/device/Links.h"

#include <vector>

namespace platform {

struct LinkCall {
    std::string target; // the link, or the package of a store page
    CallOrigin origin = CallOrigin::Program;
    bool operator==(const LinkCall&) const = default;
};

class LinksDouble : public Links {
public:
    // Script.
    LinkResult result = LinkResult::Opened;
    // Record.
    std::vector<LinkCall> links;
    std::vector<LinkCall> storePages;

    LinkResult openLink(const std::string& url, CallOrigin origin) override {
        links.push_back({url, origin});
        return result;
    }
    LinkResult openStorePage(const std::string& packageName, CallOrigin origin) override {
        storePages.push_back({packageName, origin});
        return result;
    }
};

} // namespace platform
