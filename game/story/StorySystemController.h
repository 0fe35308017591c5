#pragma once
// The evidence story's switches as the story-skip dialogs use them: off for
// good (stored as "storyDisabledByUser", read again at start) or only for
// the level being played; either closes the story dialog.

#include "game/story/StoryStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class StorySystemController : public engine::Behaviour {
public:
    static inline engine::Handle<StorySystemController>& instance = storyStatics.storySystemController;
    static constexpr const char* kDisabledByUserKey = "storyDisabledByUser";

    void awake() override;
    void start() override;

    void DisableWholeStory();
    void DisableStoryForCurrentLevel();
    // The story may show on the started level.
    static bool StoryShownForLevel(int startedIndex);
};

} // namespace game
