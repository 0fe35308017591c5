/*
 * Enters the puzzle components of these rooms in the engine's type registry, so that they can be
 * reached by name. For each type one chained statement gives the name, the base type, and the
 * fields and methods open to the registry. What a type keeps as running state is largely left out
 * and stays with the C++ code. The strings repeat the members' spelling, odd ones included.
 */
#include "game/puzzles/roomN/RoomNTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/roomN/AnimalCog.h"
#include "game/puzzles/roomN/BookshelfMinigame.h"
#include "game/puzzles/roomN/ChipField.h"
#include "game/puzzles/roomN/CogsMinigame.h"
#include "game/puzzles/roomN/DisplayField.h"
#include "game/puzzles/roomN/DisplayMinigame.h"
#include "game/puzzles/roomN/FoxRunMinigame.h"
#include "game/puzzles/roomN/FoxRunTapArea.h"
#include "game/puzzles/roomN/RedChip.h"
#include "game/puzzles/roomN/RedChipsMinigame.h"
#include "game/puzzles/roomN/ShelfBook.h"
#include "game/puzzles/roomN/UprightAnimal.h"

namespace game {

// Adds to the one shared registry instance; a member not listed here stays usable from C++ but has
// no registered name.
void registerRoomNTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // Only the flag is registered; update reads it each frame, so setting it is enough to start
    // the upright correction.
    reg.addComponent<UprightAnimal, engine::Behaviour>("UprightAnimal")
        .field("activateRotation", &UprightAnimal::activateRotation);
    reg.addComponent<AnimalCog, engine::Behaviour>("AnimalCog")
        .field("currentIndex", &AnimalCog::currentIndex)
        .field("solutionIndex", &AnimalCog::solutionIndex);
    reg.addComponent<CogsMinigame, MiniGameInputController>("CogsMinigame")
        .field("allBlocks", &CogsMinigame::allBlocks)
        .method("CheckIfFinished", &CogsMinigame::CheckIfFinished)
        .method("Close", &CogsMinigame::Close);
    // The private selected_ has no entry: it follows Select and Deselect, which also change the
    // look.
    reg.addComponent<ShelfBook, engine::Behaviour>("ShelfBook")
        .field("currentPosition", &ShelfBook::currentPosition)
        .field("flagID", &ShelfBook::flagID)
        .field("selectedLook", &ShelfBook::selectedLook);
    reg.addComponent<BookshelfMinigame, MiniGameInputController>("BookshelfMinigame")
        .field("allBlocks", &BookshelfMinigame::allBlocks)
        .method("DeselectAll", &BookshelfMinigame::DeselectAll)
        .method("CheckGameFinished", &BookshelfMinigame::CheckGameFinished)
        .method("Close", &BookshelfMinigame::Close);
    // The string "fieldSeleceted" is spelled like the member; a corrected spelling on one side
    // only would part the two.
    reg.addComponent<DisplayField, engine::Behaviour>("DisplayField")
        .field("fieldSeleceted", &DisplayField::fieldSeleceted)
        .field("solutionState", &DisplayField::solutionState)
        .method("FieldClicked", &DisplayField::FieldClicked);
    reg.addComponent<DisplayMinigame, MiniGameInputController>("DisplayMinigame")
        .field("allBlocks", &DisplayMinigame::allBlocks)
        .method("CheckGameFinished", &DisplayMinigame::CheckGameFinished)
        .method("Close", &DisplayMinigame::Close);
    // currentField and isExternallyMoving are left out, since RedChipsMinigame sets them during
    // play.
    reg.addComponent<RedChip, engine::Behaviour>("RedChip")
        .field("chipdID", &RedChip::chipdID)
        .field("startPosition", &RedChip::startPosition);
    reg.addComponent<ChipField, engine::Behaviour>("ChipField")
        .field("arcMode", &ChipField::arcMode)
        .field("arcHeight", &ChipField::arcHeight)
        .field("arcCurve", &ChipField::arcCurve);
    // The base named here is MiniGameInputController, although the class derives from it through
    // LateClosingController. Close is not declared in RedChipsMinigame itself but inherited. The
    // order of allFields matters: the index of a field is the chip number it needs.
    reg.addComponent<RedChipsMinigame, MiniGameInputController>("RedChipsMinigame")
        .field("allChips", &RedChipsMinigame::allChips)
        .field("allFields", &RedChipsMinigame::allFields)
        .field("normalObj", &RedChipsMinigame::normalObj)
        .field("skipObj", &RedChipsMinigame::skipObj)
        .field("startPos", &RedChipsMinigame::startPos)
        .field("endPos", &RedChipsMinigame::endPos)
        .field("resetBtn", &RedChipsMinigame::resetBtn)
        .method("ResetGame", &RedChipsMinigame::ResetGame)
        .method("CheckGameFinished", &RedChipsMinigame::CheckGameFinished)
        .method("Close", &RedChipsMinigame::Close);
    // Has no members to list, because the type itself is the mark that tells the tap area from
    // other objects.
    reg.addComponent<FoxRunTapArea, engine::Behaviour>("FoxRunTapArea");
    // A record and not a component: ParallaxGroup is a plain struct without a Behaviour base, held
    // by value in the parallaxGroups list of FoxRunMinigame.
    reg.addRecord<ParallaxGroup>("ParallaxGroup")
        .field("distance", &ParallaxGroup::distance)
        .field("parallaxSpeed", &ParallaxGroup::parallaxSpeed)
        .field("parallaxGroup", &ParallaxGroup::parallaxGroup);
    // coinCounter and canMoveParallax have no entry here, though both are public. As with the
    // chips, the base named is MiniGameInputController and not the nearer OnceFinishedController.
    reg.addComponent<FoxRunMinigame, MiniGameInputController>("FoxRunMinigame")
        .field("fox", &FoxRunMinigame::fox)
        .field("jumpSpeed", &FoxRunMinigame::jumpSpeed)
        .field("restartSpeed", &FoxRunMinigame::restartSpeed)
        .field("dinoMask", &FoxRunMinigame::dinoMask)
        .field("parallaxGroups", &FoxRunMinigame::parallaxGroups)
        .field("jezevi", &FoxRunMinigame::jezevi)
        .field("coins", &FoxRunMinigame::coins)
        .field("points", &FoxRunMinigame::points)
        .field("easeType", &FoxRunMinigame::easeType)
        .method("Jump", &FoxRunMinigame::Jump)
        .method("Restart", &FoxRunMinigame::Restart)
        .method("ResetParallaxGroups", &FoxRunMinigame::ResetParallaxGroups);
}

} // namespace game
