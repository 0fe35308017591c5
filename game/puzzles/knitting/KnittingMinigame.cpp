/*
 * Knits a row of stitches in a set order of yarns. Pressing a ball tries one stitch at once, and
 * holding it lets update try again at a steady interval. Both ways go through Pleti, which
 * compares the ball with the yarn wanted at `counter_`, the index of the next stitch, and moves on
 * only when they match. The needles follow a little later.
 */
#include "game/puzzles/knitting/KnittingMinigame.h"

#include "engine/core/Time.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <set>

namespace game {

namespace {
constexpr const char* kNeedlesState = "Igle";
constexpr const char* kKnitReaction = "piecePress";
} // namespace

const std::vector<int> KnittingMinigame::kPattern = {
    1, 1, 1, 1, 1, 2, 1, 2, 1, 1, 1, 1, 2, 1, 2, 1, 2, 1, 1, 1, 2, 1, 2, 1, 2, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1
};

void KnittingMinigame::start() { PodesiPozicijuIgle(); }

void KnittingMinigame::update() {
    OnceFinishedController::update();
    if (!held_ || solved() || !tempPiece_.get()) return;
    // The timer is set anew rather than topped up, so a long frame gives one stitch and not
    // several.
    if (timer_ <= 0) {
        Pleti();
        timer_ = kRepeatSeconds;
    }
    timer_ -= engine::Time::deltaTime();
}

void KnittingMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    tempPiece_ = o ? o->getComponent<YarnBall>() : nullptr;
    held_ = tempPiece_.get() != nullptr;
    if (!held_) return;
    // Set before the first stitch so that update waits a full interval before the second.
    timer_ = kRepeatSeconds;
    Pleti();
}

void KnittingMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    held_ = false;
    timer_ = kRepeatSeconds;
}

void KnittingMinigame::Pleti() {
    const YarnBall* ball = tempPiece_.get();
    if (solved() || !ball || counter_ >= static_cast<int>(resenja.size()) ||
        static_cast<size_t>(counter_) >= sviVezovi.size())
        return;
    const int yarn = resenja[static_cast<size_t>(counter_)];
    // A wrong yarn changes nothing: if `resenja` begins 1, 1, 2 and `counter_` is 2, ball 1 is
    // ignored, while ball 2 knits and raises the counter to 3.
    if (yarn != ball->klupkoIndex) return;
    if (Stitch* stitch = sviVezovi[static_cast<size_t>(counter_)].get()) stitch->SetActiveColor(yarn);
    ++counter_;
    if (engine::Animator* needles = igle.get()) needles->play(kNeedlesState, -1, 0);
    // The counter has already moved on, and it is read again after the wait, so the needles go to
    // whichever stitch is next by then.
    startRoutine(PlaceNeedlesLater());
    if (counter_ >= static_cast<int>(resenja.size())) Finish();
    puzzle::fire(kKnitReaction);
}

engine::Routine KnittingMinigame::PlaceNeedlesLater() {
    co_await engine::WaitSeconds{kRepeatSeconds};
    PodesiPozicijuIgle();
}

void KnittingMinigame::PodesiPozicijuIgle() {
    // On a solved board, or past the last stitch, the needles stay where they are.
    if (solved() || static_cast<size_t>(counter_) >= sviVezovi.size()) return;
    engine::Animator* needles = igle.get();
    const Stitch* stitch = sviVezovi[static_cast<size_t>(counter_)].get();
    if (needles && stitch) needles->transform().setPosition(stitch->transform().position());
}

void KnittingMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    SkipToSolvedPicture(normalObject.get(), skipObject.get());
}

std::string KnittingMinigame::Unsolvable() const {
    // Surplus stitches are accepted; too few would leave the counter unable to reach the end.
    if (sviVezovi.size() < resenja.size())
        return std::to_string(resenja.size()) + " stitches are wanted and " + std::to_string(sviVezovi.size()) +
               " are there";
    std::set<int> balls;
    for (const YarnBall* ball : gameObject()->getComponentsInChildren<YarnBall>(true)) balls.insert(ball->klupkoIndex);
    for (size_t k = 0; k < resenja.size(); ++k) {
        const int yarn = resenja[k];
        // Messages count stitches from 1, so index 0 is reported as stitch 1.
        if (!balls.count(yarn)) return "no ball gives yarn " + std::to_string(yarn) + ", which stitch " +
                                       std::to_string(k + 1) + " wants";
        const Stitch* stitch = sviVezovi[k].get();
        if (!stitch) return "stitch " + std::to_string(k + 1) + " is missing";
        // The yarn number also picks the stitch's entry in `boje`, so it must be a valid index
        // there.
        if (yarn < 0 || static_cast<size_t>(yarn) >= stitch->boje.size() || !stitch->boje[static_cast<size_t>(yarn)].get())
            return "stitch " + std::to_string(k + 1) + " has no look in yarn " + std::to_string(yarn);
    }
    return {};
}

} // namespace game
