/*
 * Runs two independent recharge gauges through one pair of static helpers. use() empties a ready
 * gauge and picks the length of its refill; update() then advances it through refill() until it is
 * ready again. The fill fraction is kept beside the Gauge, in hintFilled or skipFilled, so the two
 * have to change together.
 */
#include "game/hints/RenewableHintsSkipsController.h"

#include "engine/core/Time.h"
#include "game/analytics/EventLoggingController.h"

namespace game {

namespace {
constexpr double kHintDoublingWindow = 60;
constexpr double kSkipDoublingWindow = 120;
} // namespace

bool RenewableHintsSkipsController::HasHelpAvailable(HelpType type) const {
    // Ready and full: a fill set from outside (a test, a refill in progress) counts too.
    switch (type) {
    case HelpType::HintHelp: return hint.isReady && hintFilled >= 1;
    case HelpType::SkipHelp: return skip.isReady && skipFilled >= 1;
    }
    return false;
}

float RenewableHintsSkipsController::GetHelpPercentageFilled(HelpType type) const {
    switch (type) {
    case HelpType::HintHelp: return hintFilled;
    case HelpType::SkipHelp: return skipFilled;
    }
    return 0;
}

void RenewableHintsSkipsController::use(Gauge& gauge, float& filled, double doublingWindow, const char* event) {
    // A use during a refill is ignored: nothing is logged and the doubling window does not start
    // again.
    if (!gauge.isReady) return;
    if (EventLoggingController* log = EventLoggingController::instance.get()) log->LogEvent(event);
    const double now = engine::Time::realtimeSinceStartup();
    gauge.isReady = false;
    filled = 0;
    // Worked out before timeOfLastUse is overwritten below. Hint uses at 100 s and 140 s are 40 s
    // apart, under the 60 s window, so the second refill takes 60 s instead of 30.
    gauge.timeIsDoubled = now - gauge.timeOfLastUse < doublingWindow;
    gauge.currentTime = 0;
    gauge.timeOfLastUse = now;
    gauge.fill = true;
}

void RenewableHintsSkipsController::HintUsed() { use(hint, hintFilled, kHintDoublingWindow, "hint_used"); }

void RenewableHintsSkipsController::SkipUsed() { use(skip, skipFilled, kSkipDoublingWindow, "skip_used"); }

void RenewableHintsSkipsController::refill(Gauge& gauge, float& filled, float regular, float doubled, float dt) {
    if (!gauge.fill) return;
    // Tests the fill left by the previous update, so isReady follows one update after the fill
    // reaches 1.
    if (filled >= 1) {
        gauge.fill = false;
        gauge.isReady = true;
    }
    const float total = gauge.timeIsDoubled ? doubled : regular;
    // A recharge time of zero or less counts as full at once, which also avoids dividing by zero.
    filled = total > 0 ? gauge.currentTime / total : 1.0f;
    gauge.currentTime += dt;
}

void RenewableHintsSkipsController::update() {
    const float dt = engine::Time::deltaTime();
    refill(hint, hintFilled, regularHintRechargeTime, doubleHintRechargeTime, dt);
    refill(skip, skipFilled, regularSkipRechargeTime, doubleSkipRechargeTime, dt);
}

} // namespace game
