#pragma once
// The share sheet for tests: shares are recorded; the answer is scripted.

#include "platform/device/ShareSheet.h"
#include "platform/doubles/Scripted.h"

#include <utility>
#include <vector>

namespace platform {

class ShareSheetDouble : public ShareSheet {
public:
    // Script.
    Scripted answer = Scripted::success();
    // Record: text and link of each share.
    std::vector<std::pair<std::string, std::string>> shared;

    void share(const std::string& text, const std::string& url, std::function<void(bool)> done) override {
        shared.emplace_back(text, url);
        answer.answer(std::move(done));
    }
};

} // namespace platform
