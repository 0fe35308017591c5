#pragma once
// The free hint and free skip that refill over time. Using one empties its
// gauge, which refills over its recharge time (frame time); a use within
// the doubling window of the last one (real time: 60 s for the hint, 120 s
// for the skip) doubles that refill. The HUD's timed buttons read the
// readiness and the fill (0..1). Nothing is stored: every start begins full.

#include "game/hints/HintStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

class RenewableHintsSkipsController : public engine::Behaviour {
public:
    enum class HelpType { HintHelp = 0, SkipHelp = 1 };

    // One recharging gauge.
    struct Gauge {
        bool isReady = true;
        bool timeIsDoubled = false;
        bool fill = false;
        float currentTime = 0;
        double timeOfLastUse = -60;
    };

    static inline engine::Handle<RenewableHintsSkipsController>& instance = hintStatics.renewableHintsSkipsController;

    float hintFilled = 1; // percentageFilledHint
    float skipFilled = 1; // percentageFilledSkip
    float regularHintRechargeTime = 30;
    float doubleHintRechargeTime = 60;
    float regularSkipRechargeTime = 60;
    float doubleSkipRechargeTime = 120;
    Gauge hint;
    Gauge skip;

    void awake() override { instance = this; }
    void update() override;

    bool HasHelpAvailable(HelpType type) const;
    float GetHelpPercentageFilled(HelpType type) const;
    void HintUsed();
    void SkipUsed();

private:
    static void use(Gauge& gauge, float& filled, double doublingWindow, const char* event);
    static void refill(Gauge& gauge, float& filled, float regular, float doubled, float dt);
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::RenewableHintsSkipsController::HelpType, HintHelp, SkipHelp);
