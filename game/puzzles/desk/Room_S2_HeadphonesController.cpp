/*
 * Joins plugs to sockets by pair number and finishes once all pairs are joined. Two taps make a
 * pair: Pressed() keeps the plug in `selected` until a socket with the same ID is tapped, then
 * records the pair in allSlots and calls CheckFinish().
 */
#include "game/puzzles/desk/Room_S2_HeadphonesController.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>

namespace game {

std::string Room_S2_HeadphonesController::ReactionOf(int pair) {
    return "HeadphonesSlot_" + std::to_string(pair) + "_done";
}

void Room_S2_HeadphonesController::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    Room_S2_HeadphoneCable* piece = o ? o->getComponent<Room_S2_HeadphoneCable>() : nullptr;
    if (!piece) return;
    tempPiece = piece;
    // Must come before the ID is used as an index into allSlots further down.
    if (piece->ID < 0 || static_cast<size_t>(piece->ID) >= allSlots.size()) {
        engine::Log::warning(actualMiniGameID, o->name() + " has pair number " + std::to_string(piece->ID) +
                                                   ", outside the " + std::to_string(allSlots.size()) + " sockets");
        return;
    }
    if (piece->main) {
        selected = piece;
        return;
    }
    const Room_S2_HeadphoneCable* plug = selected.get();
    // A wrong socket returns before `selected` is touched, so the player can try another socket
    // without tapping the plug again.
    if (!plug || plug->ID != piece->ID) return;
    allSlots[static_cast<size_t>(piece->ID)] = true;
    selected = nullptr;
    puzzle::fire(ReactionOf(piece->ID));
    CheckFinish();
}

void Room_S2_HeadphonesController::CheckFinish() {
    // all_of is true for an empty list, so without the first test a cable with no slots would
    // count as solved.
    if (!allSlots.empty() && std::all_of(allSlots.begin(), allSlots.end(), [](bool joined) { return joined; })) Finish();
}

void Room_S2_HeadphonesController::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string Room_S2_HeadphonesController::Unsolvable() const {
    if (allSlots.empty()) return "it has no sockets";
    std::vector<bool> plugs(allSlots.size()), sockets(allSlots.size());
    for (const Room_S2_HeadphoneCable* c : gameObject()->getComponentsInChildren<Room_S2_HeadphoneCable>(true))
        if (c->ID >= 0 && static_cast<size_t>(c->ID) < allSlots.size()) (c->main ? plugs : sockets)[static_cast<size_t>(c->ID)] = true;
    for (size_t n = 0; n < allSlots.size(); ++n) {
        // A slot that is already set needs no pieces: with slots {true, false} only pair 1 must
        // have a plug and a socket.
        if (allSlots[n]) continue;
        if (!plugs[n]) return "no plug has pair number " + std::to_string(n);
        if (!sockets[n]) return "no socket has pair number " + std::to_string(n);
    }
    return {};
}

} // namespace game
