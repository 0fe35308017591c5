/*
 * After a turn the lamps are set from the discs' states, and then the solve test runs. The two use
 * different sources: the lamps read currentID, while the test looks for the colliders that meet at
 * each trigger point and compares their icons. Lit lamps therefore do not decide the finish.
 */
#include "game/puzzles/turning/Room_J5_DiscMinigame.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "game/puzzles/designs/PuzzleSupport.h"

namespace game {

Room_J5_DiscMinigame::Room_J5_DiscMinigame() {
    actualMiniGameID = "Room_J5_DiscMinigame";
    turnSeconds = 0.18f;
    settleFrames = 2;
    turnedReaction = "pieceRelease";
}

void Room_J5_DiscMinigame::awake() {
    if (allPieces.size() < static_cast<size_t>(kDiscs) || feedbacks.size() < static_cast<size_t>(kLamps))
        puzzle::report(actualMiniGameID, gameObject(),
                       std::to_string(allPieces.size()) + " discs and " + std::to_string(feedbacks.size()) +
                           " lamps, at least 7 and 12 are needed; the missing lamps stay dark");
    TurningDialsMinigame::awake();
}

void Room_J5_DiscMinigame::Turned() {
    SetFeedbacks();
    CheckFinish();
}

// A missing disc counts as not home, so the lamps that depend on it go dark.
bool Room_J5_DiscMinigame::Home(size_t disc) const {
    const TurningDial* d = disc < allPieces.size() ? allPieces[disc].get() : nullptr;
    return d && d->currentID == 0;
}

void Room_J5_DiscMinigame::SetFeedbacks() {
    const bool h2 = Home(2), h3 = Home(3), h4 = Home(4), h6 = Home(6);
    // With only discs 3 and 4 home, lamps 1, 5, 6, 7 and 9 are lit.
    const bool lit[kLamps] = {h2 && h3, h3 && h4, h6,      h4 && h6, h3 && h6, h3,
                              h3,       h4,       false,   h3,       h2,       h2};
    // Lamp 8 is never switched here; its false in the table only keeps the later entries in place.
    for (size_t k = 0; k < feedbacks.size() && k < static_cast<size_t>(kLamps); ++k)
        if (engine::GameObject* lamp = feedbacks[k].get(); lamp && k != 8) lamp->setActive(lit[k]);
}

bool Room_J5_DiscMinigame::Matches(engine::Vec3 point) const {
    const std::vector<engine::Collider2D*> found =
        engine::Physics2D::overlapCircleAll({point.x, point.y}, kMeetRadius, puzzleLayerMask);
    // A point where fewer than two colliders meet counts as matched. Where more meet, only the
    // first two returned are compared.
    if (found.size() < 2) return true;
    const Room_J5_DiscTrigger* a = found[0]->gameObject()->getComponent<Room_J5_DiscTrigger>();
    const Room_J5_DiscTrigger* b = found[1]->gameObject()->getComponent<Room_J5_DiscTrigger>();
    return a && b && a->iconID == b->iconID;
}

void Room_J5_DiscMinigame::CheckFinish() {
    // the points are the board's own, so that it plays wherever its close-up opens
    for (const engine::Vec3& point : triggerPoints)
        if (!Matches(transform().transformPoint(point))) return;
    Finish();
}

std::string Room_J5_DiscMinigame::Unsolvable() const {
    if (allPieces.empty()) return "it has no discs";
    for (size_t k = 0; k < allPieces.size(); ++k)
        if (!allPieces[k].get()) return "disc " + std::to_string(k) + " is missing";
    return {};
}

} // namespace game
