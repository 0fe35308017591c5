/*
 * Makes the two component types of the differences puzzle known to the engine by name, with the
 * members that data may set. The spot needs only its pairing id, while the controller takes its
 * lists and settings.
 */
#include "game/puzzles/differences/DifferencesTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/differences/DifferencesMinigame.h"

namespace game {

void registerDifferencesTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<DifferenceSpot, engine::Behaviour>("DifferenceSpot")
        .field("pairingId", &DifferenceSpot::pairingId);
    // `counter` is left out because it is progress made during play, not a setting.
    reg.addComponent<DifferencesMinigame, MiniGameInputController>("DifferencesMinigame")
        .field("pozicije", &DifferencesMinigame::pozicije)
        .field("wrongPosImages", &DifferencesMinigame::wrongPosImages)
        .field("numbers", &DifferencesMinigame::numbers)
        .field("toFind", &DifferencesMinigame::toFind)
        .field("releaseReaction", &DifferencesMinigame::releaseReaction);
}

} // namespace game
