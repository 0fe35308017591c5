/*
 * Enters the G rooms' pieces and their three mini-games in the type registry. Each piece type
 * names RoomGPiece as its base and each mini-game names MiniGameInputController. The strings are
 * separate from the C++ member names, so renaming a member leaves its registered name as it was.
 */
#include "game/puzzles/roomG/RoomGTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/roomG/Room_G4_Match.h"
#include "game/puzzles/roomG/Room_G4_MatchesMinigame.h"
#include "game/puzzles/roomG/Room_G5_Candle.h"
#include "game/puzzles/roomG/Room_G5_CandlesMinigame.h"
#include "game/puzzles/roomG/Room_G5_TestTube.h"
#include "game/puzzles/roomG/Room_G5_TestTubesMinigame.h"

namespace game {

void registerRoomGTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // Entered ahead of the match, test tube and candle, which name it as their base. Its renderer
    // handle is private and found at run time, so there is no field to list.
    reg.addComponent<RoomGPiece, engine::Behaviour>("RoomGPiece");
    reg.addComponent<Room_G4_Match, RoomGPiece>("Room_G4_Match");
    // The flag ubacioSibice and the method UbacioSibice differ only in their first letter. Either
    // one opens the puzzle to input: the flag when it is already true in the loaded values, the
    // method when it is called later. The landing time and slot radius are constants of the class
    // and cannot be set by field.
    reg.addComponent<Room_G4_MatchesMinigame, MiniGameInputController>("Room_G4_MatchesMinigame")
        .field("allSibice", &Room_G4_MatchesMinigame::allSibice)
        .field("allSibicePositions", &Room_G4_MatchesMinigame::allSibicePositions)
        .field("puzzleLayerMask", &Room_G4_MatchesMinigame::puzzleLayerMask)
        .field("firstSolution", &Room_G4_MatchesMinigame::firstSolution)
        .field("secondSolution", &Room_G4_MatchesMinigame::secondSolution)
        .field("ubacioSibice", &Room_G4_MatchesMinigame::ubacioSibice)
        .field("easeType", &Room_G4_MatchesMinigame::easeType)
        .field("heldOrder", &Room_G4_MatchesMinigame::heldOrder)
        .field("restOrder", &Room_G4_MatchesMinigame::restOrder)
        .method("UbacioSibice", &Room_G4_MatchesMinigame::UbacioSibice).fromData()
        .method("CheckFinish", &Room_G4_MatchesMinigame::CheckFinish);
    reg.addComponent<Room_G5_TestTube, RoomGPiece>("Room_G5_TestTube").field("ID", &Room_G5_TestTube::ID);
    reg.addComponent<Room_G5_TestTubesMinigame, MiniGameInputController>("Room_G5_TestTubesMinigame")
        .field("sveEpruvete", &Room_G5_TestTubesMinigame::sveEpruvete)
        .field("dropPlaces", &Room_G5_TestTubesMinigame::dropPlaces)
        .field("finalIDs", &Room_G5_TestTubesMinigame::finalIDs)
        .field("wantedIDs", &Room_G5_TestTubesMinigame::wantedIDs)
        .field("easeType", &Room_G5_TestTubesMinigame::easeType)
        .field("normalObj", &Room_G5_TestTubesMinigame::normalObj)
        .field("skipObj", &Room_G5_TestTubesMinigame::skipObj)
        .field("heldOrder", &Room_G5_TestTubesMinigame::heldOrder)
        .field("restOrder", &Room_G5_TestTubesMinigame::restOrder)
        .method("Clear", &Room_G5_TestTubesMinigame::Clear).fromData()
        .method("ActivateColliders", &Room_G5_TestTubesMinigame::ActivateColliders).fromData()
        .method("InvokeReturnEpruveta", &Room_G5_TestTubesMinigame::InvokeReturnEpruveta);
    // Both numbers are indexes into the allPos list of the candles' mini-game, counted from 0. A
    // candle with currentPos 2 and finalPos 0 stands on the third slot and belongs on the first.
    reg.addComponent<Room_G5_Candle, RoomGPiece>("Room_G5_Candle")
        .field("currentPos", &Room_G5_Candle::currentPos)
        .field("finalPos", &Room_G5_Candle::finalPos);
    // normalObj and skipObj are used by the skip alone, while heldOrder and restOrder are the
    // drawing orders of a candle in the hand and on its slot.
    reg.addComponent<Room_G5_CandlesMinigame, MiniGameInputController>("Room_G5_CandlesMinigame")
        .field("easeType", &Room_G5_CandlesMinigame::easeType)
        .field("sveSvece", &Room_G5_CandlesMinigame::sveSvece)
        .field("allPos", &Room_G5_CandlesMinigame::allPos)
        .field("normalObj", &Room_G5_CandlesMinigame::normalObj)
        .field("skipObj", &Room_G5_CandlesMinigame::skipObj)
        .field("heldOrder", &Room_G5_CandlesMinigame::heldOrder)
        .field("restOrder", &Room_G5_CandlesMinigame::restOrder)
        .method("CheckFinish", &Room_G5_CandlesMinigame::CheckFinish);
}

} // namespace game
