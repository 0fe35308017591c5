/*
 * Enters the components and records of the J2, J3 and J4 puzzles in the engine's type registry
 * under string names, in one call that runs straight through. An entry pairs a name with a type,
 * and its chained calls pair further names with members. The names are separate from the C++
 * identifiers as far as the compiler is concerned: renaming a member leaves its string as it was,
 * and a mistyped string still compiles. Odd spellings such as `memortPattern` are therefore names
 * to keep, not to tidy.
 */
#include "game/puzzles/roomJ/RoomJTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/roomJ/Room_J2_TestTube.h"
#include "game/puzzles/roomJ/Room_J2_TestTubesMinigame.h"
#include "game/puzzles/roomJ/Room_J3_RadioMinigame.h"
#include "game/puzzles/roomJ/Room_J3_RadioSwitch.h"
#include "game/puzzles/roomJ/Room_J4_AquariumClickPiece.h"
#include "game/puzzles/roomJ/Room_J4_AquariumController.h"
#include "game/puzzles/roomJ/Room_J4_CoinMinigame.h"
#include "game/puzzles/roomJ/Room_J4_LaserController.h"
#include "game/puzzles/roomJ/Room_J4_LaserPiece.h"
#include "game/puzzles/roomJ/Room_J4_PianoController.h"
#include "game/puzzles/roomJ/Room_J4_PianoRotatePiece.h"

namespace game {

// The entries exist only after this has run, so it has to come before anything that looks these
// types or their methods up by name.
void registerRoomJTypes() {
    // Held by reference, so the entries land in the shared registry and not in a local copy.
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<Room_J2_TestTube, engine::Behaviour>("Room_J2_TestTube").field("ID", &Room_J2_TestTube::ID);
    // `FakeRestart` is listed because the minigame calls it by that string through `invoke` after
    // a spoiled mix; the two strings must stay equal. `SetEpruvetaDrop` is what opens the puzzle
    // for input, and `Restart` is what clears the counts.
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
    // Has no fields: the radio minigame only asks whether the object hit by a press carries this
    // component.
    reg.addComponent<Room_J3_RadioSwitch, engine::Behaviour>("Room_J3_RadioSwitch");
    // A plain record, not a component: one pattern is the list of station numbers that
    // `memortPattern` holds an entry of.
    reg.addRecord<RadioPattern>("RadioPattern").field("memoryPatternArray", &RadioPattern::memoryPatternArray);
    // `allPoints` and `finalAllPoints` are points in the controller's own space, the first for the
    // slider and the second for the moving pivot. Station numbers in the patterns index both lists
    // as well as `correctState`, so reordering one list means reordering the others.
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
    // Registered by name alone, with no fields or methods.
    reg.addComponent<Room_J4_AquariumClickPiece, engine::Behaviour>("Room_J4_AquariumClickPiece");
    reg.addComponent<Room_J4_AquariumController, MiniGameInputController>("Room_J4_AquariumController")
        .field("mainObj", &Room_J4_AquariumController::mainObj)
        .field("fishObj", &Room_J4_AquariumController::fishObj)
        .field("hookObj", &Room_J4_AquariumController::hookObj)
        .field("startPosMain", &Room_J4_AquariumController::startPosMain)
        .field("endPosMain", &Room_J4_AquariumController::endPosMain)
        .field("fishStartPos", &Room_J4_AquariumController::fishStartPos)
        .field("fishEndPos", &Room_J4_AquariumController::fishEndPos)
        .field("hookStartPos", &Room_J4_AquariumController::hookStartPos)
        .field("hookEndPos", &Room_J4_AquariumController::hookEndPos)
        .field("lerpValue", &Room_J4_AquariumController::lerpValue)
        .field("lerpValueFish", &Room_J4_AquariumController::lerpValueFish)
        .field("speed", &Room_J4_AquariumController::speed);
    // The base given here is `NearestPointBoard`, unlike the other minigames of this function, and
    // no field is added to it.
    reg.addComponent<Room_J4_CoinMinigame, NearestPointBoard>("Room_J4_CoinMinigame");
    reg.addComponent<Room_J4_LaserPiece, engine::Behaviour>("Room_J4_LaserPiece")
        .field("blue", &Room_J4_LaserPiece::blue)
        .field("currentPosID", &Room_J4_LaserPiece::currentPosID);
    // Nested data of `Room_J4_LaserController`, so it is a record with no base class.
    reg.addRecord<LaserPosition>("LaserPosition")
        .field("laserPos", &LaserPosition::laserPos)
        .field("connectedPositions", &LaserPosition::connectedPositions);
    // `CheckFinish` is the one method entered by name here.
    reg.addComponent<Room_J4_LaserController, MiniGameInputController>("Room_J4_LaserController")
        .field("easeType", &Room_J4_LaserController::easeType)
        .field("allPositions", &Room_J4_LaserController::allPositions)
        .field("allPieces", &Room_J4_LaserController::allPieces)
        .method("CheckFinish", &Room_J4_LaserController::CheckFinish);
    reg.addComponent<Room_J4_PianoRotatePiece, engine::Behaviour>("Room_J4_PianoRotatePiece")
        .field("rotateID", &Room_J4_PianoRotatePiece::rotateID)
        .field("colorID", &Room_J4_PianoRotatePiece::colorID)
        .field("mirrorHit", &Room_J4_PianoRotatePiece::mirrorHit)
        .field("mainPiece", &Room_J4_PianoRotatePiece::mainPiece)
        .field("lightMask", &Room_J4_PianoRotatePiece::lightMask)
        .method("SwitchLightMask", &Room_J4_PianoRotatePiece::SwitchLightMask);
    // `ShowLasers` is the one method entered here; it carries the same `fromData` mark as the
    // radio's and the test tubes' scene methods.
    reg.addComponent<Room_J4_PianoController, MiniGameInputController>("Room_J4_PianoController")
        .field("easeType", &Room_J4_PianoController::easeType)
        .field("redLineRenderer", &Room_J4_PianoController::redLineRenderer)
        .field("yellowLineRenderer", &Room_J4_PianoController::yellowLineRenderer)
        .field("greenLineRenderer", &Room_J4_PianoController::greenLineRenderer)
        .field("startLinePos", &Room_J4_PianoController::startLinePos)
        .field("allMirrors", &Room_J4_PianoController::allMirrors)
        .field("finalMirrors", &Room_J4_PianoController::finalMirrors)
        .field("puzzleLayerMask", &Room_J4_PianoController::puzzleLayerMask)
        .field("maxLaserDistance", &Room_J4_PianoController::maxLaserDistance)
        .field("showOnStart", &Room_J4_PianoController::showOnStart)
        .method("ShowLasers", &Room_J4_PianoController::ShowLasers).fromData();
}

} // namespace game
