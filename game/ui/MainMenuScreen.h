#pragma once
// The main menu's logic. Its level label shows the active level's 1-based
// place in the order (NumberedLabel: "###" or the localised placeholder).
// The play button runs the level order's start first, then the menu's own
// play step: nothing behind the update or download wall; otherwise the menu
// blocks its input, stores "firstPlay" = 1, shows the HUD's help and
// settings buttons and swaps the menu for the HUD 0.2 s later. A pointing
// hand over play shows, as the menu is enabled, until play was pressed once,
// while no loading panel covers the screen and the menu is alone. The back
// button, pressed and released while the menu is alone, turns the book back
// from its settings page, leaves the levels section when it shows or asks
// whether to quit. Offer widgets follow the offer controller's flags, their
// countdowns are set every frame.

#include "game/ui/UiStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
class Camera;
class GameObject;
class UiText;
} // namespace engine

namespace game {

class MainMenuScreen : public engine::Behaviour {
public:
    static inline engine::Handle<MainMenuScreen>& instance = uiStatics.mainMenuScreen;
    static constexpr const char* kFirstPlayKey = "firstPlay";

    std::string levelText = "Level ###"; // the label's text before replacement
    std::string selectedLevelText;       // what the label shows
    engine::Handle<engine::UiText> levelLabel;
    engine::Handle<engine::Button> playButton, backLevelsButton;
    engine::Handle<engine::Animator> levelSectionAnimator;
    engine::Handle<engine::GameObject> hintHandPlayButton, mainMenuBlock, sideMenuBlockCollider;
    engine::Handle<engine::GameObject> gameplayHelpButton, gameplaySettingsButton;
    engine::Handle<engine::GameObject> battlePassButton, evidenceButton, previewCamera;
    engine::Handle<engine::Camera> mainCamera;
    unsigned everythingMask = 0xFFFFFFFFu, nothingMask = 0;
    std::string moreGamesUrl;

    // Offer widgets: coupon, discount (plain and seasonal), three packs.
    engine::Handle<engine::GameObject> specialOfferTimer, specialOfferDiscountButton, specialOfferDiscountXmasButton;
    engine::Handle<engine::GameObject> specialOfferStarterPack, specialOfferStandardPack, specialOfferTempPack;
    engine::Handle<engine::UiText> specialOfferTimerText, specialOfferDiscountTimerText, specialOfferDiscountPercentText;
    engine::Handle<engine::UiText> specialOfferDiscountXmasTimerText, specialOfferDiscountXmasPercentText;
    engine::Handle<engine::UiText> specialOfferStarterPackText, specialOfferStandardPackText, specialOfferTempPackText;
    std::vector<engine::Handle<engine::GameObject>> specialOfferButtons;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    // Coming back: the notification that opened the app may grant its reward.
    void onApplicationPause(bool paused) override;
    void onDestroy() override;
    void update() override;

    void RefreshLevelName();
    void RefreshLevelNameLoad(); // after a progress reset or a restored save
    void RefreshSpecialOffer();
    void CheckSpecialOfferButton();

    void ChooseLevelButtonClicked();
    void OpenMainSettings();
    void MoreGames(); // a button's: the player's own click
    void ArchiveClick();
    void EnablePlayButtonHint() { playButtonHintAllowed_ = true; }
    void DisablePlayButtonHint();
    void ShowPreview(bool withCamera);
    void HidePreview(bool withCamera);
    void FadeInLevels();
    void FadeOutLevels();
    void ActivateDialogsOnPlay(); // delayed call by name, 0.2 s after play
    void BackDownButton();
    void BackButton();

    bool playButtonHintAllowed() const { return playButtonHintAllowed_; }

private:
    void PlayButtonClick();
    void ActiveLevelStarted();
    void CheckSpecialOffer();
    void FirstPlayHelp();

    bool startedBack_ = false;
    bool playButtonHintAllowed_ = true;
    bool firstEnable_ = true;
    bool callPause_ = false;
    bool listening_ = false;
};

} // namespace game
