/*
 * Polls the offer controller from a repeating callback that lives between enable and disable.
 */
#include "game/offers/packs/SpecialOfferTimer.h"

#include "game/offers/packs/SpecialOfferController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"

namespace game {

void SpecialOfferTimer::onEnable() {
    // The first repeat comes a second later, so this direct call fills the label at once.
    TimerTick();
    invokeRepeating("TimerTick", 1, 1);
}

void SpecialOfferTimer::onDisable() { cancelInvoke("TimerTick"); }

void SpecialOfferTimer::TimerTick() {
    const SpecialOfferController* offers = SpecialOfferController::instance.get();
    // List order is priority: a running standard pack hides the countdown of a starter pack.
    for (SpecialOfferType type : {SpecialOfferType::StandardPack, SpecialOfferType::StarterPack, SpecialOfferType::TempPack}) {
        if (!offers || !offers->isActive(type)) continue;
        if (engine::UiText* label = gameObject()->getComponent<engine::UiText>()) label->text = offers->GetDurationOfSpecialOffer(type);
        return;
    }
    // Reached when none of the three types is active or the controller is absent.
    if (engine::GameObject* parent = gameObject()->parent()) parent->setActive(false);
}

} // namespace game
