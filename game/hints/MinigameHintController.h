#pragma once
// The table of mini-game text hints: each key ("MinigameHint_" + level name
// + "_" + the mini-game's interactable name) names the number of its text
// in the localisation tables. A key without an entry gives 0.

#include "game/hints/HintStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace game {

class MinigameHintController : public engine::Behaviour {
public:
    struct MinigameHintLocObj {
        std::string minigameName;
        int localizationID = 0;
    };

    static inline engine::Handle<MinigameHintController>& instance = hintStatics.minigameHintController;

    std::vector<MinigameHintLocObj> minigameHint;

    void awake() override { instance = this; }
    void onDestroy() override;

    static std::string Key(const std::string& levelName, const std::string& minigameName);
    void AddMinigameHint(const std::string& key, int id);
    int GetMinigameHintLocalizationID(const std::string& key) const;
};

} // namespace game
