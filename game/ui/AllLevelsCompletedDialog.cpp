/*
 * Fills the promotion rows at start and uses shown_ to tie each reload of the final level to an
 * earlier showing of the dialog.
 */
#include "game/ui/AllLevelsCompletedDialog.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/ui/crosspromo/CrossPromoList.h"
#include "game/level/LevelOrder.h"
#include "platform/Services.h"

namespace game {

void AllLevelsCompletedDialog::start() { CrossPromoList::Fill(crossPromoSingleFields); }

void AllLevelsCompletedDialog::onEnable() { shown_ = true; }

void AllLevelsCompletedDialog::onDisable() {
    // A hide without an onEnable before it loads nothing; with isAllDone false, shown_ stays set.
    if (!shown_ || !isAllDone) return;
    shown_ = false;
    if (LevelOrder* order = LevelOrder::instance.get()) order->LoadFinalLevelAgain();
}

void AllLevelsCompletedDialog::MoreGames() {
    if (moreGamesUrl.empty()) {
        engine::Log::warning("AllLevelsCompletedDialog", "no more-games link is set");
        return;
    }
    platform::services().links->openLink(moreGamesUrl, platform::CallOrigin::UserAction);
}

} // namespace game
