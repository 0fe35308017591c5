#pragma once
// Consent of a desktop run, from the profile's "consent" section:
//   "status": "Unknown" | "Required" | "NotRequired" | "Obtained" (the
//   status after an update, default NotRequired), "formAnswer": status after
//   the form (default Obtained). A form is required while the status is
//   Required. Under age, no form is required and the status is NotRequired.

#include "platform/consent/Consent.h"
#include "platform/core/DeviceProfile.h"

namespace platform {

class LocalConsent : public Consent {
public:
    explicit LocalConsent(const Json& section);

    void requestUpdate(bool underAge, std::function<void(ConsentStatus)> done) override;
    ConsentStatus status() const override { return status_; }
    bool formRequired() const override { return status_ == ConsentStatus::Required; }
    bool underAge() const override { return underAge_; }
    void showForm(std::function<void(ConsentStatus)> done) override;

private:
    ConsentStatus profileStatus_ = ConsentStatus::NotRequired;
    ConsentStatus formAnswer_ = ConsentStatus::Obtained;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool underAge_ = false;
};

} // namespace platform
