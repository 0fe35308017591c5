/*
 * Counts down to a fixed UTC second. Start stores the end, writes the label at once and then
 * repeats TimerTick, which works out the time left from the clock on each tick, so a late tick
 * causes no drift.
 */
#include "game/liveops/templates/KinoaButtonTimer.h"

#include "engine/core/Time.h"
#include "engine/util/EnumNames.h"

#include <cstdio>

namespace game {

void KinoaButtonTimer::SetUpButton(const std::string& text, const std::string& key, int dialog) {
    buttonTxt = text;
    templateKey = key;
    dialogID = engine::isEnumValue<DialogIDs>(dialog) ? static_cast<DialogIDs>(dialog) : DialogIDs::None;
}

void KinoaButtonTimer::Start(int64_t endSeconds) {
    endUnixSeconds = endSeconds;
    // Drops the repeat of an earlier Start, so restarting with a new end does not double the
    // ticks.
    cancelInvoke("TimerTick");
    TimerTick();
    invokeRepeating("TimerTick", 1.0f, 1.0f);
}

void KinoaButtonTimer::TimerTick() {
    const int64_t left = endUnixSeconds - engine::Time::utcNow().toUnixSeconds();
    if (engine::UiText* text = buttonTmpPro.get()) text->text = (buttonTxt.empty() ? "" : buttonTxt + " ") + Remaining(left);
    if (left <= 0) cancelInvoke("TimerTick");
}

void KinoaButtonTimer::onDisable() { cancelInvoke("TimerTick"); }

std::string KinoaButtonTimer::Remaining(int64_t seconds) {
    if (seconds <= 0) return "00:00:00";
    char text[32];
    // Hours are not wrapped into days: 90061 seconds give "25:01:01".
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

} // namespace game
