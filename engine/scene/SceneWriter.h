#pragma once
// Writes a live object tree in the file format read by SceneLoader, so that
// building the result makes a copy. References to objects and components
// inside the tree become local ids ({"ref": n}); references outside it point
// at the live targets ({"live": [index, generation]}). Components whose exact
// type is not registered cannot be rebuilt: they are left out with a warning.

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"

namespace engine {

class SceneWriter {
public:
    enum class Placement { Local, World }; // how the root's placement is written

    static Json write(const GameObject& root, Placement placement = Placement::Local);
};

} // namespace engine
