/*
 * Connects the room figure to the reaction bus, the help controller and the UI. start() subscribes
 * to both; a click then comes in through CheckReaction and ends in the purchase dialog, and the
 * controller's bought event hides the figure. Two flags record which subscriptions were made, and
 * unlisten() undoes just those on destruction.
 */
#include "game/hints/QuenbyObject.h"

#include "engine/core/GameObject.h"
#include "game/hints/QuenbyHelpController.h"
#include "game/level/reactions/ReactionController.h"
#include "game/room/camera/CameraMoveController.h"
#include "game/ui/UIManager.h"
#include "game/ui/presentation/CustomSpineActions.h"

namespace game {

void QuenbyObject::start() {
    if (ReactionController* bus = ReactionController::instance.get()) {
        bus->hint.add(this, &QuenbyObject::CheckReaction);
        listeningReactions_ = true;
    }
    // A stored purchase ends the set-up here: the figure is already hidden, so it has no use for
    // the bought event.
    if (QuenbyHelpController::IsPurchased()) {
        gameObject()->setActive(false);
        return;
    }
    if (QuenbyHelpController* help = QuenbyHelpController::instance.get()) {
        help->helpBoughtEvent.add(this, &QuenbyObject::HelpPurchased);
        listeningBought_ = true;
    }
}

void QuenbyObject::unlisten() {
    // Each flag is set only after its add(), so remove() runs just for what start() really added.
    // The instances are looked up again because either may be gone by now.
    if (listeningReactions_)
        if (ReactionController* bus = ReactionController::instance.get()) bus->hint.remove(this, &QuenbyObject::CheckReaction);
    if (listeningBought_)
        if (QuenbyHelpController* help = QuenbyHelpController::instance.get())
            help->helpBoughtEvent.remove(this, &QuenbyObject::HelpPurchased);
    listeningReactions_ = listeningBought_ = false;
}

void QuenbyObject::onDestroy() { unlisten(); }

void QuenbyObject::CheckReaction(std::string reactionId, CompletionType type) {
    if (type == CompletionType::Simulation && reactionId == kClickReaction) QuenbyClicked();
}

void QuenbyObject::QuenbyClicked() {
    UIManager* ui = UIManager::instance.get();
    if (!ui || !ui->IsGameplayOnlyActive()) return;
    startRoutine(ClickAnimation(), "ClickAnimation");
    if (CameraMoveController* camera = CameraMoveController::instance.get()) camera->ResetCameraPositionAndZoomToMiddle();
    UIManager::Show(DialogIDs::QuenbyPurchaseDialog);
}

engine::Routine QuenbyObject::ClickAnimation() {
    if (CustomSpineActions* spine = quenbyAnimation.get()) spine->Play(kClickAnimation, false);
    co_await engine::WaitSeconds{1.1f};
    // The handle is read again after the wait, since the animation component may have been
    // destroyed in those 1.1 s.
    if (CustomSpineActions* spine = quenbyAnimation.get()) spine->Play(kIdleAnimation, true);
}

void QuenbyObject::PurchaseHelp() {
    if (QuenbyHelpController* help = QuenbyHelpController::instance.get()) help->BuyQuenbyHelp();
}

void QuenbyObject::HelpPurchased() { gameObject()->setActive(false); }

} // namespace game
