#pragma once
// The hints subsystem's process-wide values: every mutable static of its classes is a
// field here, which the classes name through static references (`Class::name`), and its
// switches in `Constants` (through HintConstants). Main thread only; resetGameState puts
// each back to the value written here.

#include "engine/core/Handle.h"
#include "game/GameState.h"

namespace game {

class HintHandController;
class HintManager;
class RenewableHintsSkipsController;
class QuenbyHelpController;
class MinigameHintController;
class HighlighterManager;
class CustomA1TutorialHintHandScript;

struct HintStatics {
    bool showHintDragIcon = true;
    bool hint_effect_enabled = false;
    engine::Handle<HintManager> hintManager;
    engine::Handle<HintHandController> hintHandController;
    engine::Handle<RenewableHintsSkipsController> renewableHintsSkipsController;
    engine::Handle<QuenbyHelpController> quenbyHelpController;
    engine::Handle<MinigameHintController> minigameHintController;
    engine::Handle<HighlighterManager> highlighterManager;
    engine::Handle<CustomA1TutorialHintHandScript> tutorialHintStep;

    bool operator==(const HintStatics&) const = default;
};

inline StateOwner<HintStatics> hintStatics{"hints"};

// The hints switches under the names `Constants` gives them
// (Constants derives from this).
struct HintConstants {
    static inline bool& showHintDragIcon = hintStatics.showHintDragIcon;
    static inline bool& hint_effect_enabled = hintStatics.hint_effect_enabled;
};

} // namespace game
