#pragma once
// Books changed two at a time. A click release selects the book under it
// (not the pressed one); a second click release on another book exchanges
// the two, which glide to each other's places in 0.4 s with their colliders
// off, and drops the selection, as does a second click on the selected book
// or on no book. A press removes the selected look of the books it
// remembers. Every click release fires "pieceRelease"; an exchange holds the
// back button 0.45 s ("EnableMove") and is judged 0.5 s later
// ("CheckGameFinished"): solved when every book stands on the place of its
// flag. A close-up shut during an exchange sets the books on their places.
// Places that are not the books' flags in some order are reported at wake.

#include "game/puzzles/designs/LateClosingController.h"
#include "game/puzzles/roomN/ShelfBook.h"

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace game {

class BookshelfMinigame : public LateClosingController {
public:
    static constexpr float kMoveSeconds = 0.4f;
    static constexpr float kExitSeconds = 0.45f;
    static constexpr float kCheckSeconds = 0.5f;

    BookshelfMinigame() { actualMiniGameID = "BookshelfMinigame"; }

    std::vector<engine::Handle<ShelfBook>> allBlocks;

    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void DeselectAll();
    void SwitchPosition(ShelfBook& selected, ShelfBook& other);
    void CheckGameFinished();
    std::string Unsolvable() const override;

    const ShelfBook* selectedBook() const { return tempBlockClick_.get(); }

private:
    struct Move {
        engine::Handle<ShelfBook> book;
        engine::Vec3 to;
    };
    ShelfBook* bookOf(engine::GameObject* o) const;
    engine::Routine MoveToPos(Move move);
    engine::Routine CheckLater();
    static void Arrive(const Move& move);

    engine::Handle<ShelfBook> tempBlock_;      // pressed last
    engine::Handle<ShelfBook> tempBlockClick_; // selected
    engine::Handle<ShelfBook> tempTile_;       // under the last click release
    int startRenderOrder_ = 0;
    std::vector<Move> moving_;
    engine::RoutineHandle check_;
    bool judgePending_ = false;
};

} // namespace game
