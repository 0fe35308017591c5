/*
 * Connects wires by pairs of taps, with the selection held in `tempID_` and `oldTempPiece_`
 * between them. A click release hands the pressed terminal to CheckFinish, which either stores it
 * or compares it with the stored one. No count of connected wires is kept: the connected pictures'
 * own active flags are the progress, read again after each tap.
 */
#include "game/puzzles/roomH/Room_H5_FuseBoxMinigame.h"

#include "game/puzzles/designs/PuzzleSupport.h"

namespace game {

void Room_H5_FuseBoxMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    tempPiece_ = o ? o->getComponent<Room_H5_FuseTerminal>() : nullptr;
}

void Room_H5_FuseBoxMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (solved()) return;
    Room_H5_FuseTerminal* tapped = tempPiece_.get();
    if (!tapped || !isClick) return;
    CheckFinish(*tapped);
    puzzle::fire(releaseReaction);
}

// Colours run from 1 to 3; another number gives two nulls, which callers must check for.
Room_H5_FuseBoxMinigame::Wire Room_H5_FuseBoxMinigame::WireOf(int colour) const {
    switch (colour) {
    case 1: return {redWireUnconect.get(), redWireConect.get()};
    case 2: return {greenWireUnconect.get(), greenWireConect.get()};
    case 3: return {blueWireUnconect.get(), blueWireConect.get()};
    default: return {nullptr, nullptr};
    }
}

void Room_H5_FuseBoxMinigame::DisableColidersOnConnectedWires(int colour) {
    for (const engine::Handle<Room_H5_FuseTerminal>& h : allPieces)
        if (Room_H5_FuseTerminal* t = h.get(); t && t->ID == colour) t->gameObject()->setActive(false);
}

void Room_H5_FuseBoxMinigame::CheckFinish(Room_H5_FuseTerminal& tapped) {
    // 0 stands for no selection, which is why the wire colours start at 1.
    if (tempID_ == 0) {
        oldTempPiece_ = &tapped;
        tempID_ = tapped.ID;
        tapped.Highlight(true);
    } else {
        // Comparing the terminal as well as its colour keeps a second tap on the same terminal
        // from connecting its wire.
        if (tapped.ID == tempID_ && &tapped != oldTempPiece_.get()) {
            const Wire wire = WireOf(tempID_);
            if (wire.connected) wire.connected->setActive(true);
            if (wire.loose) wire.loose->setActive(false);
            // `tempID_` is still needed here, so the selection may be cleared only after this
            // call.
            DisableColidersOnConnectedWires(tempID_);
        }
        tempID_ = 0;
        oldTempPiece_ = nullptr;
        // Runs after a match and after a mismatch alike, so no highlight outlives the selection.
        for (const engine::Handle<Room_H5_FuseTerminal>& h : allPieces)
            if (Room_H5_FuseTerminal* t = h.get()) t->Highlight(false);
    }
    for (int colour = 1; colour <= kColours; ++colour) {
        const engine::GameObject* connected = WireOf(colour).connected;
        // A colour without a connected picture stops the finish for good, so Unsolvable tests for
        // that picture first.
        if (!connected || !connected->activeSelf()) return;
    }
    Finish();
}

void Room_H5_FuseBoxMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    SkipToSolvedPicture(normalObj.get(), skipObj.get());
}

std::string Room_H5_FuseBoxMinigame::Unsolvable() const {
    static constexpr const char* kNames[] = {"", "red", "green", "blue"};
    for (int colour = 1; colour <= kColours; ++colour) {
        if (!WireOf(colour).connected) return std::string("the ") + kNames[colour] + " wire has no connected picture";
        int terminals = 0;
        for (const engine::Handle<Room_H5_FuseTerminal>& h : allPieces)
            if (const Room_H5_FuseTerminal* t = h.get(); t && t->ID == colour) ++terminals;
        // Two terminals are the least that can match, since a terminal does not pair with itself.
        if (terminals < 2)
            return std::string("the ") + kNames[colour] + " wire has " + std::to_string(terminals) +
                   " terminals, two are needed";
    }
    return {};
}

} // namespace game
