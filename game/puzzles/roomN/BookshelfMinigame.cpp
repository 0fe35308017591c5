/*
 * Turns click releases into exchanges of two books. A press remembers a book and its render order,
 * and the releases choose first one book, then its partner. SwitchPosition swaps the two
 * `currentPosition` values at once, while the glides only bring the picture after them, so the
 * later judgement reads indices and never transforms. `moving_` and `judgePending_` record what is
 * still owed, which lets a closing close-up complete both.
 */
#include "game/puzzles/roomN/BookshelfMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>

namespace game {

std::string BookshelfMinigame::Unsolvable() const {
    if (allBlocks.empty()) return "there are no books";
    std::vector<int> places, flags;
    for (const auto& h : allBlocks) {
        if (!h.get()) return "a book is missing";
        places.push_back(h->currentPosition);
        flags.push_back(h->flagID);
    }
    // Exchanges only permute the places, so both sorted lists must be equal: places 2, 0, 1 with
    // flags 0, 1, 2 pass, but flags 0, 1, 3 fail because no book can ever reach place 3.
    std::sort(places.begin(), places.end());
    std::sort(flags.begin(), flags.end());
    if (std::adjacent_find(places.begin(), places.end()) != places.end()) return "two books stand on one place";
    return places == flags ? "" : "the books' places are not their flags' places";
}

ShelfBook* BookshelfMinigame::bookOf(engine::GameObject* o) const {
    ShelfBook* book = o ? o->getComponent<ShelfBook>() : nullptr;
    // A book that is not listed in `allBlocks` counts as no book, since the judgement would not
    // see it.
    for (const auto& h : allBlocks)
        if (book && h.get() == book) return book;
    return nullptr;
}

void BookshelfMinigame::DeselectAll() {
    for (ShelfBook* b : {tempBlock_.get(), tempBlockClick_.get(), tempTile_.get()})
        if (b) b->Deselect();
}

void BookshelfMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    ShelfBook* book = bookOf(hit.gameObject());
    if (inputClosed() || !book) return;
    DeselectAll();
    tempBlock_ = book;
    // Kept so that the release can put the book back to this order.
    startRenderOrder_ = book->GetRenderOrder();
}

void BookshelfMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (inputClosed()) return;
    if (isClick) {
        tempTile_ = bookOf(hit.gameObject());
        if (!tempBlockClick_.get()) {
            // A first click on no book leaves this null, so the next click is again a first one.
            tempBlockClick_ = tempTile_;
            if (ShelfBook* b = tempBlockClick_.get()) b->Select();
        } else {
            ShelfBook* other = tempTile_.get();
            if (other && other != tempBlockClick_.get()) SwitchPosition(*tempBlockClick_, *other);
            // Runs before the selection is cleared, because it finds the selected book through
            // `tempBlockClick_`.
            DeselectAll();
            tempBlockClick_ = nullptr;
        }
        puzzle::fire("pieceRelease");
    }
    if (ShelfBook* pressed = tempBlock_.get()) pressed->SetRenderOrder(startRenderOrder_);
    tempBlock_ = nullptr;
    tempTile_ = nullptr;
}

void BookshelfMinigame::SwitchPosition(ShelfBook& selected, ShelfBook& other) {
    isAnimationActive = true;
    ReleaseExitIn(kExitSeconds, "EnableMove");
    std::swap(selected.currentPosition, other.currentPosition);
    const engine::Vec3 a = selected.transform().position(), b = other.transform().position();
    for (Move m : {Move{engine::Handle<ShelfBook>(&selected), b}, Move{engine::Handle<ShelfBook>(&other), a}}) {
        // a book still gliding from an earlier exchange is set where it was going
        for (const Move& earlier : moving_)
            if (earlier.book.get() == m.book.get()) Arrive(earlier);
        std::erase_if(moving_, [&](const Move& e) { return e.book.get() == m.book.get(); });
        moving_.push_back(m);
        startRoutine(MoveToPos(m), "MoveToPos");
    }
    // A further exchange restarts the wait, so several in a row are judged once, after the last.
    stopRoutine(check_);
    judgePending_ = true;
    check_ = startRoutine(CheckLater(), "CheckGameFinished");
}

void BookshelfMinigame::Arrive(const Move& move) {
    if (ShelfBook* book = move.book.get()) {
        book->transform().setPosition(move.to);
        book->Holding(true);
    }
}

engine::Routine BookshelfMinigame::MoveToPos(Move move) {
    if (ShelfBook* book = move.book.get()) book->Holding(false);
    for (float elapsed = 0; elapsed < kMoveSeconds; elapsed += engine::Time::deltaTime()) {
        ShelfBook* book = move.book.get();
        if (!book) co_return;
        // The step starts from the book's present position and its last argument grows with time,
        // for example 0.5 after 0.2 s; Arrive then sets the exact place.
        book->transform().setPosition(puzzle::moveTowards(book->transform().position(), move.to, elapsed / kMoveSeconds));
        co_await engine::NextFrame{};
    }
    Arrive(move);
    // The target is compared too, so a later glide of the same book to another place keeps its
    // entry.
    std::erase_if(moving_, [&](const Move& e) { return e.book.get() == move.book.get() && e.to == move.to; });
}

engine::Routine BookshelfMinigame::CheckLater() {
    co_await engine::WaitSeconds{kCheckSeconds};
    CheckGameFinished();
}

void BookshelfMinigame::CheckGameFinished() {
    judgePending_ = false;
    if (puzzle::every(allBlocks, [](const ShelfBook& b) { return b.flagID == b.currentPosition; })) Finish();
}

void BookshelfMinigame::OnControllerDisabled() {
    LateClosingController::OnControllerDisabled();
    // The indices were swapped when the exchange began, so setting the books down here makes the
    // picture agree with them.
    for (const Move& m : moving_) Arrive(m);
    moving_.clear();
    if (judgePending_) CheckGameFinished(); // the judgement the shut close-up stopped
}

} // namespace game
