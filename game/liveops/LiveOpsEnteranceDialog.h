#pragma once
// The invitation to an open live event (dialog 47). Joining hands the
// opt-in to the backend, which shows the controller's loader while it seats
// the player, and closes the dialog; declining closes it and asks once more
// through the backup dialog (50). Hints are held while it is open.

#include "game/liveops/LiveOpsHeldHintsDialog.h"

namespace game {

class LiveOpsEnteranceDialog : public LiveOpsHeldHintsDialog {
public:
    void OptInLiveOpsEvent();
    void CloseButton();
    bool CanShowLeaderboard() const;
    void SetupDialog() {}
    void SetupSpeechBubbleText() {}
};

// The backend's opt-in; false (and a log line) without a backend.
bool optInToLiveEvent();

} // namespace game
