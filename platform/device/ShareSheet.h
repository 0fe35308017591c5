#pragma once
// The system's share sheet: a text and an optional link handed to the apps
// that share. `done` runs on the main thread in a later drain with true when
// the text was handed over.

#include <functional>
#include <string>

namespace platform {

class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    // `url` may be empty.
    virtual void share(const std::string& text, const std::string& url, std::function<void(bool)> done) = 0;
};

} // namespace platform
