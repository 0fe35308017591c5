#pragma once
// A desktop has no share sheet: the text and link are logged and the share
// is reported done.

#include "platform/device/ShareSheet.h"

namespace platform {

class LocalShareSheet : public ShareSheet {
public:
    void share(const std::string& text, const std::string& url, std::function<void(bool)> done) override;
};

} // namespace platform
