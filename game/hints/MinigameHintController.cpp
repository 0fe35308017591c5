#include "game/hints/MinigameHintController.h"

namespace game {

void MinigameHintController::onDestroy() {
    if (instance.get() == this) instance = {};
}

std::string MinigameHintController::Key(const std::string& levelName, const std::string& minigameName) {
    return "MinigameHint_" + levelName + "_" + minigameName;
}

void MinigameHintController::AddMinigameHint(const std::string& key, int id) { minigameHint.push_back({key, id}); }

int MinigameHintController::GetMinigameHintLocalizationID(const std::string& key) const {
    for (const MinigameHintLocObj& entry : minigameHint)
        if (entry.minigameName == key) return entry.localizationID;
    return 0;
}

} // namespace game
