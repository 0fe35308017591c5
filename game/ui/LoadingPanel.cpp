#include "game/ui/LoadingPanel.h"

#include "engine/core/GameObject.h"

namespace game {

void LoadingPanel::awake() { instance = this; }

void LoadingPanel::ShowLoading() {
    cancelInvoke("LateUnblock");
    inputBlocked = true;
    loadingShown = true;
    loadingWasShown = true;
    if (engine::GameObject* p = panel.get()) p->setActive(true);
}

void LoadingPanel::HideLoading() {
    loadingFromCloudSave = false;
    loadingShown = false;
    loadingWasShown = true;
    invoke("LateUnblock", 1.16f);
    if (engine::GameObject* p = panel.get()) p->setActive(false);
}

bool LoadingPanel::uiLoaderActive() const {
    engine::GameObject* l = uiLoader.get();
    return l && l->activeInHierarchy();
}

void LoadingPanel::LateUnblock() { inputBlocked = false; }

} // namespace game
