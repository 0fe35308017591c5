#pragma once
// Consent for tests: the status after an update and after the form are set
// by the test; calls and the under-age flag passed are recorded.

#include "platform/consent/Consent.h"
#include "platform/doubles/Scripted.h"

#include <optional>

namespace platform {

class ConsentDouble : public Consent {
public:
    // Script.
    ConsentStatus statusAfterUpdate = ConsentStatus::NotRequired;
    ConsentStatus statusAfterForm = ConsentStatus::Obtained;
    int delayFrames = 0;
    ConsentChoices choicesAfterForm{true, true};
    std::optional<int> age = 25; // nullopt: the age question is never answered
    // Record.
    int updateCalls = 0;
    int formShows = 0;
    int ageQuestions = 0;
    bool lastUnderAge = false;

    void requestUpdate(bool underAge, std::function<void(ConsentStatus)> done) override;
    ConsentStatus status() const override { return status_; }
    bool formRequired() const override { return status_ == ConsentStatus::Required; }
    bool underAge() const override { return lastUnderAge; }
    void showForm(std::function<void(ConsentStatus)> done) override;
    ConsentChoices choices() const override;
    void askAge(std::function<void(int)> done) override;

private:
    void answer(std::function<void(ConsentStatus)> done) const;

    ConsentStatus status_ = ConsentStatus::Unknown;
};

} // namespace platform
