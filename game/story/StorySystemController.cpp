#include "game/story/StorySystemController.h"

#include <algorithm>

namespace game {

bool StorySystemController::IsStoryLevel(int levelIndex) const {
    return std::find(storyLevelIndexes.begin(), storyLevelIndexes.end(), levelIndex) != storyLevelIndexes.end();
}

} // namespace game
