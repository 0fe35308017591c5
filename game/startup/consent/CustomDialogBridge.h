#pragma once
// The bridge to the phone's native alert dialog: the dialog is set up once
// on first use with a listener whose two callbacks log the press and run
// the stored confirm or decline action (on the main thread).

#include "game/startup/StartupStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <functional>
#include <string>

namespace game {

class CustomDialogBridge : public engine::Behaviour {
public:
    static inline engine::Handle<CustomDialogBridge>& _customDialogBridgeInstance = startupStatics.customDialogBridge;

    CustomDialogBridge() { _customDialogBridgeInstance = this; }
    void onDestroy() override;

    void SetTexts(const std::string& message, const std::string& confirm, const std::string& decline);
    void SetDelegates(std::function<void()> confirm, std::function<void()> decline);
    void ShowDialog();
    void HideDialog();

private:
    void EnsureInit();
    bool initialised_ = false;
    std::function<void()> _confirmClickedDelegate;
    std::function<void()> _declineClickedDelegate;
};

} // namespace game
