/*
 * Steps a radio dial and flashes letters that depend on the station. One routine,
 * `radioSequence_`, plays a round and then starts its own successor, so the letters go on until
 * the handle is stopped or `radioCanWork` is off. Released moves `currentPos_`, which each new
 * round reads to choose between clue and random letters.
 */
#include "game/puzzles/clue/StationRadio.h"

#include "game/level/LevelStatics.h"
#include "game/puzzles/designs/PuzzleSupport.h"

namespace game {

namespace {
constexpr const char* kTag = "StationRadio";

void show(const engine::Handle<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.get()) g->setActive(on);
}
} // namespace

void StationRadio::awake() {
    if (skale.size() < kStations)
        puzzle::report(kTag, gameObject(), "it has " + std::to_string(skale.size()) +
                                               " dial pictures, not 5; the missing stations show none");
    if (letters.size() < 2)
        puzzle::report(kTag, gameObject(), "it has " + std::to_string(letters.size()) +
                                               " letters; at least two are needed, so none flash");
}

void StationRadio::OnControllerEnabled() {
    MiniGameInputController::OnControllerEnabled();
    PlayAgain();
}

void StationRadio::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    stopRoutine(radioSequence_);
    HideLetters();
}

void StationRadio::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    engine::GameObject* o = hit.gameObject();
    radioBtn_ = o ? o->getComponent<StationRadioButton>() : nullptr;
}

void StationRadio::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (!radioBtn_.get()) return;
    // The picture is chosen before the counter moves on, so the letters follow a counter one
    // ahead: at 3 picture 3 appears, the counter becomes 4 and the clue plays.
    for (size_t k = 0; k < skale.size(); ++k) show(skale[k], static_cast<int>(k) == currentPos_);
    ++currentPos_;
    puzzle::fire(stationReaction);
    if (radioCanWork) {
        stopRoutine(radioSequence_);
        // A stopped round never reaches the line that hides its lit letter, so it is hidden here.
        HideLetters();
        radioSequence_ = startRoutine(LetterSequence());
    }
    // The last picture leaves the counter at 5, which wraps to 0; neither value is the clue
    // station.
    if (currentPos_ == kStations) currentPos_ = 0;
}

// Turning it off does not cut the running round short: that round plays out and then starts no
// other.
void StationRadio::RadioCanWork(bool can) {
    radioCanWork = can;
    if (can) PlayAgain();
}

void StationRadio::PlayAgain() {
    // A call while the object is inactive starts nothing; OnControllerEnabled tries again.
    if (!radioCanWork || !gameObject()->activeInHierarchy()) return;
    stopRoutine(radioSequence_);
    radioSequence_ = startRoutine(LetterSequence());
}

void StationRadio::HideLetters() {
    for (const engine::Handle<engine::GameObject>& letter : letters) show(letter, false);
}

engine::Routine StationRadio::LetterSequence() {
    const int n = static_cast<int>(letters.size());
    if (currentPos_ == kClueStation) {
        for (int k = 0; k < n; ++k) {
            show(letters[static_cast<size_t>(k)], true);
            co_await engine::WaitSeconds{kLetterSeconds};
            show(letters[static_cast<size_t>(k)], false);
        }
        co_await engine::WaitSeconds{kRestSeconds};
    } else if (radioCanWork) {
        int last = -1;
        for (int k = 0; k < n && n >= 2; ++k) {
            // Starting `pick` at `last` forces at least one draw. With four letters, index 3 is
            // refused, so after 1 only 0 or 2 can follow.
            int pick = last;
            while (pick == last || pick == kNeverRandom) pick = levelRandom().range(0, n);
            last = pick;
            show(letters[static_cast<size_t>(pick)], true);
            co_await engine::WaitSeconds{kLetterSeconds};
            show(letters[static_cast<size_t>(pick)], false);
        }
        co_await engine::WaitSeconds{kRestSeconds};
    }
    // Five letters make a round of 5 x 0.3 + 2.0 + 0.1 = 3.6 s.
    co_await engine::WaitSeconds{kRetrySeconds};
    // The next round replaces this one, which ends here.
    if (radioCanWork) radioSequence_ = startRoutine(LetterSequence());
}

} // namespace game
