#pragma once
// Angle-window rotation: a press on a ring grabs it, holds turn it, and its
// release decides whether it is on position. The controller finishes when
// the snap of a ring leaves every ring of `krugovi` on position. While a ring
// turns, the volume of `loopSound` (started by the scene) follows the degrees
// turned per frame (/ `volumeDivisor`, at most `maxVolume`); every release
// sets it to 0. A press on a ring fires `pressReaction`, its release
// `releaseReaction` (after the window test). With `uprightTolerance` above 0
// no ring is tested alone: every release tests all rings, and when each lies
// within that many degrees of its snap angle (ends included) all snap there
// and the puzzle finishes; a skip then snaps them too. Otherwise a skip
// finishes with the rings where they are. With `collidersOffAtFinish` the
// rings' colliders are turned off as the puzzle finishes (by a skip too).
// Data with a missing ring, pivot or linked ring, or a ring that never comes
// on position, is reported at wake. Free-turning members (made by a
// subclass) never test a ring: a release only silences the loop, fires
// nothing and keeps the ring chosen, and only a skip finishes.

#include "game/level/audio/SoundItem.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/rotation/WindowRing.h"

#include <string>
#include <vector>

namespace game {

class WindowRingsMinigame : public OnceFinishedController {
public:
    WindowRingsMinigame() { actualMiniGameID = "WindowRingsMinigame"; }

    std::vector<engine::Handle<WindowRing>> krugovi;
    SoundItem loopSound = SoundItem::D1_Steam_Loop;
    float volumeDivisor = 2.3f;
    float maxVolume = 0.4f;
    std::string pressReaction;
    std::string releaseReaction;
    float uprightTolerance = 0.0f;
    bool collidersOffAtFinish = false;

    void awake() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void CheckFinish();
    std::string Unsolvable() const override;

protected:
    explicit WindowRingsMinigame(bool freeTurning) : freeTurning_(freeTurning) {}
    void OnFinish() override;

private:
    bool Upright() const;
    void SetLoopVolume(float volume) const;

    engine::Handle<WindowRing> krug_;
    bool freeTurning_ = false;
};

} // namespace game
