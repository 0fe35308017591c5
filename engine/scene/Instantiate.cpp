/*
 * Copies an object by writing it to JSON and building a new tree from that in the same world.
 */
#include "engine/scene/Instantiate.h"

#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneWriter.h"

namespace engine {

GameObject* instantiate(const GameObject& original, GameObject* parent, bool keepWorld) {
    // A copy without a parent is always placed by its world transform, whatever keepWorld says.
    // Writing and building must use the same choice, or the saved placement would be read in the
    // wrong space.
    bool world = keepWorld || !parent;
    Json tree = SceneWriter::write(original, world ? SceneWriter::Placement::World : SceneWriter::Placement::Local);
    SceneLoader::Options options;
    options.parent = parent;
    options.keepWorld = world;
    options.rootName = original.name() + "(Clone)";
    SceneLoader::Result result = SceneLoader::build(original.world(), std::span<const Json>(&tree, 1),
                                                    "copy of " + original.name(), options);
    return result.roots.empty() ? nullptr : result.roots.front();
}

} // namespace engine
