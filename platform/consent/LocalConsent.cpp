/*
 * Plays the consent service from profile values. requestUpdate() sets the status, showForm() turns
 * a Required one into the profile's answer, and choices() is derived from the current status and
 * age flag. Until the first update the status is Unknown, so no form is required and nothing is
 * allowed.
 */
#include "platform/consent/LocalConsent.h"
#include "engine/core/JsonText.h"

#include "engine/log/Log.h"
#include "platform/core/MainThread.h"

#include "engine/files/AtomicFileWriter.h"

#include <array>
#include <fstream>
#include <string_view>

namespace platform {

namespace {

// Must stay in the order of ConsentStatus, since parseStatus() casts the index: "NotRequired" at 2
// becomes the enum's value 2.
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

LocalConsent::LocalConsent(const Json& section, std::filesystem::path dataDir)
    : profileStatus_(parseStatus(section, "status", ConsentStatus::NotRequired)),
      formAnswer_(parseStatus(section, "formAnswer", ConsentStatus::Obtained)),
      formChoices_{profileValue<bool>(section, "allowAds", true), profileValue<bool>(section, "allowAnalytics", true)},
      age_(profileValue<int>(section, "age", 18)),
      answerFile_(dataDir.empty() ? std::filesystem::path() : dataDir / "consent.json") {
    if (answerFile_.empty()) return;
    std::ifstream in(answerFile_);
    // A file that cannot be opened, as on a first run, simply means no answer yet, so nothing is
    // logged.
    if (!in) return;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::JsonText::Result<Json> kept = engine::JsonText::readObject(text, answerFile_.string());
    // Only the fact of an answer is kept. The status and choices behind it come from the current
    // profile, so editing allowAds there takes effect without a new form.
    if (kept.json && kept.json->value("answered", false)) answered_ = true;
    else engine::Log::warning("LocalConsent", answerFile_.string() + " is not a kept answer (" + (kept.json ? "not answered" : kept.reason) +
                                                  "); the form is asked again");
}

ConsentChoices LocalConsent::choices() const { return ConsentChoices::behind(status_, underAge_, formChoices_); }

void LocalConsent::askAge(std::function<void(int)> done) {
    // Here `done` is never called, so a caller must not depend on an answer arriving.
    if (age_ < 0) {
        engine::Log::info("LocalConsent", "the age question is left unanswered, as the device profile says");
        return;
    }
    postToMainThread([done = std::move(done), age = age_] {
        if (done) done(age);
    });
}

void LocalConsent::requestUpdate(bool underAge, std::function<void(ConsentStatus)> done) {
    underAge_ = underAge;
    // Under age, both the profile's status and a kept answer are passed over.
    status_ = underAge ? ConsentStatus::NotRequired : profileStatus_;
    // With "status" Required, an earlier answer and the default formAnswer, the update gives
    // Obtained and formRequired() is false.
    if (status_ == ConsentStatus::Required && answered_) status_ = formAnswer_;
    answer(std::move(done), status_);
}

void LocalConsent::showForm(std::function<void(ConsentStatus)> done) {
    if (formRequired()) {
        engine::Log::info("LocalConsent", "consent form answered as the device profile says");
        status_ = formAnswer_;
        answered_ = true;
        std::string error;
        // The status and answered_ are already set, so a failed write affects later runs only.
        if (!answerFile_.empty() &&
            !engine::AtomicFileWriter::writeFile(answerFile_, Json{{"answered", true}}.dump() + "\n", &error))
            engine::Log::error("LocalConsent", "the form's answer is not kept: " + error);
    }
    // Reached without a form too; `done` then gets the unchanged status.
    answer(std::move(done), status_);
}

} // namespace platform
