#pragma once
// One point of a line-drawing puzzle, on an object with a 2D collider.
// `index` names it in connections; `posibleConnections` are the points it
// must be joined to in the solution; `currentConnections` the ones it is
// joined to now. Its glow shows while it has a line.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <algorithm>
#include <vector>

namespace game {

class LineStar : public engine::Behaviour {
public:
    int index = 0;
    engine::Handle<engine::GameObject> sjajZvezde; // glow
    std::vector<int> currentConnections;
    std::vector<int> posibleConnections;

    int getIndex() const { return index; }
    bool IsFullyConnected() const {
        if (currentConnections.size() != posibleConnections.size()) return false;
        return std::all_of(posibleConnections.begin(), posibleConnections.end(), [this](int wanted) {
            return std::find(currentConnections.begin(), currentConnections.end(), wanted) != currentConnections.end();
        });
    }
    void RemoveConnection(int other) {
        auto it = std::find(currentConnections.begin(), currentConnections.end(), other);
        if (it != currentConnections.end()) currentConnections.erase(it);
    }
    void ShowGlow() {
        if (engine::GameObject* glow = sjajZvezde.get()) glow->setActive(!currentConnections.empty());
    }
};

} // namespace game
