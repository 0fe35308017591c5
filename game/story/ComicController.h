#pragma once
// The comics as the HUD reaches them: the black screen shown before the
// first room's opening comic, and the level-start call that would start a
// comic when one is due (no comic is played here: the calls are counted).

#include "game/story/StoryStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class ComicController : public engine::Behaviour {
public:
    static inline engine::Handle<ComicController>& instance = storyStatics.comicController;

    engine::Handle<engine::GameObject> blackScreen;
    int levelStarts = 0;

    void awake() override { instance = this; }
    void LevelStarted() { ++levelStarts; }
};

} // namespace game
