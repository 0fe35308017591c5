/*
 * Collects geometry in one vertex array and one index array, in which each item or mask owns a
 * consecutive run of indices. Beginning an item or mask fixes where its run starts, and triangles
 * lengthen the run of whichever was begun last. An earlier item therefore cannot be resumed once
 * another has begun.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::clear() {
    vertices.clear();
    indices.clear();
    items.clear();
    masks.clear();
}

// The reference points into a vector, so it holds only until the next beginItem() or clear(); set
// the item's other fields before then.
DrawItem& DrawList::beginItem(std::shared_ptr<const Texture> texture, Color tint) {
    DrawItem& item = items.emplace_back();
    item.firstIndex = static_cast<uint32_t>(indices.size());
    item.texture = std::move(texture);
    item.tint = tint;
    buildingMask_ = false;
    return item;
}

MaskItem& DrawList::beginMask(std::shared_ptr<const Texture> texture) {
    MaskItem& mask = masks.emplace_back();
    mask.firstIndex = static_cast<uint32_t>(indices.size());
    mask.texture = std::move(texture);
    buildingMask_ = true;
    return mask;
}

uint32_t DrawList::addVertex(Vec3 position, Vec2 uv) {
    vertices.push_back({position, uv});
    return static_cast<uint32_t>(vertices.size() - 1);
}

void DrawList::addTriangle(uint32_t a, uint32_t b, uint32_t c) {
    // Geometry outside an item has nowhere to go.
    if (buildingMask_ ? masks.empty() : items.empty()) return;
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
    (buildingMask_ ? masks.back().indexCount : items.back().indexCount) += 3;
}

// Adds four vertices of its own and splits the quad along the v0 to v2 diagonal.
void DrawList::addQuad(const DrawVertex& v0, const DrawVertex& v1, const DrawVertex& v2, const DrawVertex& v3) {
    uint32_t a = addVertex(v0.position, v0.uv);
    uint32_t b = addVertex(v1.position, v1.uv);
    uint32_t c = addVertex(v2.position, v2.uv);
    uint32_t d = addVertex(v3.position, v3.uv);
    addTriangle(a, b, c);
    addTriangle(a, c, d);
}

} // namespace engine
