#include "game/ui/LoadingPanel.h"

namespace game {

void LoadingPanel::awake() { instance = this; }

void LoadingPanel::ShowLoading() {
    cancelInvoke("LateUnblock");
    inputBlocked = true;
    loadingShown = true;
    loadingWasShown = true;
}

void LoadingPanel::HideLoading() {
    loadingFromCloudSave = false;
    loadingShown = false;
    loadingWasShown = true;
    invoke("LateUnblock", 1.16f);
}

void LoadingPanel::LateUnblock() { inputBlocked = false; }

} // namespace game
