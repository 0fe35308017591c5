#include "game/story/StoryTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/story/comics/StoryExtrasTypes.h"
#include "game/story/StoryController.h"
#include "game/story/StorySystemController.h"

namespace game {

void registerStoryTypes() {
    using engine::Behaviour;
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<StoryController, Behaviour>("StoryController");
    registerStoryExtrasTypes(reg);
    reg.addComponent<StorySystemController, Behaviour>("StorySystemController")
        .field("storyLevelIndexes", &StorySystemController::storyLevelIndexes);
}

} // namespace game
