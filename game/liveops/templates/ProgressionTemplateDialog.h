/*
 * Keeps the widgets, their message keys and the state chosen at the last fill. Each state has its
 * own upper text, holder and button list, while header, rewards, progress and timer are shared.
 * Enabling subscribes to the refresh event, and disabling or destroying ends the subscription. The
 * stored state links filling to buying, since ItemFor relies on it.
 */
#pragma once
// The progression in-app message template (ProgressionDialog_Kinoa): a
// progress bar toward a goal and three call-to-action states, each with its
// upper text, holder and buttons: main (the goal not reached), reach (reached)
// and failed (the countdown ended first). A reach button's purchase carries
// "reached_total_score_cta". While shown it listens to
// Constants::refreshProgressionDialogEvent and fills itself again on it.

#include "game/liveops/templates/TemplateDialogBase.h"

#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace game {

class ProgressionTemplateDialog : public TemplateDialogBase {
public:
    using ctaButtomStates = game::ctaButtomStates;
    // Adding a state means extending StateOf as well as the holders, texts and buttons that
    // FillContent switches.
    enum class CtaState { Main, Reach, Failed };

    engine::Handle<engine::UiText> headerText;
    engine::Handle<engine::GameObject> multiPlierHolder;
    engine::Handle<engine::GameObject> timerObj;
    engine::Handle<engine::UiText> timerText;
    // The three upper texts are all set at each fill, whatever the state.
    engine::Handle<engine::UiText> upperText_mainCta;
    engine::Handle<engine::UiText> upperText_reachCta;
    engine::Handle<engine::UiText> upperText_failedCta;
    // Filled from mainButtonKey in every state, so the rewards shown do not change on Reach or
    // Failed.
    std::vector<engine::Handle<OneCtaSingleRewardField>> rewardsList;
    std::vector<engine::Handle<engine::GameObject>> rewardsTooltipList;
    // Follows the message's progressEnabled flag, not the state.
    engine::Handle<engine::GameObject> progressHolder;
    // Its fillAmount runs from 0 to 1, as progress divided by total.
    engine::Handle<engine::UiImage> fillProgres;
    // Reads as whole numbers, such as "7/10" for 7.6 of 10.
    engine::Handle<engine::UiText> progressText;
    engine::Handle<engine::UiText> oldPriceText;
    engine::Handle<engine::GameObject> moneyIcon;
    // Of these three holders, the one matching state_ is shown after a fill.
    engine::Handle<engine::GameObject> mainCtaHolder;
    engine::Handle<engine::GameObject> reachCtaHolder;
    engine::Handle<engine::GameObject> failedCtaHolder;
    // One list for each holder: main, reach and failed.
    std::vector<engine::Handle<OneCtaSingleButtonField>> buttonsList;
    std::vector<engine::Handle<OneCtaSingleButtonField>> buttonsReachList;
    std::vector<engine::Handle<OneCtaSingleButtonField>> buttonsFailedList;
    engine::Handle<engine::UiText> bottomText;
    engine::Handle<engine::UiText> discountBadgeText;
    // Shown only when the message has a text under discountBadgeTextKey.
    engine::Handle<engine::GameObject> discountBadge;
    engine::Handle<engine::UiText> finePrintText;
    engine::Handle<engine::RawImage> characterImage;
    engine::Handle<engine::RawImage> backgorundImage;
    // Both score images take the same picture, from scoreImageKey.
    engine::Handle<engine::RawImage> scoreImage;
    engine::Handle<engine::RawImage> scoreImageInText;
    engine::Handle<engine::GameObject> bckgDimBackUp;
    engine::Handle<engine::GameObject> xButtonObj;
    engine::Handle<engine::RectTransform> timerHolderLayoutGroup;
    engine::Handle<engine::GameObject> canvas;
    engine::Handle<engine::GameObject> singleRewardsHolder;
    engine::Handle<engine::GameObject> multipleRewardsHolder;
    engine::Handle<engine::GameObject> toolTipObj;
    engine::Handle<engine::GameObject> holderForHashSymbols;

    std::string templateKey;
    std::string bgImageKey;
    std::string xButtonKey;
    std::string headerTextKey;
    std::string headerTextColorKey;
    std::string upperText_Main_Cta_Key;
    std::string upperText_Main_Cta_ColorKey;
    std::string upperText_Reach_Cta_Key;
    std::string upperText_Reach_Cta_ColorKey;
    std::string upperText_Failed_Cta_Key;
    std::string upperText_Failed_Cta_ColorKey;
    std::string mainButtonKey;
    std::string reachButtonKey;
    std::string failedButtonKey;
    // Names the text that goes into oldPriceText.
    std::string softBilingPriceTextKey;
    std::string discountBadgeTextKey;
    std::string discountbadgeColorKey;
    std::string discountbadgeTextColorKey;
    std::string bottomTextKey;
    std::string bottomTextColorKey;
    std::string finePringTextKey;
    std::string characterImageKey;
    std::string scoreImageKey;
    // Forces Reach whatever the progress or countdown, which also marks purchases as reached.
    bool finishTemplateForTest = false;

    DialogIDs dialogId() const override { return DialogIDs::ProgressionDialog_Kinoa; }
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Main while the goal is ahead and time is left; Reach once reached (or
    // finishTemplateForTest); Failed when the countdown ended first.
    static CtaState StateOf(const InAppMessageSO::TemplateData& message, bool finishForTest, int64_t nowUnixSeconds);
    // The state as of the last fill, Main before the first; it does not change by itself when the
    // countdown ends.
    CtaState state() const { return state_; }
    // Fills the dialog again from the current message, if there is one.
    void Refresh();

protected:
    void FillContent(const InAppMessageSO::TemplateData& message) override;
    // Adds the reached marker to the base class's item while state_ is Reach.
    PurchasableItem ItemFor(const InAppMessageSO::ButtonData& button, ctaButtomStates state) const override;

private:
    void stopListening();
    CtaState state_ = CtaState::Main;
    // Guards against subscribing twice and lets stopListening run from both onDisable and
    // onDestroy.
    bool listening_ = false;
};

} // namespace game
