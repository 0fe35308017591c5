/*
 * Fills the level the player must reach into the text under the reward panel, at each opening and
 * after each language change. LevelToReach gives the number, wording() chooses the template and
 * Fill puts the two together, unless the label has a LocalizeMe component, which then receives the
 * number and does the filling itself. The language listener lives from onEnable to onDisable.
 */
#include "game/liveops/LiveOpsPreStartDialog.h"

#include "engine/log/Log.h"
#include "engine/services/SettingsStore.h"
#include "game/EngineAccess.h"
#include "game/liveops/LiveEventSchedule.h"
#include "game/liveops/LiveOpsController.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/LocalizeMe.h"
#include "game/localization/ScriptableTextContainer.h"
#include "game/ui/UIManager.h"

namespace game {

void LiveOpsPreStartDialog::listen(bool on) {
    LanguageManager* language = LanguageManager::instance.get();
    if (on && !listening_ && language) language->languageApplied.add(this, &LiveOpsPreStartDialog::languageChanged);
    if (!on && listening_ && language) language->languageApplied.removeAll(this);
    // True only when a language manager was there to subscribe to, so enabling without one leaves
    // the next attempt open.
    listening_ = on && language;
}

void LiveOpsPreStartDialog::onEnable() {
    LiveOpsHeldHintsDialog::onEnable();
    listen(true);
    SetupDialogTextUnderRewardPanel();
}

void LiveOpsPreStartDialog::onDisable() {
    listen(false);
    LiveOpsHeldHintsDialog::onDisable();
}

void LiveOpsPreStartDialog::onDestroy() { listen(false); }

int LiveOpsPreStartDialog::LevelToReach() {
    const LiveOpsController* controller = LiveOpsController::instance.get();
    const int fallback = controller ? controller->firstField().numberToStartEvent : 0;
    // The number stored for the running event wins over the one in the settings. A stored 20 gives
    // level 21; with neither a stored number nor a controller the result is 0 + 1 = 1.
    return settingsStore().getInt(LiveEventSchedule::kNumberToStartKey, fallback) + 1;
}

std::string LiveOpsPreStartDialog::Fill(std::string wording, int level) {
    const std::string number = std::to_string(level);
    const std::string code = kPlaceholder;
    // The search goes on behind the inserted number, so inserted text is not scanned again. In
    // "Reach [level]!" the placeholder is found at 6, 21 takes its place, and the next search
    // starts at 8.
    for (size_t at = wording.find(code); at != std::string::npos; at = wording.find(code, at + number.size()))
        wording.replace(at, code.size(), number);
    return wording;
}

std::string LiveOpsPreStartDialog::wording() const {
    // The label's own template is used when the id is negative, when there is no text table, or
    // when the table has no such id.
    if (contentTextId >= 0)
        if (const ScriptableTextContainer* texts = ScriptableTextContainer::instance.get())
            if (auto text = texts->find(contentTextId)) return text->textData;
    return ownTemplate_;
}

void LiveOpsPreStartDialog::SetupDialogTextUnderRewardPanel() {
    engine::UiText* label = contentText.get();
    if (!label) {
        engine::Log::warning("LiveOpsPreStart", "no content text to fill");
        return;
    }
    engine::SettingsStore& s = settingsStore();
    // The check keeps the store from being saved at every opening; only the one that finds the old
    // key pays for it.
    if (s.hasKey(kStoredTemplateKey)) {
        s.deleteKey(kStoredTemplateKey);
        s.save();
    }
    // The template must be taken before the label is overwritten at the end: after the first fill
    // the label holds a number and the placeholder is gone. A template already taken is kept.
    if (ownTemplate_.empty() && label->text.find(kPlaceholder) != std::string::npos) ownTemplate_ = label->text;
    const std::string level = std::to_string(LevelToReach());
    // A localised label fills the placeholder itself whenever its language changes.
    if (LocalizeMe* localized = label->gameObject()->getComponent<LocalizeMe>()) {
        // An entry for the placeholder is updated in place, so reopening the dialog does not pile
        // up duplicates. Only when none exists is one appended, and the label then has to be
        // refreshed explicitly.
        for (size_t i = 0; i < localized->replaceTexts.size(); ++i)
            if (localized->replaceTexts[i].code == kPlaceholder) return localized->SetReplaceText(static_cast<int>(i), level);
        localized->replaceTexts.push_back({kPlaceholder, level});
        localized->RefreshMe();
        return;
    }
    label->text = Fill(wording(), LevelToReach());
}

void LiveOpsPreStartDialog::TextLocalized() {
    settingsStore().deleteKey(kStoredTemplateKey);
    SetupDialogTextUnderRewardPanel();
}

void LiveOpsPreStartDialog::CloseButton() { UIManager::Close(DialogIDs::LiveOpsPreStartDialog); }

} // namespace game
