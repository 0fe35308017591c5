#pragma once
// Holds back `startObject` until the device is online. Offline on a phone
// it shows the native dialog (texts 7, 8 and 9 of the consent step: the
// message, a settings button, a quit button); on any platform it asks
// again every second and, once online, stops asking, shows `startObject`
// and hides the dialog. Settings opens the Wi-Fi screen (the asking goes
// on); quit sets `declined` and ends the application.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class OnlineConnectionController : public engine::Behaviour {
public:
    static constexpr float kCheckSeconds = 1;

    engine::Handle<engine::GameObject> startObject;
    bool declined = false;

    void start() override;
    void CheckConnection();
    void ConfirmClicked();
    void DeclineClicked();

private:
    void Release();
};

} // namespace game
