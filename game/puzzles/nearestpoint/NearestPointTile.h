#pragma once
// A tile of a nearest-point board. Sides carry connectors (`left`, `right`,
// `up`, `down`); CheckConnectors probes `range` away on each connected side
// for a neighbour whose facing side is connected too, shows that side's green
// or red marker (index 0 left, 1 right, 2 up, 3 down) and keeps the result. A
// `staticPiece` cannot be dragged, keeps its markers and is always good.
// `ID` names the piece for a board judged by `finalIDs`.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <array>
#include <cstdint>
#include <vector>

namespace game {

class NearestPointTile : public engine::Behaviour {
public:
    enum Side { Left = 0, Right = 1, Up = 2, Down = 3 };

    bool staticPiece = false;
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
    std::vector<engine::Handle<engine::GameObject>> greenConnectors; // by side; may be empty
    std::vector<engine::Handle<engine::GameObject>> redConnectors;
    float range = 0.9f;
    int ID = 0; // the star's piece id (finalIDs of the board)

    bool connected(int side) const;
    // Sorting orders: the i-th sprite renderer below the tile (inactive ones
    // included) gets order + i, then the first one gets order.
    void SetMySpriteRendererOrder(int order);
    // Probes the neighbours on `layerMask` and records whether every
    // connector meets one.
    void CheckConnectors(uint32_t layerMask);
    bool isAllGood() const { return allGood_ || staticPiece; }

private:
    void showMarker(int side, bool green, bool red);

    bool allGood_ = false;
};

} // namespace game
