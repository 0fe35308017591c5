/*
 * Passes both the immediate finish and the held one to `finish_`; a subclass overriding update
 * must call this one, or a held finish is never polled.
 */
#include "game/puzzles/designs/OnceFinishedController.h"

#include "engine/core/GameObject.h"
#include "game/puzzles/designs/PuzzleSupport.h"

namespace game {

void OnceFinishedController::awake() { puzzle::reportUnsolvable(actualMiniGameID, gameObject(), Unsolvable()); }

void OnceFinishedController::update() {
    finish_.poll(*this, [this] { OnFinish(); });
}

void OnceFinishedController::Finish() {
    finish_.request(*this, [this] { OnFinish(); });
}

void OnceFinishedController::SkipToSolvedPicture(engine::GameObject* playable, engine::GameObject* solvedPicture) {
    // Tests finished(), not solved(), so a skip still swaps the pictures while a solve is being
    // held.
    if (finished()) return;
    if (playable) playable->setActive(false);
    if (solvedPicture) solvedPicture->setActive(true);
    Finish();
}

} // namespace game
