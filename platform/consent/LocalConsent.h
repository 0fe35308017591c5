#pragma once
// Consent of a desktop run, from the profile's "consent" section:
//   "status": "Unknown" | "Required" | "NotRequired" | "Obtained" (the
//   status after an update, default NotRequired), "formAnswer": status after
//   the form (default Obtained). A form is required while the status is
//   Required. Under age, no form is required and the status is NotRequired.
//   "allowAds", "allowAnalytics": the player's choices in the form (default
//   true; personalised ads are never allowed under age). "age": the answer
//   to the age question (default 18; a negative age is never answered).
//   With a data folder the form's answer is kept in consent.json there, so
//   a later run finds it given (Obtained) and shows no form.

#include "platform/consent/Consent.h"
#include "platform/core/DeviceProfile.h"

#include <filesystem>

namespace platform {

class LocalConsent : public Consent {
public:
    explicit LocalConsent(const Json& section, std::filesystem::path dataDir = {});

    void requestUpdate(bool underAge, std::function<void(ConsentStatus)> done) override;
    ConsentStatus status() const override { return status_; }
    bool formRequired() const override { return status_ == ConsentStatus::Required; }
    bool underAge() const override { return underAge_; }
    void showForm(std::function<void(ConsentStatus)> done) override;
    ConsentChoices choices() const override;
    void askAge(std::function<void(int)> done) override;

private:
    ConsentStatus profileStatus_ = ConsentStatus::NotRequired;
    ConsentStatus formAnswer_ = ConsentStatus::Obtained;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool underAge_ = false;
    ConsentChoices formChoices_;
    int age_ = 18;
    std::filesystem::path answerFile_; // empty: nothing kept
    bool answered_ = false;            // a form was answered in this or an earlier run
};

} // namespace platform
