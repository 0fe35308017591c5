/*
 * Returns an offer record to its state before activation, dropping its picture references and
 * leaving the configured fields as they are.
 */
#include "game/offers/NewSpecialOfferData.h"

namespace game {

void NewSpecialOfferData::ResetRuntimeState() {
    isActive = false;
    isReady = false;
    activationTimestamp = 0;
    expirationTimestamp = 0;
    timesShown = 0;
    triggerCallCounter = 0;
    wasPurchased = false;
    loadedBackgroundSprite.reset();
    loadedCharacterSprite.reset();
    loadedIconSprite.reset();
}

} // namespace game
