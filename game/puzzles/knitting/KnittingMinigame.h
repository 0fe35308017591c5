#pragma once
// A picture knitted stitch by stitch: the next stitch of `sviVezovi` wants
// the yarn `resenja` names for it, and a press on the ball of that yarn knits
// it (a ball of another yarn does nothing, not even a reaction); holding the
// ball knits another stitch every 0.1 s while the stitches want its yarn.
// Each stitch shows its yarn, plays the needles' (`igle`) state "Igle" from
// the start, moves the needles to the next stitch 0.1 s later and fires
// "piecePress" (after the finish, on the last one). A press on nothing lets
// go of the ball. Knitting every stitch of `resenja` solves it; a skip hides
// `normalObject`, shows `skipObject` and finishes. Data with fewer stitches
// than yarns, a yarn a stitch has no look for, or a yarn no ball gives is
// reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/knitting/Stitch.h"
#include "game/puzzles/knitting/YarnBall.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace game {

class KnittingMinigame : public OnceFinishedController {
public:
    static constexpr float kRepeatSeconds = 0.1f;
    static const std::vector<int> kPattern; // the 126 stitches' yarns

    KnittingMinigame() : OnceFinishedController("Minigame finished!"), resenja(kPattern) {
        actualMiniGameID = "KnittingMinigame";
    }

    std::vector<int> resenja;
    std::vector<engine::Handle<Stitch>> sviVezovi;
    engine::Handle<engine::Animator> igle;
    engine::Handle<engine::GameObject> normalObject;
    engine::Handle<engine::GameObject> skipObject;

    void start() override;
    void update() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    std::string Unsolvable() const override;

    int counter() const { return counter_; }

private:
    void Pleti();
    void PodesiPozicijuIgle();
    engine::Routine PlaceNeedlesLater();

    engine::Handle<YarnBall> tempPiece_;
    bool held_ = false;
    float timer_ = 0;
    int counter_ = 0;
};

} // namespace game
