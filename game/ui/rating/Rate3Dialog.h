#pragma once
// The thank-you note that ends the feedback path (Rate3Dialog): its button
// and the back button close it and continue the level flow.

#include "game/ui/rating/RateDialogBase.h"

namespace game {

class Rate3Dialog : public RateDialogBase {
public:
    void CloseDialog();

protected:
    DialogIDs dialogId() const override { return DialogIDs::Rate3Dialog; }
    void onBackButton() override { CloseDialog(); }
};

} // namespace game
