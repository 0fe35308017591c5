/*
 * Enters the row-swap and tap-swap classes in the engine's type registry, with their settings
 * listed under text names. Each entry pairs a name with a member pointer, so the registry can get
 * at a member from its name alone. The registration function has to run before anything looks
 * these types up.
 */
#include "game/puzzles/swap/SwapTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/swap/RowPiece.h"
#include "game/puzzles/swap/RowSwapMinigame.h"
#include "game/puzzles/swap/SwapClover.h"
#include "game/puzzles/swap/TapSwapMinigame.h"
#include "game/puzzles/swap/TapSwapPiece.h"

namespace game {

// The names are plain strings kept apart from the members. Renaming a member breaks the build here
// until its pointer is changed, but the string can stay, and whatever refers to the field by name
// depends on the string.
void registerSwapTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<RowPiece, engine::Behaviour>("RowPiece")
        .field("currentID", &RowPiece::currentID)
        .field("finalID", &RowPiece::finalID)
        .field("chipsValue", &RowPiece::chipsValue)
        .field("up", &RowPiece::up);
    reg.addComponent<RowSwapMinigame, MiniGameInputController>("RowSwapMinigame")
        .field("mask", &RowSwapMinigame::mask)
        .field("allPieces", &RowSwapMinigame::allPieces)
        .field("rowHalfWidth", &RowSwapMinigame::rowHalfWidth)
        .field("partnerRadius", &RowSwapMinigame::partnerRadius)
        .field("nearestInRow", &RowSwapMinigame::nearestInRow)
        .field("rowReach", &RowSwapMinigame::rowReach)
        .field("valueRule", &RowSwapMinigame::valueRule)
        .field("slideSeconds", &RowSwapMinigame::slideSeconds)
        .field("heldOrder", &RowSwapMinigame::heldOrder)
        .field("slideOrder", &RowSwapMinigame::slideOrder)
        .field("restOrder", &RowSwapMinigame::restOrder)
        .field("pressReaction", &RowSwapMinigame::pressReaction)
        .field("releaseReaction", &RowSwapMinigame::releaseReaction)
        .field("pressBlock", &RowSwapMinigame::pressBlock)
        .field("slideBlock", &RowSwapMinigame::slideBlock)
        .field("returnBlock", &RowSwapMinigame::returnBlock)
        .field("normalObj", &RowSwapMinigame::normalObj)
        .field("skipObj", &RowSwapMinigame::skipObj);
    // The base given is engine::Behaviour, not the direct base GlidingPiece, and the list holds
    // just the two fields the piece declares in public.
    reg.addComponent<TapSwapPiece, engine::Behaviour>("TapSwapPiece")
        .field("currentID", &TapSwapPiece::currentID)
        .field("solutions", &TapSwapPiece::solutions);
    // CheckPieces is entered as a method so that it can also be found by name; the board itself
    // calls it directly from its finish test.
    reg.addComponent<SwapClover, engine::Behaviour>("SwapClover")
        .field("checkBrickPieces", &SwapClover::checkBrickPieces)
        .method("CheckPieces", &SwapClover::CheckPieces);
    // Settings alone are listed. Running state such as the selection, the pressed piece and the
    // pending check stays private to the board and starts from its defaults. A new setting needs a
    // line here to be known by name.
    reg.addComponent<TapSwapMinigame, MiniGameInputController>("TapSwapMinigame")
        .field("allPieces", &TapSwapMinigame::allPieces)
        .field("slots", &TapSwapMinigame::slots)
        .field("clovers", &TapSwapMinigame::clovers)
        .field("dragToSlot", &TapSwapMinigame::dragToSlot)
        .field("tolerance", &TapSwapMinigame::tolerance)
        .field("selectColor", &TapSwapMinigame::selectColor)
        .field("moveSeconds", &TapSwapMinigame::moveSeconds)
        .field("glideMode", &TapSwapMinigame::glideMode)
        .field("slideOrder", &TapSwapMinigame::slideOrder)
        .field("restOrder", &TapSwapMinigame::restOrder)
        .field("checkDelay", &TapSwapMinigame::checkDelay)
        .field("tapSwapHoldSeconds", &TapSwapMinigame::tapSwapHoldSeconds)
        .field("waitForMoves", &TapSwapMinigame::waitForMoves)
        .field("releaseReaction", &TapSwapMinigame::releaseReaction)
        .field("moveReaction", &TapSwapMinigame::moveReaction)
        .field("skipCloseSeconds", &TapSwapMinigame::skipCloseSeconds);
}

} // namespace game
