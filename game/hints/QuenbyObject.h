#pragma once
// The helper's figure in a room. It hides once the helper is bought (at
// once through the controller's event, at every later start through the
// stored marker). A click on its clickable part ("QuenbyObjectClicked",
// Simulation) opens the purchase dialog, only while the gameplay screen is
// the only screen shown: the click animation plays, the camera goes back to
// the middle.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/level/reactions/CompletionType.h"

#include <string>

namespace game {

class CustomSpineActions;

class QuenbyObject : public engine::Behaviour {
public:
    static constexpr const char* kClickReaction = "QuenbyObjectClicked";
    static constexpr const char* kClickAnimation = "Arlo Quenby_Action_1_Click";
    static constexpr const char* kIdleAnimation = "Arlo Quenby_Spine_Idle_2";

    engine::Handle<CustomSpineActions> quenbyAnimation;

    void start() override;
    void onDestroy() override;

    void CheckReaction(std::string reactionId, CompletionType type);
    void QuenbyClicked();
    void PurchaseHelp();
    void HelpPurchased();

private:
    engine::Routine ClickAnimation();
    void unlisten();

    bool listeningReactions_ = false;
    bool listeningBought_ = false;
};

} // namespace game
