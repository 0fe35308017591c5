#pragma once
// One offer icon slot (slotIndex 0..2): shows the manager's offer for its
// index (ready, not bought, with an icon, already shown once by a trigger)
// with its icon and a countdown, and opens the offer dialog for it when
// tapped. It refreshes on every offer event, when shown and when a zoom
// zone closes; it hides while a zoom zone is open, during the first-room
// tutorial and when its countdown reaches zero. Listeners are removed when
// hidden and destroyed.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiText.h"

#include <string>

namespace game {

class NewSpecialOfferIconButton : public engine::Behaviour {
public:
    int slotIndex = 0;
    engine::Handle<engine::GameObject> visualContainer;
    engine::Handle<engine::RawImage> iconImage;
    engine::Handle<engine::GameObject> notificationBadge;
    engine::Handle<engine::UiText> timerText;
    engine::Handle<engine::GameObject> timerObject;
    engine::Handle<engine::Button> button;
    std::string assignedOfferID;
    bool zoomZoneHidden = false;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void RefreshButton();
    void ShowButton();
    void HideButton();
    void UpdateTimer();
    void OnButtonClick();
    void OnOfferAvailable() { RefreshButton(); }
    void OnOfferExpired() { RefreshButton(); }
    void OnOfferChanged(std::string) { RefreshButton(); }
    void OnZoomZoneOpened();
    void OnZoomZoneClosed();
    bool IsShown() const;

private:
    engine::Routine TimerRoutine();
    void listen(bool on);
    engine::RoutineHandle timer_;
    bool listening_ = false;
};

} // namespace game
