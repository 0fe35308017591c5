#pragma once
// The table of mini-game text hints: each key ("MinigameHint_" + level name
// + "_" + the mini-game's interactable name) names the number of its text
// in the localisation tables. A key without an entry gives 0.
//
// Beside the scene's own entries the table takes those of a content entry
// (`minigameHintsJson`, a JSON document {"minigameHint": [{"minigameName",
// "localizationID"}]} that tools/rooms/build.py writes from the rooms'
// hints.json files), read when the component wakes and appended after the
// scene's entries. A document that cannot be read adds nothing (logged).

#include "game/hints/HintStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <string>
#include <string_view>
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
    std::string minigameHintsJson; // content address of the generated table; empty: none

    void awake() override;
    void onDestroy() override;

    static std::string Key(const std::string& levelName, const std::string& minigameName);
    void AddMinigameHint(const std::string& key, int id);
    int GetMinigameHintLocalizationID(const std::string& key) const;
    // Appends the entries of such a document; false (logged, nothing added)
    // when the text is not one.
    bool ReadTable(std::string_view json);
};

} // namespace game
