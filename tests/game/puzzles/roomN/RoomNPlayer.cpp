/*
 * Lists five placed puzzles, each with the RoomNPlayer methods that solve it and misplay it and
 * the reaction its solve should fire, and registers the player while the program's statics are
 * initialised.
 */
#include "game/puzzles/roomN/RoomNPlayer.h"

namespace room_puzzle_test {

const RoomNPlayer::Design RoomNPlayer::kDesigns[] = {
    {"CogsMinigame", &RoomNPlayer::solveCogs, &RoomNPlayer::tapACogTwiceWhileItTurns,
     fixed<kPieceRelease>},
    {"BookshelfMinigame", &RoomNPlayer::solveBooks, &RoomNPlayer::clickTheSelectedBookAgain,
     fixed<kPieceRelease>},
    {"DisplayMinigame", &RoomNPlayer::solveDisplay, &RoomNPlayer::toggleARightFieldTwice,
     fixed<kPieceRelease>},
    {"FoxRunMinigame", &RoomNPlayer::solveRunner, &RoomNPlayer::runIntoAHedgehog,
     fixed<kNone>},
    {"RedChipsMinigame", &RoomNPlayer::solveChips, &RoomNPlayer::sendAChipToTheWrongFieldAndReset,
     fixed<kPieceRelease>, [](engine::GameObject* o) {
         auto* c = o->getComponent<game::RedChipsMinigame>();
         return Pictures{c->normalObj.get(), c->skipObj.get()};
     }},
};

namespace {
// Statics in one file are initialised from top to bottom, so the table above is filled before this
// call runs.
[[maybe_unused]] const bool registered = RoomNPlayer::registerPlaced("RoomNPlayer");
}

} // namespace room_puzzle_test
