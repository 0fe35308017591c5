#include "game/puzzles/roomJ/RoomJTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/roomJ/Room_J2_TestTube.h"
#include "game/puzzles/roomJ/Room_J2_TestTubesMinigame.h"
#include "game/puzzles/roomJ/Room_J3_RadioMinigame.h"
#include "game/puzzles/roomJ/Room_J3_RadioSwitch.h"

namespace game {

void registerRoomJTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<Room_J2_TestTube, engine::Behaviour>("Room_J2_TestTube").field("ID", &Room_J2_TestTube::ID);
    reg.addComponent<Room_J2_TestTubesMinigame, MiniGameInputController>("Room_J2_TestTubesMinigame")
        .field("easeType", &Room_J2_TestTubesMinigame::easeType)
        .field("sveEpruvete", &Room_J2_TestTubesMinigame::sveEpruvete)
        .field("emptyPos", &Room_J2_TestTubesMinigame::emptyPos)
        .field("currentMix", &Room_J2_TestTubesMinigame::currentMix)
        .field("finalMix", &Room_J2_TestTubesMinigame::finalMix)
        .field("epruvetaDragged", &Room_J2_TestTubesMinigame::epruvetaDragged)
        .field("heldOrder", &Room_J2_TestTubesMinigame::heldOrder)
        .field("restOrder", &Room_J2_TestTubesMinigame::restOrder)
        .method("SetEpruvetaDrop", &Room_J2_TestTubesMinigame::SetEpruvetaDrop).fromData()
        .method("Restart", &Room_J2_TestTubesMinigame::Restart).fromData()
        .method("FakeRestart", &Room_J2_TestTubesMinigame::FakeRestart);
    reg.addComponent<Room_J3_RadioSwitch, engine::Behaviour>("Room_J3_RadioSwitch");
    reg.addRecord<RadioPattern>("RadioPattern").field("memoryPatternArray", &RadioPattern::memoryPatternArray);
    reg.addComponent<Room_J3_RadioMinigame, MiniGameInputController>("Room_J3_RadioMinigame")
        .field("easeType", &Room_J3_RadioMinigame::easeType)
        .field("dragObj", &Room_J3_RadioMinigame::dragObj)
        .field("missingButtonPivot", &Room_J3_RadioMinigame::missingButtonPivot)
        .field("allPoints", &Room_J3_RadioMinigame::allPoints)
        .field("finalAllPoints", &Room_J3_RadioMinigame::finalAllPoints)
        .field("memortPattern", &Room_J3_RadioMinigame::memortPattern)
        .field("correctState", &Room_J3_RadioMinigame::correctState)
        .field("wrongState", &Room_J3_RadioMinigame::wrongState)
        .field("pressReaction", &Room_J3_RadioMinigame::pressReaction)
        .field("releaseReaction", &Room_J3_RadioMinigame::releaseReaction)
        .field("startOnEnable", &Room_J3_RadioMinigame::startOnEnable)
        .method("StartMemoryCoroutine", &Room_J3_RadioMinigame::StartMemoryCoroutine).fromData()
        .method("ResumeSequence", &Room_J3_RadioMinigame::ResumeSequence).fromData();
}

} // namespace game
