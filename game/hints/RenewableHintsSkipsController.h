#pragma once
// The free hint and free skip that refill over time, as the HUD's timed
// buttons read them: whether one is ready and how far the next has
// refilled (0..1). The refill clock is not run here: the fractions are set
// by whoever owns it (or a test).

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

    static inline engine::Handle<RenewableHintsSkipsController>& instance = hintStatics.renewableHintsSkipsController;

    float hintFilled = 1;
    float skipFilled = 1;

    void awake() override { instance = this; }

    bool HasHelpAvailable(HelpType type) const { return GetHelpPercentageFilled(type) >= 1; }
    float GetHelpPercentageFilled(HelpType type) const { return type == HelpType::HintHelp ? hintFilled : skipFilled; }
};

} // namespace game

template <> struct engine::EnumInfo<game::RenewableHintsSkipsController::HelpType> {
    static constexpr std::array names{
        std::pair{game::RenewableHintsSkipsController::HelpType::HintHelp, std::string_view("HintHelp")},
        std::pair{game::RenewableHintsSkipsController::HelpType::SkipHelp, std::string_view("SkipHelp")},
    };
};
