/*
 * Ties the shell's C++ classes to the names that data and delayed calls use for them. One function
 * builds a chain per component: the class goes in under its name with Behaviour as its base, then
 * the fields data may fill and the methods that may be called by name follow. All of it lands in
 * the one shared type registry, so it has to run before data naming these types is loaded. A
 * member left off its chain stays ordinary C++ and gets no name through this registration.
 */
#include "game/ui/UiShellTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"
#include "game/ui/ButtonAction.h"
#include "game/ui/ChooseLanguageDialog.h"
#include "game/ui/ChooseLevelDialog.h"
#include "game/ui/DialogsDimController.h"
#include "game/ui/LanguageButton.h"
#include "game/ui/DialogInstance.h"
#include "game/ui/GameplayScreen.h"
#include "game/ui/ImageFade.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/MainMenuScreen.h"
#include "game/ui/UIManager.h"

namespace game {

// Each string is the contract with data and with calls made by name, and the compiler doesn't
// compare it with the member beside it. When a member is renamed, its string has to stay as the
// data spells it.
void registerUiShellTypes() {
    using engine::Behaviour;
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<ImageFade, Behaviour>("ImageFade")
        .field("secondsToFade", &ImageFade::secondsToFade)
        .field("maxAlpha", &ImageFade::maxAlpha)
        .method("FadeIn", &ImageFade::FadeIn)
        .method("FadeOut", &ImageFade::FadeOut)
        .method("SetImageAlpha", &ImageFade::SetImageAlpha);
    // ShowMainDialog and ShowBannerWithDelay run as delayed calls by name, so they need these
    // entries to be found. The events and the list of open dialogs are run state and aren't listed
    // as fields.
    reg.addComponent<UIManager, Behaviour>("UIManager")
        .field("gameplayBlocker", &UIManager::gameplayBlocker)
        .field("bookBlocker", &UIManager::bookBlocker)
        .method("ShowMainDialog", &UIManager::ShowMainDialog)
        .method("ShowBannerWithDelay", &UIManager::ShowBannerWithDelay)
        .method("CloseShop", &UIManager::CloseShop)
        .method("TryToShowBanner", &UIManager::TryToShowBanner);
    // Data only: the settings of a dialog are filled in from outside, and this entry gives no
    // method a name to be called by.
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
    // shopOpenedFrom goes with the enum that UIManager::ShopIsOpening takes, so a shop button can
    // carry its origin as data.
    reg.addComponent<ButtonAction, Behaviour>("ButtonAction")
        .field("openDialogs", &ButtonAction::openDialogs)
        .field("closeDialogs", &ButtonAction::closeDialogs)
        .field("opensShop", &ButtonAction::opensShop)
        .field("shopOpenedFrom", &ButtonAction::shopOpenedFrom)
        .field("buttonType", &ButtonAction::buttonType)
        .field("vibrate", &ButtonAction::vibrate)
        .field("selectOnHover", &ButtonAction::selectOnHover)
        .field("deselectOnExit", &ButtonAction::deselectOnExit);
    reg.addComponent<LoadingPanel, Behaviour>("LoadingPanel")
        .field("panel", &LoadingPanel::panel)
        .field("book", &LoadingPanel::book)
        .field("mainMenuBlock", &LoadingPanel::mainMenuBlock)
        .field("sideMenuBlockCollider", &LoadingPanel::sideMenuBlockCollider)
        .field("loadingObject", &LoadingPanel::loadingObject)
        .field("continueObject", &LoadingPanel::continueObject)
        .field("loadingBlock", &LoadingPanel::loadingBlock)
        .field("uiLoader", &LoadingPanel::uiLoader)
        .method("ContinueButtonClicked", &LoadingPanel::ContinueButtonClicked)
        .method("LateUnblock", &LoadingPanel::LateUnblock);
    // Methods only: this entry offers data no values to set, but ShowDim and HideDim can be called
    // by name.
    reg.addComponent<DialogsDimController, Behaviour>("DialogsDimController")
        .method("ShowDim", &DialogsDimController::ShowDim)
        .method("HideDim", &DialogsDimController::HideDim);
    reg.addComponent<ChooseLanguageDialog, Behaviour>("ChooseLanguageDialog")
        .field("languages", &ChooseLanguageDialog::languages)
        .field("holderLang", &ChooseLanguageDialog::holderLang)
        .field("groupsToDisable", &ChooseLanguageDialog::groupsToDisable);
    reg.addComponent<LanguageButton, Behaviour>("LanguageButton")
        .field("activeState", &LanguageButton::activeState)
        .field("inactiveState", &LanguageButton::inactiveState)
        .field("langNameTxt", &LanguageButton::langNameTxt)
        .field("langName2Txt", &LanguageButton::langName2Txt)
        .method("Clicked", &LanguageButton::Clicked);
    reg.addComponent<GameplayScreen, Behaviour>("GameplayScreen")
        .field("helpButtonInteractable", &GameplayScreen::helpButtonInteractable)
        .field("settingsButtonInteractable", &GameplayScreen::settingsButtonInteractable)
        .field("coinBalanceButtonInteractable", &GameplayScreen::coinBalanceButtonInteractable)
        .field("exitZoomZoneButtonInteractable", &GameplayScreen::exitZoomZoneButtonInteractable);
    reg.addComponent<MainMenuScreen, Behaviour>("MainMenuScreen")
        .field("levelText", &MainMenuScreen::levelText)
        .field("levelLabel", &MainMenuScreen::levelLabel);
    // With no fields and no methods, the entry lets data name the component and nothing more.
    reg.addComponent<ChooseLevelDialog, Behaviour>("ChooseLevelDialog");
}

} // namespace game
