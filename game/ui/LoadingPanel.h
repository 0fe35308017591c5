#pragma once
// The loading panel between levels: whether it covers the screen (from the
// start of a run until the first hide), and the menu blockers, lifted 1.16 s
// after a hide.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class LoadingPanel : public engine::Behaviour {
public:
    static inline engine::Handle<LoadingPanel> instance;
    static inline bool loadingShown = true;
    static inline bool loadingWasShown = false;
    static inline bool loadingFromCloudSave = false;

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
