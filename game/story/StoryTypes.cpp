#include "game/story/StoryTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/story/ComicController.h"
#include "game/story/StoryController.h"
#include "game/story/StorySystemController.h"
#include "game/story/dialogue/DialogueTypes.h"

namespace game {

void registerStoryTypes() {
    using engine::Behaviour;
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<StoryController, Behaviour>("StoryController");
    reg.addComponent<ComicController, Behaviour>("ComicController").field("blackScreen", &ComicController::blackScreen);
    reg.addComponent<StorySystemController, Behaviour>("StorySystemController")
        .field("storyLevelIndexes", &StorySystemController::storyLevelIndexes);
    registerDialogueTypes();
}

} // namespace game
