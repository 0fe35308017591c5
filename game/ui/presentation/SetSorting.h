#pragma once
// Puts the renderer on its object into a sorting layer at an order, when it
// starts and on Refresh. The type names the renderer kind; every kind here
// is a Renderer, so each finds the object's renderer.

#include "engine/core/Behaviour.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace game {

struct SortingLayerAndOrder {
    std::string layer = "Default"; // the sorting layer, by name
    int order = 0;
    bool operator==(const SortingLayerAndOrder&) const = default;
};

class SetSorting : public engine::Behaviour {
public:
    enum class SortingLayerType { Mesh = 0, Particle = 1, Trail = 2, Sprite = 3, SkinedMesh = 4 };

    SortingLayerType type = SortingLayerType::Sprite;
    SortingLayerAndOrder sorting;

    // False when the object has no renderer of the type.
    bool Refresh();
    void refreshFromData() { Refresh(); }
    void start() override { Refresh(); }
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::SetSorting::SortingLayerType, Mesh, Particle, Trail, Sprite, SkinedMesh);
