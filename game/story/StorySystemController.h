#pragma once
// The evidence story as the HUD and the help dialog reach it: the levels
// that carry story data, the level's monologue at entry, the story header
// over the help dialog and the reset of the collected evidence. The
// monologue and the evidence themselves are not shown here: the calls are
// counted and the header's state is kept.

#include "game/story/StoryStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

class StorySystemController : public engine::Behaviour {
public:
    static inline engine::Handle<StorySystemController>& instance = storyStatics.storySystemController;

    std::vector<int> storyLevelIndexes; // level indexes listed in the story data
    bool headerShownFromHelp = false;
    int storiesShown = 0;
    int collectableResets = 0;

    void awake() override { instance = this; }

    bool IsStoryLevel(int levelIndex) const;
    void LevelLoadedShowStory() { ++storiesShown; }
    void ShowHeaderFromHelpDialog(bool show) { headerShownFromHelp = show; }
    void ResetCollectables() { ++collectableResets; }
};

} // namespace game
