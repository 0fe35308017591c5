/*
 * Describes the tile, swap and turning puzzles to the type registry, one chain of calls per class.
 * Each chain ties a string to a member pointer, and nothing compares the two: a member renamed in
 * its class stops the build here, while a changed string still compiles and no longer matches data
 * written with the old one. Parts and the controllers that work on them are separate entries, and
 * what one class registers is not shared with another that uses the same word.
 */
#include "game/puzzles/designs/BaseDesignTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/rotation/WindowRing.h"
#include "game/puzzles/rotation/WindowRingsMinigame.h"
#include "game/puzzles/swap/SwapBoardMinigame.h"
#include "game/puzzles/swap/SwapPiece.h"
#include "game/puzzles/tiles/CycleTile.h"
#include "game/puzzles/tiles/CycleTilesMinigame.h"
#include "game/puzzles/tiles/VentTilesMinigame.h"

namespace game {

void registerBaseDesignTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // `finalID`, `secondFinalID` and `finalIDs` are three separate fields, so data naming one
    // leaves the others alone. The strings here end in a capital "ID", unlike "finalId" and
    // "currentId" on ConveyorPiece.
    reg.addComponent<CycleTile, engine::Behaviour>("CycleTile")
        .field("currentID", &CycleTile::currentID)
        .field("finalID", &CycleTile::finalID)
        .field("secondFinalID", &CycleTile::secondFinalID)
        .field("piecesSprites", &CycleTile::piecesSprites)
        .field("twoState", &CycleTile::twoState)
        .field("laser", &CycleTile::laser)
        .field("finalIDs", &CycleTile::finalIDs)
        .method("Click", &CycleTile::Click);
    reg.addComponent<CycleTilesMinigame, MiniGameInputController>("CycleTilesMinigame")
        .field("allPieces", &CycleTilesMinigame::allPieces)
        .field("normalObj", &CycleTilesMinigame::normalObj)
        .field("skipObj", &CycleTilesMinigame::skipObj)
        .field("releaseReaction", &CycleTilesMinigame::releaseReaction)
        .field("stepAtPress", &CycleTilesMinigame::stepAtPress)
        .field("anyRelease", &CycleTilesMinigame::anyRelease)
        .field("singleSolution", &CycleTilesMinigame::singleSolution)
        .field("greenLights", &CycleTilesMinigame::greenLights)
        .method("CheckFinish", &CycleTilesMinigame::CheckFinish);
    // Registered with CycleTilesMinigame as its base, not MiniGameInputController, and after it.
    // It names no fields or methods of its own, so a member added to this class alone needs its
    // own call here before the registry knows it.
    reg.addComponent<VentTilesMinigame, CycleTilesMinigame>("VentTilesMinigame");
    // Shares the strings "currentID" and "finalIDs" with CycleTile, but they point at SwapPiece's
    // own members. Changing one type's list does not change the other's.
    reg.addComponent<SwapPiece, engine::Behaviour>("SwapPiece")
        .field("currentID", &SwapPiece::currentID)
        .field("finalIDs", &SwapPiece::finalIDs)
        .field("spriteRenderer", &SwapPiece::spriteRenderer)
        .field("positiveFeedback", &SwapPiece::positiveFeedback)
        .field("selectedState", &SwapPiece::selectedState)
        .field("ownOrderOffset", &SwapPiece::ownOrderOffset)
        .method("OpenPoklopac", &SwapPiece::OpenPoklopac);
    // "normalObj", "skipObj" and "releaseReaction" also appear on CycleTilesMinigame. The two
    // classes are registered side by side with no link between them, so a field meant for both has
    // to be added to both chains.
    reg.addComponent<SwapBoardMinigame, MiniGameInputController>("SwapBoardMinigame")
        .field("mask", &SwapBoardMinigame::mask)
        .field("allObjects", &SwapBoardMinigame::allObjects)
        .field("dropRadius", &SwapBoardMinigame::dropRadius)
        .field("dragOrder", &SwapBoardMinigame::dragOrder)
        .field("restOrder", &SwapBoardMinigame::restOrder)
        .field("pressReaction", &SwapBoardMinigame::pressReaction)
        .field("releaseReaction", &SwapBoardMinigame::releaseReaction)
        .field("holdBlock", &SwapBoardMinigame::holdBlock)
        .field("skipObj", &SwapBoardMinigame::skipObj)
        .field("keepColliders", &SwapBoardMinigame::keepColliders)
        .field("checkDelay", &SwapBoardMinigame::checkDelay)
        .field("lightObjects", &SwapBoardMinigame::lightObjects)
        .field("swapReaction", &SwapBoardMinigame::swapReaction)
        .field("normalObj", &SwapBoardMinigame::normalObj)
        .field("analyticsId", &SwapBoardMinigame::analyticsId)
        .field("tapResolves", &SwapBoardMinigame::tapResolves)
        .method("CheckFinish", &SwapBoardMinigame::CheckFinish);
    // Registers fields only; the method that can be called by name, CheckFinish, sits on the
    // WindowRingsMinigame entry below.
    reg.addComponent<WindowRing, engine::Behaviour>("WindowRing")
        .field("kazaljka", &WindowRing::kazaljka)
        .field("pivot", &WindowRing::pivot)
        .field("offset", &WindowRing::offset)
        .field("snapAngle", &WindowRing::snapAngle)
        .field("window", &WindowRing::window)
        .field("edgesInWindow", &WindowRing::edgesInWindow)
        .field("onPosition", &WindowRing::onPosition);
    reg.addComponent<WindowRingsMinigame, MiniGameInputController>("WindowRingsMinigame")
        .field("krugovi", &WindowRingsMinigame::krugovi)
        .field("loopSound", &WindowRingsMinigame::loopSound)
        .field("volumeDivisor", &WindowRingsMinigame::volumeDivisor)
        .field("maxVolume", &WindowRingsMinigame::maxVolume)
        .field("pressReaction", &WindowRingsMinigame::pressReaction)
        .field("releaseReaction", &WindowRingsMinigame::releaseReaction)
        .field("uprightTolerance", &WindowRingsMinigame::uprightTolerance)
        .method("CheckFinish", &WindowRingsMinigame::CheckFinish);
}

} // namespace game
