#pragma once
// A clue device: the counter `gajger` jumps under the finger on every hold
// frame (z 0) and, over a map point (a collider of `mapPositions` on
// `mapLayer`), its display shows that point's number: entry
// `displayForPoint[index]` of `displayNumbers`, every other entry hidden (an
// index without an entry hides them all). Over overlapping points the nearer
// wins, ties going to the first found. Off the map the display keeps its
// number. The rolling `loopSound` plays looped while the device is open, its
// volume the distance moved this frame / `volumeDivisor`, at most
// `maxVolume`, and 0 at the release. It never finishes. Reported at wake: a
// map point without a collider on `mapLayer`, and a point's number that the
// display lacks.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/level/audio/SoundItem.h"
#include "game/level/minigame/MiniGameInputController.h"

#include <vector>

namespace game {

class GeigerCounter : public MiniGameInputController {
public:
    GeigerCounter() { actualMiniGameID = "GeigerCounter"; }

    engine::Handle<engine::GameObject> gajger;
    std::vector<engine::Handle<engine::GameObject>> mapPositions;
    std::vector<engine::Handle<engine::GameObject>> displayNumbers;
    int mapLayer = 0; // layer mask of the map points
    std::vector<int> displayForPoint{5, 3, 0, 2};
    SoundItem loopSound = SoundItem::Wheel_Rock_Loop;
    float volumeDivisor = 2.3f;
    float maxVolume = 0.4f;

    void awake() override;
    void OnControllerEnabled() override;
    void OnControllerDisabled() override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;

    void CheckOverlap();
    void DisplayGaiger(int index);
    int lastLoggedIndex() const { return lastLoggedIndex_; }

private:
    void SetVolume(float volume) const;

    int lastLoggedIndex_ = -1;
};

} // namespace game
