#pragma once
// Base of everything drawn: where it sorts (sorting layer by name, then
// order in layer) and a shared material whose colour multiplies the
// renderer's own. A renderer draws while it is enabled and its object is
// active; its object's layer decides which cameras see it.

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

#include <memory>
#include <string>

namespace engine {

class Renderer : public Behaviour {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    std::shared_ptr<Material> sharedMaterial;

    // World-space box around what the renderer draws.
    virtual Bounds bounds() const = 0;
    // Appends this frame's geometry (world space) to the list.
    virtual void collect(DrawList& list) = 0;

    // White when there is no material.
    Color materialColor() const { return sharedMaterial ? sharedMaterial->color() : Color{}; }
    SortPosition sortPosition() const;
};

} // namespace engine
