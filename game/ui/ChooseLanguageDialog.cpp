/*
 * Fills the language buttons when the dialog is enabled and moves the marker as the language
 * changes. SwitchLanguage passes the choice to LanguageManager, whose languageApplied event comes
 * back into markCurrent. The flag listening_ keeps the subscription single, whichever of onEnable
 * or SwitchLanguage asks for it, and lets onDisable and onDestroy both release it.
 */
#include "game/ui/ChooseLanguageDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/LocalizeMe.h"
#include "game/ui/LanguageButton.h"

namespace game {

void ChooseLanguageDialog::onEnable() {
    listenToManager(true);
    const std::string current = LanguageManager::ReturnCurrentLanguage();
    if (engine::GameObject* holder = holderLang.get()) {
        for (size_t i = 0; i < holder->childCount(); ++i) {
            engine::GameObject* child = holder->child(i);
            // With 12 languages and 15 children, children 12 to 14 are switched off here.
            if (i >= languages.size()) {
                child->setActive(false);
                continue;
            }
            if (auto* button = child->getComponent<LanguageButton>())
                button->SetLangButton(languages[i], this, languages[i].languageID == current);
        }
    }
    for (const auto& g : groupsToDisable)
        if (engine::CanvasGroup* group = g.get()) group->interactable = false;
}

void ChooseLanguageDialog::onDisable() {
    listenToManager(false);
    for (const auto& g : groupsToDisable)
        if (engine::CanvasGroup* group = g.get()) group->interactable = true;
}

void ChooseLanguageDialog::onDestroy() { listenToManager(false); }

void ChooseLanguageDialog::listenToManager(bool on) {
    LanguageManager* manager = LanguageManager::instance.get();
    if (on && !listening_ && manager) {
        manager->languageApplied.add(this, &ChooseLanguageDialog::markCurrent);
        listening_ = true;
    } else if (!on && listening_) {
        // The flag below is cleared even when the manager is already gone, so a later call can
        // subscribe to a new one.
        if (manager) manager->languageApplied.removeAll(this);
        listening_ = false;
    }
}

void ChooseLanguageDialog::SwitchLanguage(const std::string& language) {
    if (LanguageManager* manager = LanguageManager::instance.get()) {
        // Covers a manager that appeared after onEnable. It has to come before the switch, or a
        // languageApplied raised during the call would be missed.
        listenToManager(true);
        manager->SwitchToLanguage(language, true);
        return;
    }
    // With no manager there is no event to wait for, so the marker moves at once.
    markCurrent(language);
}

void ChooseLanguageDialog::markCurrent(const std::string& language) {
    engine::GameObject* holder = holderLang.get();
    if (!holder) return;
    for (size_t i = 0; i < holder->childCount(); ++i)
        if (auto* button = holder->child(i)->getComponent<LanguageButton>())
            button->SetUpState(button->currentLanguageId == language);
}

void ChooseLanguageDialog::UnloadSpecialFonts() {
    engine::GameObject* holder = holderLang.get();
    if (!holder) return;
    for (size_t i = 0; i < holder->childCount(); ++i)
        for (LocalizeMe* label : holder->child(i)->getComponentsInChildren<LocalizeMe>(true)) label->ResetFontsFromDialog();
}

} // namespace game
