#pragma once
// Counts the levels completed or skipped in this run and reports the count
// as the user property named by userPropertyLevelCompletes.

#include "game/liveops/LiveOpsStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <string>

namespace game {

class NewSpecialOffersManager : public engine::Behaviour {
public:
    static inline engine::Handle<NewSpecialOffersManager>& instance = liveOpsStatics.newSpecialOffersManager;

    std::string userPropertyLevelCompletes = "user_level_completes";
    int sessionLevelCompletes = 0;

    void awake() override;
    void OnLevelComplete();
};

} // namespace game
