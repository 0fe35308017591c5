#pragma once
// The consent service: the player's consent status, whether a form must be
// shown, and the form itself. The game says whether the player is under age
// before asking. Results come back on the main thread, never inside the call.

#include <functional>

namespace platform {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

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
};

} // namespace platform
