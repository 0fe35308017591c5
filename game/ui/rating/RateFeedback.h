#pragma once
// The one analytics event of the rating chain, "ui_rate_dialog", with the
// reason tags, the message, how the chain was left and the star count.
// The free text leaves the device only when the player has given consent
// (the consent service's status is Obtained); otherwise the event carries
// kKeptLocal in its place and the text is kept in the settings store under
// kLocalMessageKey. Blank text is "empty_message", no reason
// "nothing_selected". Nothing is sent without an analytics controller.

#include <string>

namespace game {

class RateFeedback {
public:
    static constexpr const char* kEvent = "ui_rate_dialog";
    static constexpr const char* kNoTags = "nothing_selected";
    static constexpr const char* kNoMessage = "empty_message";
    static constexpr const char* kKeptLocal = "kept_local";
    static constexpr const char* kLocalMessageKey = "rate_feedback_message";

    static void Send(const std::string& tags, const std::string& message, const std::string& sendOption, int stars);
    static bool IsBlank(const std::string& text);
};

} // namespace game
