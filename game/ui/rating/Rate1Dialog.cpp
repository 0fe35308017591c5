#include "game/ui/rating/Rate1Dialog.h"

#include "engine/ui/Toggle.h"
#include "game/ui/UiStatics.h"
#include "game/ui/UIManager.h"
#include "game/ui/rating/RateFeedback.h"
#include "game/ui/settings/IndicatorPair.h"

namespace game {

void Rate1Dialog::selectUpTo(int stars) {
    for (size_t i = 0; i < starsList.size(); ++i)
        if (engine::Toggle* star = starsList[i].get()) star->setIsOnWithoutNotify(static_cast<int>(i) < stars);
    StarSelecetedButton();
}

void Rate1Dialog::StarSelecetedButton() {
    counter = 0;
    for (const auto& s : starsList)
        if (const engine::Toggle* star = s.get(); star && star->isOn) ++counter;
    const bool high = counter >= 4;
    IndicatorPair::SetActive(Zero_Stars, counter == 0);
    IndicatorPair::SetActive(One_Three_Stars, counter >= 1 && counter <= 3);
    IndicatorPair::SetActive(Five_Stars, high);
    IndicatorPair::SetActive(rateRegular, !high);
    IndicatorPair::SetActive(rateGplay, high);
    IndicatorPair::SetActive(rateAppStore, false);
}

void Rate1Dialog::RateButtonRegularClicked() {
    if (!isOpen()) return;
    UiConstants::rateStars = counter;
    UIManager::Close(DialogIDs::Rate1Dialog);
    UIManager::Show(DialogIDs::Rate2Dialog);
}

void Rate1Dialog::RateButtonGplayClicked() {
    if (!isOpen()) return;
    gameDetails.RateTheGame(review_, false);
    endChain("rate_btn");
}

void Rate1Dialog::BackButton() {
    if (!isOpen()) return;
    endChain("x_btn");
}

void Rate1Dialog::endChain(const char* sendOption) {
    UIManager::Close(DialogIDs::Rate1Dialog);
    continueLevelFlow();
    RateFeedback::Send({}, {}, sendOption, counter);
}

} // namespace game
