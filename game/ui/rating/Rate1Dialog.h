#pragma once
// The first rating dialog (Rate1Dialog): five star toggles. A star's
// handler turns the stars up to it on and the rest off; the count picks the
// caption (none, one to three, four or five) and the button: four or more
// stars offer only the store's in-app review, three or fewer (none
// included) only the feedback form. The review and the close each end the
// chain with one continuation and one event.

#include "game/ui/rating/RateDialogBase.h"

#include "engine/core/Handle.h"
#include "game/startup/GameDetails.h"
#include "platform/device/ReviewFlow.h"

#include <vector>

namespace engine {
class GameObject;
class Toggle;
} // namespace engine

namespace game {

class Rate1Dialog : public RateDialogBase {
public:
    using Object = engine::Handle<engine::GameObject>;

    std::vector<engine::Handle<engine::Toggle>> starsList;
    Object Zero_Stars, One_Three_Stars, Five_Stars;
    Object rateRegular, rateGplay, rateAppStore;
    GameDetails gameDetails;
    int counter = 0;

    void Start_1_ValueChanged() { selectUpTo(1); }
    void Start_2_ValueChanged() { selectUpTo(2); }
    void Start_3_ValueChanged() { selectUpTo(3); }
    void Start_4_ValueChanged() { selectUpTo(4); }
    void Start_5_ValueChanged() { selectUpTo(5); }
    void DeselectAllButton() { selectUpTo(0); }
    void StarSelecetedButton();
    void RateButtonRegularClicked();
    void RateButtonGplayClicked();
    void BackButton();

protected:
    DialogIDs dialogId() const override { return DialogIDs::Rate1Dialog; }
    void onBackButton() override { BackButton(); }

private:
    void selectUpTo(int stars);
    void endChain(const char* sendOption);
    platform::ReviewFlow review_;
};

} // namespace game
