/*
 * Reports the outcome of the rating chain, deciding from the text and the consent status what the
 * event's message field carries.
 */
#include "game/ui/rating/RateFeedback.h"

#include "game/EngineAccess.h"
#include "game/ui/settings/SettingsSwitches.h"
#include "platform/Services.h"

#include <algorithm>
#include <cctype>

namespace game {

bool RateFeedback::IsBlank(const std::string& text) {
    // An empty string counts as blank, because all_of is true for an empty range. The cast is
    // needed: isspace is undefined for negative values, which bytes of non-ASCII text can have
    // where char is signed.
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

void RateFeedback::Send(const std::string& tags, const std::string& message, const std::string& sendOption, int stars) {
    std::string sentMessage = kNoMessage;
    if (!IsBlank(message)) {
        if (platform::services().consent->status() == platform::ConsentStatus::Obtained) {
            sentMessage = message;
        } else {
            sentMessage = kKeptLocal;
            // There is one key for the text, so a later message replaces the one kept before.
            settingsStore().setString(kLocalMessageKey, message);
        }
    }
    SettingsSwitches::LogEvent(kEvent, {{"tags", IsBlank(tags) ? std::string(kNoTags) : tags},
                                        {"message", sentMessage},
                                        {"send_option", sendOption},
                                        {"rate", std::to_string(stars)}});
}

} // namespace game
