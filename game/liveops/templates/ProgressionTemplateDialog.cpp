/*
 * Works out which of three states a message is in and shows that state's holder, along with the
 * progress bar, texts, rewards and buttons. FillContent stores the state, and ItemFor reads it
 * later when an item is built, so a purchase follows what was last filled. The refresh event leads
 * back through Refresh to FillContent, which works the state out anew.
 */
#include "game/liveops/templates/ProgressionTemplateDialog.h"

#include "engine/core/Time.h"
#include "game/liveops/templates/TemplatesStatics.h"

#include <algorithm>
#include <cmath>

namespace game {

void ProgressionTemplateDialog::onEnable() {
    if (!listening_) {
        auto& event = TemplatesConstants::refreshProgressionDialogEvent;
        // Creates the event when the slot is empty, so the dialog can subscribe before anything
        // else has made it.
        if (!event) event = std::make_shared<engine::Event<>>();
        event->add(this, &ProgressionTemplateDialog::Refresh);
        listening_ = true;
    }
    TemplateDialogBase::onEnable();
}

void ProgressionTemplateDialog::stopListening() {
    if (!listening_) return;
    if (TemplatesConstants::refreshProgressionDialogEvent)
        TemplatesConstants::refreshProgressionDialogEvent->remove(this, &ProgressionTemplateDialog::Refresh);
    listening_ = false;
}

void ProgressionTemplateDialog::onDisable() { stopListening(); }
void ProgressionTemplateDialog::onDestroy() { stopListening(); }

// Does nothing without a current message. Otherwise a change in progress or time can move the
// dialog to another state here.
void ProgressionTemplateDialog::Refresh() {
    if (const InAppMessageSO::TemplateData* message = current()) FillContent(*message);
}

// The goal is checked before the countdown, so 10 of 10 gives Reach even after the end time. With
// 9 of 10, the state is Failed from the very second of the end time on. A total of 0 can't be
// reached by progress, and an end time of 0 never fails.
ProgressionTemplateDialog::CtaState ProgressionTemplateDialog::StateOf(const InAppMessageSO::TemplateData& message,
                                                                       bool finishForTest, int64_t now) {
    if (finishForTest || (message.totalProgress > 0 && message.currentProgress >= message.totalProgress)) return CtaState::Reach;
    if (message.end_timestamp_timer > 0 && now >= message.end_timestamp_timer) return CtaState::Failed;
    return CtaState::Main;
}

void ProgressionTemplateDialog::FillContent(const InAppMessageSO::TemplateData& message) {
    state_ = StateOf(message, finishTemplateForTest, engine::Time::utcNow().toUnixSeconds());
    SetText(headerText, message, headerTextKey, headerTextColorKey);
    SetText(upperText_mainCta, message, upperText_Main_Cta_Key, upperText_Main_Cta_ColorKey);
    SetText(upperText_reachCta, message, upperText_Reach_Cta_Key, upperText_Reach_Cta_ColorKey);
    SetText(upperText_failedCta, message, upperText_Failed_Cta_Key, upperText_Failed_Cta_ColorKey);
    SetText(bottomText, message, bottomTextKey, bottomTextColorKey);
    SetText(finePrintText, message, finePringTextKey, "");
    SetText(oldPriceText, message, softBilingPriceTextKey, "");
    SetText(discountBadgeText, message, discountBadgeTextKey, discountbadgeTextColorKey);
    if (engine::GameObject* badge = discountBadge.get()) badge->setActive(message.Text(discountBadgeTextKey) != nullptr);
    auto show = [](const engine::Handle<engine::GameObject>& o, bool on) {
        if (engine::GameObject* g = o.get()) g->setActive(on);
    };
    // Exactly one of the three states matches, so the other two holders are hidden.
    show(mainCtaHolder, state_ == CtaState::Main);
    show(reachCtaHolder, state_ == CtaState::Reach);
    show(failedCtaHolder, state_ == CtaState::Failed);
    show(progressHolder, message.progressEnabled);
    const float total = message.totalProgress;
    // Progress is held between 0 and the total: 12 of 10 counts as 10. A total of 0 or less gives
    // 0 and, below, avoids the division.
    const float done = std::clamp(message.currentProgress, 0.0f, total > 0 ? total : 0.0f);
    if (engine::UiImage* fill = fillProgres.get()) fill->fillAmount = total > 0 ? done / total : 0;
    // Rounding down keeps the text from claiming a goal early: 9.9 of 10 fills 0.99 of the bar and
    // reads "9/10".
    if (engine::UiText* text = progressText.get())
        text->text = std::to_string(static_cast<long long>(std::floor(done))) + "/" +
                     std::to_string(static_cast<long long>(std::floor(total)));
    FillRewards(rewardsList, message, mainButtonKey);
    // The buttons of all three states are filled, though only one holder shows.
    FillButtons(buttonsList, message);
    FillButtons(buttonsReachList, message);
    FillButtons(buttonsFailedList, message);
    ShowForButton(xButtonObj, message, xButtonKey);
    StartTimer(timerObj, timerText, message);
    ShowImage(backgorundImage, message, bgImageKey);
    ShowImage(characterImage, message, characterImageKey);
    ShowImage(scoreImage, message, scoreImageKey);
    ShowImage(scoreImageInText, message, scoreImageKey);
}

PurchasableItem ProgressionTemplateDialog::ItemFor(const InAppMessageSO::ButtonData& button, ctaButtomStates state) const {
    PurchasableItem item = TemplateDialogBase::ItemFor(button, state);
    // Replaces whatever the base class put there, but only in the Reach state; otherwise its data
    // is kept.
    if (state_ == CtaState::Reach) item.additionalData = kReachedTotalScore;
    return item;
}

} // namespace game
