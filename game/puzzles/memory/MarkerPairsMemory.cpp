/*
 * Matches markers by number: `currentID_` is the open first marker, or -1 when the next press
 * starts an attempt. `firstID_` and `secondID_` remember the last found pair until its pictures
 * are closed. `delay_` refuses presses from a wrong pair until `RestartAfterDelay` has reset the
 * board. Since -1 means none, the tests work only with marker IDs of 0 or more.
 */
#include "game/puzzles/memory/MarkerPairsMemory.h"

#include "game/puzzles/designs/PuzzleSupport.h"

#include <map>

namespace game {

namespace {
constexpr const char* kWrongBlock = "RestartAfterDelay";
}

void MarkerPairsMemory::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved() || delay_) return;
    engine::GameObject* o = hit.gameObject();
    PairMarker* marker = o ? o->getComponent<PairMarker>() : nullptr;
    if (!marker) return;
    // Moved before any comparison, so a wrong second marker is shown too during the delay.
    marker->MoveToCenter();
    // With marker 3 open, a press on a marker whose `pairId` is 3 makes the pair.
    if (currentID_ >= 0 && currentID_ == marker->pairId) {
        SetComplete(marker->Id);
        SetComplete(currentID_);
        // `firstID_` still holds the first marker, so the two now name the found pair for the next
        // first press.
        secondID_ = marker->Id;
        currentID_ = -1;
        CheckFinish();
    } else if (currentID_ >= 0) {
        BlockAnimation(kWrongBlock);
        delay_ = true;
        // Forgotten because the reset sends all markers back, leaving no found pair to close.
        firstID_ = secondID_ = -1;
        invoke("RestartAfterDelay", wrongPairSeconds);
    } else {
        if (firstID_ >= 0 && secondID_ >= 0) CloseImagesFromCenter(firstID_, secondID_);
        currentID_ = firstID_ = marker->Id;
    }
}

void MarkerPairsMemory::RestartAfterDelay() {
    for (const auto& h : allPieces)
        if (PairMarker* m = h.get()) {
            m->ResetPos();
            m->completed = false;
        }
    currentID_ = -1;
    UnblockAnimation(kWrongBlock);
    // Cleared last, so presses are accepted only once the board is reset.
    delay_ = false;
}

void MarkerPairsMemory::SetComplete(int id) {
    for (const auto& h : allPieces)
        if (PairMarker* m = h.get(); m && m->Id == id) m->completed = true;
}

void MarkerPairsMemory::CloseImagesFromCenter(int a, int b) {
    for (const auto& h : allPieces)
        if (PairMarker* m = h.get(); m && (m->Id == a || m->Id == b)) m->SetImage(false);
}

void MarkerPairsMemory::CheckFinish() {
    if (puzzle::every(allPieces, [](const PairMarker& m) { return m.completed; })) Finish();
}

void MarkerPairsMemory::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string MarkerPairsMemory::Unsolvable() const {
    if (allPieces.empty()) return "it has no markers";
    std::map<int, const PairMarker*> byId;
    for (size_t k = 0; k < allPieces.size(); ++k) {
        const PairMarker* m = allPieces[k].get();
        if (!m) return "marker " + std::to_string(k) + " is missing";
        if (!m->pos1.get() || !m->pos2.get()) return "marker " + m->gameObject()->name() + " lacks a point";
        byId[m->Id] = m;
    }
    for (const auto& [id, m] : byId) {
        // Partners must name each other: marker 3 with `pairId` 5 needs a marker 5 with `pairId`
        // 3. A marker naming itself is reported.
        auto partner = byId.find(m->pairId);
        if (m->pairId == id || partner == byId.end() || partner->second->pairId != id)
            return "marker " + m->gameObject()->name() + " has no partner naming it back";
    }
    return {};
}

} // namespace game
