#pragma once
// The dialog after the last level: when it starts, its rows show the first
// entries of the cross-promotion list (rows beyond the list are hidden), its
// button opens the store's more-games page, and hiding it (with isAllDone)
// loads the final level again behind the main menu.

#include "game/ui/crosspromo/CrossPromoSingleField.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace game {

class AllLevelsCompletedDialog : public engine::Behaviour {
public:
    std::vector<engine::Handle<CrossPromoSingleField>> crossPromoSingleFields; // one row each
    std::string moreGamesUrl;
    bool isAllDone = true;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void MoreGames(); // a button's: the player's own click

private:
    bool shown_ = false;
};

} // namespace game
