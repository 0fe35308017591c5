#pragma once
// One frame's geometry, gathered from the renderers and masks of a world:
// triangles in world space with texture coordinates (v up), grouped into
// items that sort and draw as one. Renderers append to it in collect().

#include "engine/render/Texture.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

} // namespace engine

DESKBOUND_ENUM_NAMES(engine::MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask);

namespace engine {

struct DrawVertex {
    Vec3 position; // world space
    Vec2 uv;       // 0..1, v up
};

// Where an item sits in the drawing order.
struct SortPosition {
    int layer = 0; // index in SortingLayers
    int order = 0;
    bool operator==(const SortPosition&) const = default;
    auto operator<=>(const SortPosition&) const = default;
};

struct DrawItem {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    std::shared_ptr<const Texture> texture; // null: filled with the tint
    Color tint{};
    MaskInteraction mask = MaskInteraction::None;
    // Filled in by the gatherer:
    int objectLayer = 0;
    SortPosition sort;
    Vec3 position{};   // the renderer's world position, for the distance to the camera
    uint64_t sequence = 0;
};

struct MaskItem {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    std::shared_ptr<const Texture> texture; // null: the whole shape masks
    float alphaCutoff = 0.1f;               // texels with alpha above this mask
    bool customRange = false;               // false: the mask covers every renderer
    SortPosition back, front;               // covers positions in (back, front]
    int objectLayer = 0;

    bool covers(SortPosition p) const { return !customRange || (back < p && p <= front); }
};

class DrawList {
public:
    void clear();

    // Starts an item; the geometry added next belongs to it.
    DrawItem& beginItem(std::shared_ptr<const Texture> texture, Color tint);
    MaskItem& beginMask(std::shared_ptr<const Texture> texture);

    uint32_t addVertex(Vec3 position, Vec2 uv = {});
    // Adds a triangle to the current item or mask.
    void addTriangle(uint32_t a, uint32_t b, uint32_t c);
    // Corners in order around the quad (either winding).
    void addQuad(const DrawVertex& v0, const DrawVertex& v1, const DrawVertex& v2, const DrawVertex& v3);

    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawItem> items;
    std::vector<MaskItem> masks;

private:
    bool buildingMask_ = false;
};

} // namespace engine
