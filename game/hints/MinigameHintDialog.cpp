/*
 * All the work happens when the dialog is enabled: it finds the open mini-game, charges a hint if
 * this one is not paid for, then looks up and shows the text. The paid name lives in
 * MinigameController, not here, so it outlasts the dialog's closing.
 */
#include "game/hints/MinigameHintDialog.h"

#include "game/economy/EconomyManager.h"
#include "game/hints/MinigameHintController.h"
#include "game/level/LevelManager.h"
#include "game/level/SingleLevel.h"
#include "game/level/minigame/MinigameController.h"
#include "game/level/minigame/MinigameObject.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/ScriptableTextContainer.h"

namespace game {

void MinigameHintDialog::SpendHint() {
    if (EconomyManager* economy = EconomyManager::instance.get()) economy->SpendHint();
}

void MinigameHintDialog::onEnable() {
    MinigameController* minigames = MinigameController::instance.get();
    MinigameObject* open = minigames ? minigames->currentMinigame.get() : nullptr;
    if (!open) return;
    const std::string name = open->GetInteractableName();
    // With "Safe" open and another name stored, a hint is spent and "Safe" is stored; showing the
    // dialog again finds the names equal and costs nothing.
    if (name != minigames->lastMGObject) {
        SpendHint();
        minigames->lastMGObject = name;
    }
    LanguageManager* language = LanguageManager::instance.get();
    MinigameHintController* table = MinigameHintController::instance.get();
    LevelManager* levels = LevelManager::instance.get();
    engine::UiText* text = contentText.get();
    if (!language || !table || !levels || !levels->singleLevel || !text) return;
    const std::string key = MinigameHintController::Key(levels->singleLevel->levelName, name);
    // A key without an entry passes 0 on to the language lookup.
    text->text = language->GetLocalizedTextByNumberInXML(table->GetMinigameHintLocalizationID(key));
    // The language's own font where it has one (Arabic, Chinese, Japanese), else the dialog's bold one.
    if (const ScriptableTextContainer* texts = ScriptableTextContainer::instance.get()) {
        const std::string font = texts->GetFontAsset(true);
        // An empty name means no special font, and the label's font stays as it is.
        if (!font.empty()) text->font = font;
    }
}

} // namespace game
