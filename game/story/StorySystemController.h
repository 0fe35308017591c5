#pragma once
// The evidence story's switches as the story-skip dialogs use them: off for
// good (stored as "storyDisabledByUser", read again at start) or only for
// the level being played; either closes the story dialog. For the HUD and
// the help dialog: the levels that carry story data, the level's monologue
// at entry, the story header over the help dialog and the reset of the
// collected evidence (the monologue and the evidence are not shown here:
// those calls are counted and the header's state is kept).

#include "game/story/StoryStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <vector>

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

    std::vector<int> storyLevelIndexes; // level indexes listed in the story data
    bool headerShownFromHelp = false;
    int storiesShown = 0;
    int collectableResets = 0;

    bool IsStoryLevel(int levelIndex) const;
    void LevelLoadedShowStory() { ++storiesShown; }
    void ShowHeaderFromHelpDialog(bool show) { headerShownFromHelp = show; }
    void ResetCollectables() { ++collectableResets; }
};

} // namespace game
