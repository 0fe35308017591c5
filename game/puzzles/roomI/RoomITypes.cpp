#include "game/puzzles/roomI/RoomITypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/roomI/Room_I5_RemoteButton.h"
#include "game/puzzles/roomI/Room_I5_RemoteDigit.h"
#include "game/puzzles/roomI/Room_I5_RemoteMinigame.h"
#include "game/puzzles/roomI/Room_I5_RingTowerMinigame.h"
#include "game/puzzles/roomI/Room_I5_TowerPeg.h"
#include "game/puzzles/roomI/Room_I5_TowerRing.h"

namespace game {

void registerRoomITypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<Room_I5_TowerRing, engine::Behaviour>("Room_I5_TowerRing").field("id", &Room_I5_TowerRing::number);
    reg.addComponent<Room_I5_TowerPeg, engine::Behaviour>("Room_I5_TowerPeg")
        .field("currentRings", &Room_I5_TowerPeg::currentRings)
        .field("index", &Room_I5_TowerPeg::index)
        .method("RearangeRings", &Room_I5_TowerPeg::RearangeRings);
    reg.addComponent<Room_I5_RingTowerMinigame, MiniGameInputController>("Room_I5_RingTowerMinigame")
        .field("allPieces", &Room_I5_RingTowerMinigame::allPieces)
        .field("tempRingHolder", &Room_I5_RingTowerMinigame::tempRingHolder)
        .field("NormalObj", &Room_I5_RingTowerMinigame::NormalObj)
        .field("SkipObj", &Room_I5_RingTowerMinigame::SkipObj)
        .field("pressReaction", &Room_I5_RingTowerMinigame::pressReaction)
        .field("releaseReaction", &Room_I5_RingTowerMinigame::releaseReaction);
    reg.addComponent<Room_I5_RemoteButton, engine::Behaviour>("Room_I5_RemoteButton")
        .field("correct", &Room_I5_RemoteButton::correct);
    reg.addComponent<Room_I5_RemoteDigit, engine::Behaviour>("Room_I5_RemoteDigit")
        .field("displayPieces", &Room_I5_RemoteDigit::displayPieces);
    reg.addComponent<Room_I5_RemoteMinigame, MiniGameInputController>("Room_I5_RemoteMinigame")
        .field("increaseNum", &Room_I5_RemoteMinigame::increaseNum)
        .field("decreaseNum", &Room_I5_RemoteMinigame::decreaseNum)
        .field("confirmNum", &Room_I5_RemoteMinigame::confirmNum)
        .field("wantedNum", &Room_I5_RemoteMinigame::wantedNum)
        .field("currentNum", &Room_I5_RemoteMinigame::currentNum)
        .field("minNum", &Room_I5_RemoteMinigame::minNum)
        .field("maxNum", &Room_I5_RemoteMinigame::maxNum)
        .field("resetNum", &Room_I5_RemoteMinigame::resetNum)
        .field("displayPieces", &Room_I5_RemoteMinigame::displayPieces);
}

} // namespace game
