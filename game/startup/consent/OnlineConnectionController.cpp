/*
 * Holds back startObject until there is a connection. If start() finds one, the object is
 * activated at once; otherwise a dialog may be shown and CheckConnection() polls until the network
 * is there, then activates the object and hides the dialog. Confirming opens the Wi-Fi settings
 * and leaves the polling running, while declining asks the engine to quit.
 */
#include "game/startup/consent/OnlineConnectionController.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/startup/MiscellaneousHelper.h"
#include "game/startup/consent/CustomDialogBridge.h"
#include "game/startup/consent/LocalizationManager.h"
#include "platform/Services.h"

namespace game {

void OnlineConnectionController::start() {
    if (MiscellaneousHelper::Connected()) {
        Release();
        return;
    }
    CustomDialogBridge* bridge = CustomDialogBridge::_customDialogBridgeInstance.get();
    LocalizationManager* texts = LocalizationManager::instance.get();
    // Without a mobile platform, a bridge or the texts no dialog appears, but the polling below
    // still starts.
    if (platform::services().device->platformKind() == platform::PlatformKind::Mobile && bridge && texts) {
        bridge->SetTexts(texts->ReturnLocalizedText(LocalizationManager::kNoNetworkMessage),
                         texts->ReturnLocalizedText(LocalizationManager::kNoNetworkSettings),
                         texts->ReturnLocalizedText(LocalizationManager::kNoNetworkQuit));
        // The bridge keeps the two actions beyond this call, so they check through a handle that
        // the controller still exists.
        engine::Handle<OnlineConnectionController> self = this;
        bridge->SetDelegates(
            [self] {
                if (OnlineConnectionController* c = self.get()) c->ConfirmClicked();
            },
            [self] {
                if (OnlineConnectionController* c = self.get()) c->DeclineClicked();
            });
        bridge->ShowDialog();
    }
    // The method is named by string, so this name, the one in cancelInvoke() and the method itself
    // must change together.
    invokeRepeating("CheckConnection", kCheckSeconds, kCheckSeconds);
}

void OnlineConnectionController::CheckConnection() {
    if (!MiscellaneousHelper::Connected()) return;
    // Ends the polling, so Release() is not run again on the next tick.
    cancelInvoke("CheckConnection");
    Release();
    if (CustomDialogBridge* bridge = CustomDialogBridge::_customDialogBridgeInstance.get()) bridge->HideDialog();
}

void OnlineConnectionController::Release() {
    if (engine::GameObject* object = startObject.get()) object->setActive(true);
}

void OnlineConnectionController::ConfirmClicked() {
    // Without a helper instance the device service opens the same kind of screen directly.
    if (MiscellaneousHelper* helper = MiscellaneousHelper::_instance.get()) helper->OpenSettingsWifi();
    else platform::services().device->openSettings(platform::SettingsScreen::Wifi);
}

void OnlineConnectionController::DeclineClicked() {
    declined = true;
    engine::Log::info("gdpr ", "the player left at the online gate");
    if (engine::Engine* e = engine::Engine::current()) e->quit();
}

} // namespace game
