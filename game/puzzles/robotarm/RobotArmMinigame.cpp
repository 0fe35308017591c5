/*
 * Turns the tapped arm segment and, when a turn ends, asks the watchers whether the arm solves the
 * puzzle. start ties each segment's checkFinishEvent to CheckFinish, so Pressed itself checks
 * nothing: the check arrives with the event. A separate exhaustive search, used by Unsolvable,
 * poses the real segments through the combinations of their angles and then puts their rotations
 * back.
 */
#include "game/puzzles/robotarm/RobotArmMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/puzzles/designs/PuzzleSupport.h"

namespace game {

namespace {
constexpr size_t kSearchLimit = 100000; // settings tried; beyond them the search gives up
}

void RobotArmMinigame::start() {
    for (const auto& h : allPieces)
        if (ArmSegment* segment = h.get()) segment->checkFinishEvent.add(this, &RobotArmMinigame::CheckFinish);
    counter = 0;
}

void RobotArmMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    if (ArmSegment* segment = o ? o->getComponent<ArmSegment>() : nullptr) segment->RotateToNextAngle();
}

void RobotArmMinigame::CheckFinish() {
    if (solved()) return;
    counter = 0;
    // Called for its side effect: IsOnPosition sets the watcher's pictures, so the result is
    // dropped.
    for (const auto& h : fakeTargets)
        if (ArmTarget* watcher = h.get()) watcher->IsOnPosition();
    // There is no early exit at the first miss, because each target watcher must refresh its
    // pictures too.
    for (const auto& h : targetPieces)
        if (ArmTarget* watcher = h.get(); watcher && watcher->IsOnPosition()) ++counter;
    if (counter == static_cast<int>(targetPieces.size())) Finish();
}

void RobotArmMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string RobotArmMinigame::Unsolvable() const {
    for (size_t k = 0; k < allPieces.size(); ++k) {
        const ArmSegment* s = allPieces[k].get();
        if (!s) return "segment " + std::to_string(k) + " is missing";
        if (s->rotationAngles.empty()) return "segment " + s->gameObject()->name() + " has no angles";
        // The negated comparison refuses a NaN speed along with zero and negative ones.
        if (!(s->rotationSpeed > 0)) return "segment " + s->gameObject()->name() + " turns at no speed";
    }
    for (const auto* list : {&targetPieces, &fakeTargets})
        for (size_t k = 0; k < list->size(); ++k) {
            const ArmTarget* w = (*list)[k].get();
            if (!w) return "watcher " + std::to_string(k) + " is missing";
            if (!w->negativeResponse.get()) return "watcher " + w->gameObject()->name() + " has no decoy picture";
            if (list == &targetPieces && !w->target.get()) return "watcher " + w->gameObject()->name() + " has no target";
        }
    bool gaveUp = false;
    // A search that gave up proves nothing, so only a completed search without a result is
    // reported.
    if (!targetPieces.empty() && ReachingSetting(&gaveUp).empty() && !gaveUp)
        return "no setting of the segments' angles brings every target watcher onto its target";
    return {};
}

std::vector<float> RobotArmMinigame::ReachingSetting(bool* gaveUp) const {
    if (gaveUp) *gaveUp = false;
    std::vector<ArmSegment*> segments;
    size_t settings = 1;
    for (const auto& h : allPieces) {
        ArmSegment* s = h.get();
        if (!s || s->rotationAngles.empty()) return {};
        segments.push_back(s);
        settings *= s->rotationAngles.size();
        // Tested after each factor, so the product is within the limit before the next
        // multiplication.
        if (settings > kSearchLimit) {
            if (gaveUp) *gaveUp = true;
            return {};
        }
    }
    // Each segment steps through all its angles on its own, so every setting can be reached.
    std::vector<engine::Quat> kept;
    for (ArmSegment* s : segments) kept.push_back(s->transform().localRotation());
    std::vector<float> found;
    for (size_t n = 0; n < settings && found.empty(); ++n) {
        std::vector<float> setting;
        // n is read as a number whose digits pick the angles, first segment lowest. With 3 and 4
        // angles there are 12 settings, and n = 7 gives index 1 (7 % 3) for the first segment and
        // 2 (7 / 3) for the second.
        size_t rest = n;
        for (ArmSegment* s : segments) {
            setting.push_back(s->rotationAngles[rest % s->rotationAngles.size()]);
            rest /= s->rotationAngles.size();
            s->transform().setLocalEulerAngles({0, 0, setting.back()});
        }
        if (puzzle::every(targetPieces, [](const ArmTarget& w) { return w.Reaches(); })) found = setting;
    }
    // The search moved the live arm, so the loop above must not return early past this restore.
    for (size_t k = 0; k < segments.size(); ++k) segments[k]->transform().setLocalRotation(kept[k]);
    return found;
}

} // namespace game
