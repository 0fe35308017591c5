/*
 * Waits for a main menu or level-complete dialog to settle, then opens one message meant for that
 * moment. OnDialogShown only notes the moment; update does the waiting and the checks and calls
 * TryOpen. A noted moment ends when a newer one replaces it, when its dialog is no longer active,
 * or when it is spent on TryOpen, whether or not a message opens.
 */
#include "game/liveops/templates/KinoaPlacementTrigger.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/liveops/templates/KinoaManager.h"
#include "game/liveops/templates/TemplateCaps.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
constexpr const char* kTag = "LiveOpsTemplates";
}

// Listing the cases keeps an unknown number from becoming an enum value without a name.
std::optional<TemplatePlacement> KinoaPlacementTrigger::PlacementOf(int placementId) {
    switch (placementId) {
    case static_cast<int>(TemplatePlacement::MainMenu): return TemplatePlacement::MainMenu;
    case static_cast<int>(TemplatePlacement::LevelComplete): return TemplatePlacement::LevelComplete;
    default: return std::nullopt;
    }
}

std::optional<TemplatePlacement> KinoaPlacementTrigger::MomentOf(DialogIDs shown) {
    switch (shown) {
    case DialogIDs::MainMenu: return TemplatePlacement::MainMenu;
    case DialogIDs::LevelDone:
    case DialogIDs::LevelDoneBattlePass: return TemplatePlacement::LevelComplete;
    default: return std::nullopt;
    }
}

void KinoaPlacementTrigger::start() {
    if (UIManager* ui = UIManager::instance.get()) {
        ui->showDialog.add(this, &KinoaPlacementTrigger::OnDialogShown);
        subscribed_ = true;
        // Dialogs opened before the subscription are replayed here; if several match a moment, the
        // last one in the list wins.
        for (DialogIDs open : ui->openedDialogs) OnDialogShown(open);
    }
}

void KinoaPlacementTrigger::onDestroy() {
    if (UIManager* ui = UIManager::instance.get(); ui && subscribed_) ui->showDialog.remove(this, &KinoaPlacementTrigger::OnDialogShown);
    subscribed_ = false;
}

void KinoaPlacementTrigger::OnDialogShown(DialogIDs id) {
    const std::optional<TemplatePlacement> moment = MomentOf(id);
    // Other dialogs leave the pending moment alone; while one is last in openedDialogs, ScreenFits
    // holds the message back.
    if (!moment) return;
    pending_ = moment;
    pendingDialog_ = id;
    waited_ = 0;
}

bool KinoaPlacementTrigger::ScreenFits() const {
    const UIManager* ui = UIManager::instance.get();
    return ui && !LoadingPanel::loadingShown && !ui->openedDialogs.empty() && ui->openedDialogs.back() == pendingDialog_;
}

void KinoaPlacementTrigger::update() {
    if (!pending_) return;
    const UIManager* ui = UIManager::instance.get();
    if (!ui || !ui->IsThisDialogActive(pendingDialog_)) {
        pending_.reset(); // the moment is over
        return;
    }
    // Unscaled time keeps the wait running when the game's time scale is zero. It also adds up
    // while the screen does not fit: with settleSeconds at 1 and a cover closed after 5 seconds,
    // the message opens at the next update.
    waited_ += engine::Time::unscaledDeltaTime();
    if (waited_ < settleSeconds || !ScreenFits()) return;
    const TemplatePlacement placement = *pending_;
    // Cleared before TryOpen, since opening a dialog may call OnDialogShown again and a later
    // reset would wipe the moment it noted.
    pending_.reset();
    TryOpen(placement);
}

bool KinoaPlacementTrigger::TryOpen(TemplatePlacement placement) {
    KinoaManager* manager = KinoaManager::instance.get();
    if (!manager || !manager->inAppMessageSO) return false;
    const int64_t now = engine::Time::utcNow().toUnixSeconds();
    for (const InAppMessageSO::TemplateData& message : manager->inAppMessageSO->templates) {
        if (message.PlacementID != static_cast<int>(placement) || !message.lobbyIconData.IsInAppTrigger) continue;
        std::string why;
        if (!TemplateCaps::CanShow(message, now, &why)) {
            engine::Log::info(kTag, "message " + message.MessageId.substr(0, 64) + " does not open by itself: " + why);
            // A message held back by its caps does not block the placement; the next match in
            // store order is tried.
            continue;
        }
        engine::Log::info(kTag, "message " + message.MessageId.substr(0, 64) + " opens at its placement " +
                                    std::to_string(message.PlacementID));
        // The first message allowed ends the search, even if ShowMessage then returns false.
        return manager->ShowMessage(message.MessageId);
    }
    return false;
}

} // namespace game
