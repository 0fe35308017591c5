#pragma once
// The consent service: the player's consent status, whether a form must be
// shown, the form itself and what the player chose in it, and the neutral
// age question asked before it. The game says whether the player is under
// age before asking. Results come back on the main thread, never inside the
// call.

#include <functional>

namespace platform {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

// What the player allowed; with no form to fill everything is allowed.
struct ConsentChoices {
    bool personalisedAds = false;
    bool analytics = false;
    bool operator==(const ConsentChoices&) const = default;

    // The choices behind a status: all with no form to fill, the form's
    // after it, none before; never personalised ads under age.
    static ConsentChoices behind(ConsentStatus status, bool underAge, ConsentChoices form) {
        ConsentChoices c;
        if (status == ConsentStatus::NotRequired) c = {true, true};
        else if (status == ConsentStatus::Obtained) c = form;
        if (underAge) c.personalisedAds = false;
        return c;
    }
};

class Consent {
public:
    virtual ~Consent() = default;

    // Refreshes the status; `done` gets the new one.
    virtual void requestUpdate(bool underAge, std::function<void(ConsentStatus)> done) = 0;
    virtual ConsentStatus status() const = 0;
    virtual bool formRequired() const = 0;
    virtual bool underAge() const = 0;
    // Shows the form when one is required; `done` gets the status after it.
    virtual void showForm(std::function<void(ConsentStatus)> done) = 0;
    // The choices behind the current status (none while it is Unknown or Required).
    virtual ConsentChoices choices() const = 0;
    // Asks the player's age in years; `done` may never run while nobody answers.
    virtual void askAge(std::function<void(int)> done) = 0;
};

} // namespace platform
