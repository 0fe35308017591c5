/*
 * Each update moves the layers, then tests the hedgehogs and after them the coins against the fox.
 * A hit sets `dead_`, which suspends these tests, and starts RestartCor, which closes the mask,
 * lays out a new run and opens the mask again. Coins go through SetCointCounter, which ends the
 * game at `kCoinsToWin`. Jump and restart are routines with their own flag and animation block, so
 * whatever stops one early must also see that its flag is cleared and its block released.
 */
#include "game/puzzles/roomN/FoxRunMinigame.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/tween/Easing.h"
#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/puzzles/roomN/FoxRunTapArea.h"

#include <cmath>

namespace game {

std::string FoxRunMinigame::Unsolvable() const {
    if (!fox.get()) return "there is no fox";
    if (coins.empty()) return "there are no coins";
    if (points.size() <= static_cast<size_t>(kCoinsToWin))
        return "the count needs " + std::to_string(kCoinsToWin + 1) + " pictures (0 to " + std::to_string(kCoinsToWin) +
               "), it has " + std::to_string(points.size());
    if (jezevi.size() < 2 || coins.size() < 2) return "a restart swaps the first two hedgehogs and coins: give two of each";
    for (size_t k = 0; k < parallaxGroups.size(); ++k) {
        const ParallaxGroup& g = parallaxGroups[k];
        if (!g.parallaxGroup.get()) return "layer " + std::to_string(k) + " has no object";
        if (g.parallaxSpeed >= 0 || g.distance <= 0)
            return "layer " + std::to_string(k) + " never reaches -distance (it needs a negative speed and a distance above 0)";
    }
    // Within a run coins come back only when layer 0 wraps, so without layers there must be enough
    // of them from the start.
    if (parallaxGroups.empty() && coins.size() < static_cast<size_t>(kCoinsToWin))
        return "fewer than ten coins and no layer that brings them back";
    return {};
}

void FoxRunMinigame::awake() {
    OnceFinishedController::awake();
    // Checked here because FoxJump and ScaleMask cast the number straight to an Ease.
    easeType = puzzle::checkedEase(easeType, actualMiniGameID, gameObject());
}

// Announces the first run; BeginNewRun does so for later ones.
void FoxRunMinigame::start() { puzzle::fire("foxStart"); }

// Measured in the runner's own space, so that a close-up scaling in as it opens brings nothing near.
bool FoxRunMinigame::near(const engine::GameObject& o) const {
    const engine::Vec3 a = transform().inverseTransformPoint(o.transform().position());
    const engine::Vec3 b = transform().inverseTransformPoint(fox->transform().position());
    // Depth is left out, so objects at different z can still touch.
    return std::hypot(a.x - b.x, a.y - b.y) < kTouch;
}

void FoxRunMinigame::update() {
    OnceFinishedController::update();
    if (canMoveParallax) {
        for (size_t k = 0; k < parallaxGroups.size(); ++k) {
            engine::GameObject* layer = parallaxGroups[k].parallaxGroup.get();
            if (!layer) continue;
            engine::Vec3 at = layer->transform().localPosition();
            // The overshoot is dropped: with a distance of 20, a layer at -20.1 goes to exactly 0
            // and does not move further in that frame.
            if (at.x <= -parallaxGroups[k].distance) {
                at.x = 0;
                // Only the first layer's wrap brings back the first two hedgehogs and coins,
                // including coins already collected and the pair a restart hid.
                if (k == 0)
                    for (size_t i = 0; i < 2; ++i) {
                        Show(jezevi, i, true);
                        Show(coins, i, true);
                    }
            } else {
                at.x += parallaxGroups[k].parallaxSpeed * engine::Time::deltaTime();
            }
            layer->transform().setLocalPosition(at);
        }
    }
    if (dead_ || !fox.get()) return;
    for (const auto& h : jezevi) // one hit restarts the run once
        if (engine::GameObject* hedgehog = h.get(); hedgehog && !dead_ && hedgehog->activeSelf() && near(*hedgehog))
            Restart();
    for (const auto& h : coins) // tested after the hedgehogs, in the same frame as a hit too
        if (engine::GameObject* coin = h.get(); coin && coin->activeSelf() && near(*coin)) {
            coin->setActive(false);
            SetCointCounter(coinCounter + 1);
            puzzle::fire("foxCoinCollected");
        }
}

void FoxRunMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    engine::GameObject* o = hit.gameObject();
    if (!o || !o->getComponent<FoxRunTapArea>() || restarting_ || jumping_) return;
    engine::Log::info(actualMiniGameID, "Fox Jump");
    Jump();
}

void FoxRunMinigame::Jump() {
    if (!fox.get() || jumping_) return;
    // Set before the routine starts, since a jump with `jumpSpeed` 0 never waits and its EndJump
    // must have the last word on the flag.
    jumping_ = true;
    jump_ = startRoutine(FoxJump(), "FoxJump");
}

void FoxRunMinigame::SetFoxY(float y) {
    if (engine::GameObject* f = fox.get()) {
        engine::Vec3 at = f->transform().localPosition();
        at.y = y;
        f->transform().setLocalPosition(at);
    }
}

engine::Routine FoxRunMinigame::FoxJump() {
    BlockAnimation("FoxJump");
    const auto ease = static_cast<engine::Ease>(easeType);
    const float halves[2][2] = {{kGroundY, kTopY}, {kTopY, kGroundY}};
    for (const auto& [from, to] : halves) {
        for (float elapsed = 0;;) {
            // `jumpSpeed` is the seconds of one half: at 0.3 the fox rises for about 0.3 s and
            // falls for as long. At 0 the division is avoided and the half ends at once.
            const float f = jumpSpeed > 0 ? engine::Easing::evaluateClamped(ease, elapsed / jumpSpeed) : 1.0f;
            SetFoxY(from + (to - from) * f);
            // Tested after the fox is placed, so each half reaches its end height before the loop
            // is left.
            if (elapsed >= jumpSpeed) break;
            elapsed += engine::Time::deltaTime();
            co_await engine::NextFrame{};
        }
    }
    EndJump();
}

void FoxRunMinigame::EndJump() {
    SetFoxY(kGroundY);
    jumping_ = false;
    UnblockAnimation("FoxJump");
}

void FoxRunMinigame::Restart() {
    if (!gameObject()->activeInHierarchy()) return; // dropped while the close-up is shut
    canMoveParallax = false;
    // Stops the hit tests until BeginNewRun clears it, so the same hedgehog cannot start a second
    // restart.
    dead_ = true;
    puzzle::fire("foxStop");
    restarting_ = true;
    wipeClosed_ = false;
    restart_ = startRoutine(RestartCor(), "RestartCor");
    if (jumping_) { // the jump stops where it is; the restart lets "FoxJump" go
        stopRoutine(jump_);
        jumping_ = false;
    }
}

engine::Routine FoxRunMinigame::ScaleMask(float fromY, float toY) {
    engine::GameObject* mask = dinoMask.get();
    if (!mask) co_return;
    const auto ease = static_cast<engine::Ease>(easeType);
    for (float elapsed = 0; elapsed < restartSpeed; elapsed += engine::Time::deltaTime()) {
        const float f = engine::Easing::evaluateClamped(ease, elapsed / restartSpeed);
        mask->transform().setLocalScale({1, fromY + (toY - fromY) * f, 1});
        co_await engine::NextFrame{};
        // The object may be gone after a wait, and `mask` is a plain pointer, so the handle is
        // asked again before the next use.
        if (!dinoMask.get()) co_return;
    }
    // Sets the exact end height, which the loop stops short of; with `restartSpeed` 0 this is the
    // only step.
    mask->transform().setLocalScale({1, toY, 1});
}

engine::Routine FoxRunMinigame::RestartCor() {
    BlockAnimation("RestartCor");
    co_await startRoutine(ScaleMask(1, 0));
    if (engine::GameObject* mask = dinoMask.get()) mask->setActive(false);
    wipeClosed_ = true;
    co_await engine::WaitSeconds{kWipePause};
    // The new run is laid out while the mask is shut. It moves as soon as the mask begins to open,
    // but `restarting_` refuses presses until the mask is fully open.
    BeginNewRun();
    co_await startRoutine(ScaleMask(0, 1));
    restarting_ = false;
    UnblockAnimation("RestartCor");
}

void FoxRunMinigame::BeginNewRun() {
    // The first pair stays hidden until layer 0 wraps, so the new run begins with the second pair.
    Show(jezevi, 0, false);
    Show(coins, 0, false);
    Show(jezevi, 1, true);
    Show(coins, 1, true);
    // Releases the block of a jump that Restart stopped without calling EndJump.
    UnblockAnimation("FoxJump");
    SetCointCounter(0);
    SetFoxY(kGroundY);
    if (engine::GameObject* mask = dinoMask.get()) {
        mask->transform().setLocalScale({1, 0, 1});
        mask->setActive(true);
    }
    // The layers return to 0 before hit tests resume, or the hedgehog that ended the last run
    // could end this one too.
    ResetParallaxGroups();
    canMoveParallax = true;
    dead_ = false;
    wipeClosed_ = false;
    puzzle::fire("foxStart");
}

void FoxRunMinigame::ResetParallaxGroups() {
    for (const ParallaxGroup& g : parallaxGroups)
        if (engine::GameObject* layer = g.parallaxGroup.get()) {
            engine::Vec3 at = layer->transform().localPosition();
            at.x = 0;
            layer->transform().setLocalPosition(at);
        }
}

void FoxRunMinigame::Show(const std::vector<engine::Handle<engine::GameObject>>& list, size_t k, bool on) {
    if (k < list.size())
        if (engine::GameObject* o = list[k].get()) o->setActive(on);
}

void FoxRunMinigame::SetCointCounter(int n) {
    coinCounter = n;
    // Shows the picture whose index is the count and hides the others: a count of 3 shows
    // `points[3]`.
    for (size_t k = 0; k < points.size(); ++k) Show(points, k, static_cast<int>(k) == n);
    if (n != kCoinsToWin) return;
    canMoveParallax = false;
    puzzle::fire("foxStop");
    // The winning coin can be touched in the same frame as a hedgehog, or while the mask opens, so
    // a restart may be running and must not begin another run.
    if (restarting_) {
        stopRoutine(restart_);
        restarting_ = false;
        UnblockAnimation("RestartCor");
    }
    if (jumping_) {
        stopRoutine(jump_);
        EndJump();
    }
    // Needed besides EndJump: a restart clears `jumping_` but leaves this block to BeginNewRun,
    // which may now never run.
    UnblockAnimation("FoxJump");
    Finish();
    // Ends the hit tests for good, so no later touch changes the count.
    dead_ = true;
}

void FoxRunMinigame::OnControllerDisabled() {
    OnceFinishedController::OnControllerDisabled();
    // the routines stop with the close-up: land the fox and end a restart, or the run stays frozen
    if (jumping_) {
        stopRoutine(jump_);
        EndJump();
    }
    if (restarting_) {
        stopRoutine(restart_);
        // `dead_` tells how far the restart came: still true, the new run has yet to be laid out;
        // false, only the opening of the mask was left.
        if (dead_) BeginNewRun();
        if (engine::GameObject* mask = dinoMask.get()) mask->transform().setLocalScale({1, 1, 1});
        restarting_ = false;
        UnblockAnimation("RestartCor");
    }
}

void FoxRunMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    // A skip leaves the count and its picture as they stand.
    Finish();
}

} // namespace game
