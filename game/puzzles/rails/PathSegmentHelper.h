#pragma once
// An authoring aid on a rail point: `connectedPoints` names the points this
// one runs a rail to. SyncToController adds to a controller's rails each of
// them that no rail joins to this point yet (either way round). The running
// game never calls it; `connectionColor` and `showLabels` are for drawing
// the network while authoring.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <vector>

namespace game {

class KnobRailsMinigame;

class PathSegmentHelper : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> connectedPoints;
    engine::Color connectionColor{0, 1, 1, 1};
    bool showLabels = true;

    void SyncToController(KnobRailsMinigame* controller) const;
};

} // namespace game
