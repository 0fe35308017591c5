#pragma once
// A watcher of the robot arm: on its `target` (nearer than 0.1) it shows
// `positiveResponse`, hides `negativeResponse` and is on position; else on
// the first of its decoys within reach it shows `negativeResponse` only;
// else both are hidden. The target wins over a decoy in reach too.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

class ArmTarget : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> target;
    std::vector<engine::Handle<engine::GameObject>> fakeTargets;
    engine::Handle<engine::GameObject> positiveResponse;
    engine::Handle<engine::GameObject> negativeResponse;
    static constexpr float proximityThreshold = 0.1f;

    bool IsOnPosition();
    // Whether it stands on its target now, the pictures left alone.
    bool Reaches() const;

private:
    void Show(bool positive, bool negative);
};

} // namespace game
