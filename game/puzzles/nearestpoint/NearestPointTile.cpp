/*
 * Judges one tile against its neighbours and keeps its sprites in drawing order. CheckConnectors
 * walks the four sides, looks for a neighbour through a physics query, sets the markers through
 * showMarker and stores one result, which isAllGood reports to the board. The numbers of Side
 * index the direction table and the marker lists, and facing relies on opposite sides differing
 * only in the lowest bit.
 */
#include "game/puzzles/nearestpoint/NearestPointTile.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {
constexpr float kProbeRadius = 0.1f;

int facing(int side) { return side ^ 1; } // left <-> right, up <-> down
} // namespace

bool NearestPointTile::connected(int side) const {
    switch (side) {
    case Left: return left;
    case Right: return right;
    case Up: return up;
    case Down: return down;
    default: return false;
    }
}

void NearestPointTile::SetMySpriteRendererOrder(int order) {
    std::vector<engine::SpriteRenderer*> sprites = gameObject()->getComponentsInChildren<engine::SpriteRenderer>(true);
    for (size_t i = 0; i < sprites.size(); ++i) sprites[i]->sortingOrder = order + static_cast<int>(i);
    if (engine::SpriteRenderer* first = gameObject()->getComponentInChildren<engine::SpriteRenderer>())
        first->sortingOrder = order;
}

void NearestPointTile::showMarker(int side, bool green, bool red) {
    const size_t i = static_cast<size_t>(side);
    // Marker lists may be shorter than four, so each is checked separately.
    if (i < greenConnectors.size())
        if (engine::GameObject* g = greenConnectors[i].get()) g->setActive(green);
    if (i < redConnectors.size())
        if (engine::GameObject* r = redConnectors[i].get()) r->setActive(red);
}

void NearestPointTile::CheckConnectors(uint32_t layerMask) {
    if (staticPiece) return;
    static constexpr std::array<engine::Vec2, 4> kDirections{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
    const engine::Vec3 centre = transform().position();
    bool good = true;
    for (int side = Left; side <= Down; ++side) {
        if (!connected(side)) {
            showMarker(side, false, false);
            continue;
        }
        const engine::Vec2 d = kDirections[static_cast<size_t>(side)];
        // For a tile at (2, 1) with range 0.9, the Up side probes around (2, 1.9).
        const engine::Vec2 probe{centre.x + d.x * range, centre.y + d.y * range};
        const NearestPointTile* neighbour = nullptr;
        for (engine::Collider2D* c : engine::Physics2D::overlapCircleAll(probe, kProbeRadius, layerMask)) {
            if (c->gameObject() == gameObject()) continue; // a large collider of the tile itself
            // The first collider that is not the tile's own decides: if it carries no tile, the
            // side counts as unmet.
            neighbour = c->gameObject()->getComponent<NearestPointTile>();
            break;
        }
        const bool met = neighbour && neighbour->connected(facing(side));
        showMarker(side, met, !met);
        good = good && met;
    }
    // A tile without connectors ends up good, since no side could fail.
    allGood_ = good;
}

} // namespace game
