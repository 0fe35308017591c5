#pragma once
// The loading panel between levels: whether it covers the screen (from the
// start of a run until the first hide), and the menu blockers, lifted 1.16 s
// after a hide.

#include "game/ui/UiStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class LoadingPanel : public engine::Behaviour {
public:
    static inline engine::Handle<LoadingPanel>& instance = uiStatics.loadingPanel;
    static inline bool& loadingShown = uiStatics.loadingShown;
    static inline bool& loadingWasShown = uiStatics.loadingWasShown;
    static inline bool& loadingFromCloudSave = uiStatics.loadingFromCloudSave;

    engine::Handle<engine::GameObject> panel;    // shown while loading
    engine::Handle<engine::GameObject> uiLoader; // the busy indicator
    bool inputBlocked = false; // the menu blockers; lifted 1.16 s after a hide

    void awake() override;

    void ShowLoading();
    void HideLoading();
    void LateUnblock(); // delayed call by name after a hide
    bool uiLoaderActive() const;
};

} // namespace game
