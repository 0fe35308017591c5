#pragma once
// The offer dialog: shows the offer the manager has selected (texts, the
// downloaded background and character pictures, the goods, a countdown
// that closes the dialog at zero, the store price with the old price and
// the discount) and exactly one action button, the one of the offer's
// button type; without a loaded background no action button shows. It
// keeps only the offer's id while shown. Hidden by any road, it stops its
// timer, drops its listeners, announces "DisableRefresh" and, when it was
// opened from a level end and no offer reward waits to be shown, lets the
// level flow go on once.

#include "game/offers/NewSpecialOfferButton.h"
#include "game/offers/NewSpecialOfferData.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiText.h"

#include <string>
#include <vector>

namespace game {

class NewSpecialOfferDialog : public engine::Behaviour {
public:
    engine::Handle<engine::UiText> headerText, descriptionText, timerText, discountText, oldPriceText, finePrintText;
    engine::Handle<engine::RawImage> backgroundImage, characterImage;
    engine::Handle<engine::GameObject> backgroundBackup;
    engine::Handle<engine::Button> closeButton;
    std::vector<engine::Handle<NewSpecialOfferButton>> childButtons;
    engine::Handle<engine::GameObject> timerObject, resourcesHolder, discountHolder, oldPriceHolder;
    engine::Handle<engine::UiText> coinsText, hintsText, skipsText;
    engine::Handle<engine::GameObject> coinsObject, hintsObject, skipsObject, removeAdsObject;
    std::string currentOfferID;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void OnCloseButtonClicked();
    void OnMainButtonClicked();
    void CloseDialog();
    void UpdateTimer();
    NewSpecialOfferButton* GetButtonByType(NewSpecialOfferData::OfferButtonType type) const;

private:
    engine::Routine SetupDialog();
    engine::Routine TimerRoutine();
    void SetupText(const NewSpecialOfferData& offer);
    void SetupTimer(const NewSpecialOfferData& offer);
    void SetupResources(const NewSpecialOfferData& offer);
    void SetupButton(const NewSpecialOfferData& offer);
    void SetupImages(const NewSpecialOfferData& offer);
    NewSpecialOfferData* offer() const;
    void listen(bool on);
    engine::RoutineHandle timer_;
    bool listening_ = false;
};

} // namespace game
