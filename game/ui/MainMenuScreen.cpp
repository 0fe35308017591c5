#include "game/ui/MainMenuScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"
#include "game/localization/LocalizeMe.h"
#include "game/level/LevelOrder.h"

namespace game {

void MainMenuScreen::awake() { instance = this; }

void MainMenuScreen::start() { RefreshLevelName(); }

void MainMenuScreen::onEnable() { RefreshLevelName(); }

void MainMenuScreen::RefreshLevelName() {
    LevelOrder* order = LevelOrder::instance.get();
    std::string number = std::to_string((order ? order->activeLevelIndex : 0) + 1);
    std::string text = levelText;
    for (size_t at = text.find("###"); at != std::string::npos; at = text.find("###", at + number.size()))
        text.replace(at, 3, number);
    selectedLevelText = text;
    engine::UiText* label = levelLabel.get();
    if (!label) return;
    // A localised label fills its own placeholder with the number.
    if (auto* localized = label->gameObject()->getComponent<LocalizeMe>(); localized && !localized->replaceTexts.empty())
        localized->SetReplaceText(0, number);
    else
        label->text = selectedLevelText;
}

void MainMenuScreen::RefreshLevelNameLoad() { RefreshLevelName(); }

} // namespace game
