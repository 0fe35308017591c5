#include "game/ui/UiShellTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiText.h"
#include "game/ui/ButtonAction.h"
#include "game/ui/ChooseLevelDialog.h"
#include "game/ui/DialogInstance.h"
#include "game/ui/GameplayScreen.h"
#include "game/ui/ImageFade.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/MainMenuScreen.h"
#include "game/ui/UIManager.h"

namespace game {

void registerUiShellTypes() {
    using engine::Behaviour;
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<ImageFade, Behaviour>("ImageFade")
        .field("secondsToFade", &ImageFade::secondsToFade)
        .field("maxAlpha", &ImageFade::maxAlpha)
        .method("FadeIn", &ImageFade::FadeIn)
        .method("FadeOut", &ImageFade::FadeOut)
        .method("SetImageAlpha", &ImageFade::SetImageAlpha);
    reg.addComponent<UIManager, Behaviour>("UIManager")
        .field("gameplayBlocker", &UIManager::gameplayBlocker)
        .field("bookBlocker", &UIManager::bookBlocker)
        .method("ShowMainDialog", &UIManager::ShowMainDialog);
    reg.addComponent<DialogInstance, Behaviour>("DialogInstance")
        .field("dialogInstanceId", &DialogInstance::dialogInstanceId)
        .field("controlEscapeButton", &DialogInstance::controlEscapeButton)
        .field("controlEscapeOnlyIfAlone", &DialogInstance::controlEscapeOnlyIfAlone)
        .field("openDialogsOnClose", &DialogInstance::openDialogsOnClose)
        .field("playAnimation", &DialogInstance::playAnimation)
        .field("blockGameplay", &DialogInstance::blockGameplay)
        .field("blockBook", &DialogInstance::blockBook)
        .field("playOpenSound", &DialogInstance::playOpenSound)
        .field("playCloseSound", &DialogInstance::playCloseSound)
        .field("toggleObjects", &DialogInstance::toggleObjects)
        .field("dialogDisabled", &DialogInstance::dialogDisabled);
    reg.addComponent<ButtonAction, Behaviour>("ButtonAction")
        .field("openDialogs", &ButtonAction::openDialogs)
        .field("closeDialogs", &ButtonAction::closeDialogs)
        .field("opensShop", &ButtonAction::opensShop)
        .field("shopOpenedFrom", &ButtonAction::shopOpenedFrom)
        .field("vibrate", &ButtonAction::vibrate)
        .field("selectOnHover", &ButtonAction::selectOnHover)
        .field("deselectOnExit", &ButtonAction::deselectOnExit);
    reg.addComponent<LoadingPanel, Behaviour>("LoadingPanel")
        .field("panel", &LoadingPanel::panel)
        .field("uiLoader", &LoadingPanel::uiLoader)
        .method("LateUnblock", &LoadingPanel::LateUnblock);
    reg.addComponent<GameplayScreen, Behaviour>("GameplayScreen")
        .field("helpButtonInteractable", &GameplayScreen::helpButtonInteractable)
        .field("settingsButtonInteractable", &GameplayScreen::settingsButtonInteractable)
        .field("coinBalanceButtonInteractable", &GameplayScreen::coinBalanceButtonInteractable)
        .field("exitZoomZoneButtonInteractable", &GameplayScreen::exitZoomZoneButtonInteractable);
    reg.addComponent<MainMenuScreen, Behaviour>("MainMenuScreen")
        .field("levelText", &MainMenuScreen::levelText)
        .field("levelLabel", &MainMenuScreen::levelLabel);
    reg.addComponent<ChooseLevelDialog, Behaviour>("ChooseLevelDialog");
}

} // namespace game
