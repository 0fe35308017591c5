#pragma once
// The rewarded-video offer dialog, shared by the non-watchers offer and the
// backup offer (which of them: the type its opener set). It shows the
// offer's rewards; watching buys the offer with a video. Closing it ends
// the offer it showed; from the level-done flow it goes on to the next
// level (the backup offer from level 4 on after an interstitial).

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"
#include "game/shop/ShopUi.h"

namespace game {

class SpecialOfferRewardedVideoDialog : public engine::Behaviour {
public:
    static constexpr const char* kInterstitialPlacement = "LevelComplete";

    engine::Handle<engine::UiText> coinsReward, hintsReward, skipsReward;
    engine::Handle<engine::GameObject> coinsRewardHolder, hintsRewardHolder, skipsRewardHolder;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void SetupDialog();
    void WatchVideoButtonClicked();
    void CancelButtonClick();
    void CloseDialog();
    void BackButton() { CloseDialog(); }

private:
    shop_ui::BackButtonListener back_;
};

} // namespace game
