#include "platform/consent/LocalConsent.h"

#include "engine/log/Log.h"
#include "platform/core/MainThread.h"

#include <array>
#include <string_view>

namespace platform {

namespace {

constexpr std::array<std::string_view, 4> kNames{"Unknown", "Required", "NotRequired", "Obtained"};

ConsentStatus parseStatus(const Json& section, const char* key, ConsentStatus fallback) {
    std::string text = profileValue<std::string>(section, key, "");
    if (text.empty()) return fallback;
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == text) return static_cast<ConsentStatus>(i);
    engine::Log::error("LocalConsent", "unknown consent status \"" + text + "\" for " + key + "; its default is used");
    return fallback;
}

void answer(std::function<void(ConsentStatus)> done, ConsentStatus status) {
    postToMainThread([done = std::move(done), status] {
        if (done) done(status);
    });
}

} // namespace

LocalConsent::LocalConsent(const Json& section)
    : profileStatus_(parseStatus(section, "status", ConsentStatus::NotRequired)),
      formAnswer_(parseStatus(section, "formAnswer", ConsentStatus::Obtained)) {}

void LocalConsent::requestUpdate(bool underAge, std::function<void(ConsentStatus)> done) {
    underAge_ = underAge;
    status_ = underAge ? ConsentStatus::NotRequired : profileStatus_;
    answer(std::move(done), status_);
}

void LocalConsent::showForm(std::function<void(ConsentStatus)> done) {
    if (formRequired()) {
        engine::Log::info("LocalConsent", "consent form answered as the device profile says");
        status_ = formAnswer_;
    }
    answer(std::move(done), status_);
}

} // namespace platform
