#pragma once
// The in-level HUD (the content of the GamePlayMenu dialog, enabled while
// it shows). Each time it shows it fades in over 0.4 s and runs the
// level-entry routine: it waits while the loading panel shows, then fires
// "LEVEL_STARTED_EVENT" (only after a load), runs the "GamePlayEnabled"
// task step, starts the world's music, loads the banner and, only after a
// load, shows the story monologue, opens at most one special offer (starter,
// standard, temporary, then coupon and discount, these two neither while
// the other is active nor on a story level), starts a due comic, fires
// "LevelStarted" and asks for the banner. Offer buttons are kept on only
// while their dialogs-shown counter is below their activations counter and
// hide while a zoom zone is open. A back press that begins and ends in the
// plain room opens the in-level settings. The level runtime switches the
// help, settings, coin and zoom-exit buttons off while a level loads.
// A mini-game shown before the HUD exists leaves its request in
// `isKeypadNext`/`skipOnEnable`, honoured when the HUD is next enabled.

#include "game/ui/UiStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"

#include <array>
#include <string>

namespace game {

class HelpDialog;
class LocalizeMe;
class ZoomZoneClickObject;

class GameplayScreen : public engine::Behaviour {
public:
    static constexpr float kFadeInSeconds = 0.4f;
    static constexpr float kEnvelopeFadeSeconds = 0.5f;
    static constexpr float kEnvelopeHoldSeconds = 3.75f;
    static constexpr float kEnvelopeInputBlockSeconds = 4.0f;

    // The offer buttons, in the order of the remembered states.
    enum class OfferButton { Starter = 0, Standard = 1, Temp = 2, Coupon = 3, Discount = 4, DiscountXmas = 5 };

    static inline engine::Handle<GameplayScreen>& instance = uiStatics.gameplayScreen;
    static inline bool& tutorialEnabled = uiStatics.tutorialEnabled;
    static inline bool& isKeypadNext = uiStatics.isKeypadNext;
    static inline bool& skipOnEnable = uiStatics.skipOnEnable;

    // Set by the level runtime; applied to the buttons each frame.
    bool helpButtonInteractable = true;
    bool settingsButtonInteractable = true;
    bool coinBalanceButtonInteractable = true;
    bool exitZoomZoneButtonInteractable = true;
    bool miniGameMode = false;
    bool keypadMode = false; // the open mini-game's hint is the keypad hint

    engine::Handle<engine::GameObject> diaryUiBtn;
    engine::Handle<engine::Button> helpButton;
    engine::Handle<engine::Button> settingsButton;
    engine::Handle<engine::Button> coinBalanceButton;
    engine::Handle<engine::Button> exitZoomZoneButton;
    engine::Handle<engine::GameObject> diaryOrangeDot;
    engine::Handle<ZoomZoneClickObject> diaryTransform;
    engine::Handle<engine::GameObject> diaryView; // the diary overlay, opened when no diary zoom zone is set
    engine::Handle<HelpDialog> helpDialog;
    engine::Handle<engine::GameObject> blockGameplayButtons;
    engine::Handle<engine::GameObject> helpMousePos;
    engine::Handle<engine::CanvasGroup> redEnvelopeInfoObject;
    int redEnvelope = -1;              // text ids of the notice's two texts
    int redEnvelopeAfterTutorial = -1;
    engine::Handle<LocalizeMe> redEnvelopeText;
    engine::Handle<engine::GameObject> disableTutButton;
    engine::Handle<engine::GameObject> enableTutorialText;
    engine::Handle<engine::GameObject> disableTutorialText;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::GameObject> specialOfferStarterButton;
    engine::Handle<engine::GameObject> specialOfferStandardButton;
    engine::Handle<engine::GameObject> specialOfferTempButton;
    engine::Handle<engine::GameObject> specialOfferButtonCoupon;
    engine::Handle<engine::GameObject> specialOfferButtonDiscount;
    engine::Handle<engine::GameObject> specialOfferButtonDiscountXmas;
    engine::Handle<engine::UiText> specialOfferStarterTimerText;
    engine::Handle<engine::UiText> specialOfferStandardTimerText;
    engine::Handle<engine::UiText> specialOfferTempTimerText;
    engine::Handle<engine::UiText> specialOfferCouponTimerText;
    engine::Handle<engine::UiText> specialOfferDiscountTimerText;
    engine::Handle<engine::UiText> specialOfferDiscountXmasTimerText;
    engine::Handle<engine::GameObject> specialOfferButtonBlocker;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;

    void DiaryBtnActive(bool isActive);
    void MiniGameOpen(bool keypad);
    void MiniGameClose(bool keypad);

    void ActivateSpecialOfferButtonStarterPack(bool active);
    void ActivateSpecialOfferButton(bool active);
    void ActivateSpecialOfferButtonTempPack(bool active);
    void ActivateSpecialOfferButtonCoupon(bool active);
    void ActivateSpecialOfferButtonDiscount(bool active);
    void CheckSpecialOfferButton();
    void HideSpecialOfferButtons();
    void ShowSpecialOfferButtons();

    void ToggleTutorialEnables();
    void EnableTutorialBtn();
    void RefreshTutorialButtonState();

    void ShowRedEnvelopeInfo();
    void ShowRedEnvelopeInfoTutorial();

    void GamePlaySystemBackDown();
    void GamePlaySystemBack();

    // Button handlers.
    void SettingsButtonClicked();
    void HelpButtonClicked();
    void DiaryButtonClick();
    void OpenDiary(); // opens the diary's zoom zone (or else its overlay) when no zone is open
    void SpecialOfferStarterButtonClicked();
    void SpecialOfferStandardButtonClicked();
    void SpecialOfferTempButtonClicked();
    void QuenbyHelpHimClicked();
    void VideoWatchedForSkip();
    // Hooks of the helper character and the story tutorial; they change nothing.
    void EnableQuenby() {}
    void DisableQuenby() {}
    void ShowStoryInfoForTutorial(bool state);

    bool startedEscapeHere() const { return startedEscapeHere_; }
    bool buttonsHidden() const { return buttonsHidden_; }
    int levelEntriesFinished() const { return levelEntriesFinished_; }

private:
    engine::Routine LevelEntry();
    engine::Routine FadeIn();
    static engine::Routine EnvelopeFade(engine::Handle<engine::CanvasGroup> group);
    void offerOnEntry();
    void showEnvelope(int textId);
    void setOffer(OfferButton button, bool active, const char* shownKey, const char* activatedKey);
    engine::GameObject* offerButton(OfferButton button) const;
    void listenToZoomZones(bool on);

    bool startedEscapeHere_ = false;
    bool buttonsHidden_ = false;
    bool isNewLoad_ = false;
    bool zoomListening_ = false;
    bool hubListening_ = false;
    int levelEntriesFinished_ = 0;
    std::array<bool, 6> rememberedOffers_{};
};

} // namespace game
