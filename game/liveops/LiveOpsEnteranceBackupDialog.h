#pragma once
// The second invitation (dialog 50), shown when the first was declined:
// joining goes to the backend and closes it; declining, or the back button
// while it is enabled, only closes it. Hints are held while it is open.

#include "game/liveops/LiveOpsHeldHintsDialog.h"

namespace game {

class LiveOpsEnteranceBackupDialog : public LiveOpsHeldHintsDialog {
public:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void OptInLiveOpsEvent();
    void CloseButton();
    // The back button: closes the dialog unless another dialog took the press.
    void BackButton();

private:
    void listen(bool on);
    bool listening_ = false;
};

} // namespace game
