#pragma once
// A tile of the edge-matching board: a colour on each of its four edges. It
// glides like the other drag pieces; its own sprite takes the drawing order.
// CheckLights holds when every neighbour it has (any may be none) shows its
// own colour on the edge that touches.

#include "game/puzzles/drag/GlidingPiece.h"

#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

enum class EdgeColour { Yellow, Blue, Green, White, Red, Purple, Cyan, Pink };

class EdgeTile : public GlidingPiece {
public:
    EdgeColour upColor = EdgeColour::Yellow;
    EdgeColour downColor = EdgeColour::Yellow;
    EdgeColour leftColor = EdgeColour::Yellow;
    EdgeColour rightColor = EdgeColour::Yellow;

    void SetSRIndex(int index) { SetMySpriteRendererOrder(index); }
    bool CheckLights(const EdgeTile* up, const EdgeTile* down, const EdgeTile* left, const EdgeTile* right) const;
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::EdgeColour, Yellow, Blue, Green, White, Red, Purple, Cyan, Pink);
