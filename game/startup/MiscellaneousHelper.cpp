/*
 * Forwards calls to the platform's device services and keeps no state beyond the shared _instance
 * handle. Calls with no counterpart here log a line or return a fixed value, so callers need no
 * platform checks of their own.
 */
#include "game/startup/MiscellaneousHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "platform/Services.h"

namespace game {

namespace {

constexpr const char* kTag = "MiscellaneousHelper";

// The pointer is dereferenced unchecked, so the device service has to be set before the first call
// that needs it.
platform::DeviceServices& device() { return *platform::services().device; }

void unsupported(const char* call) { engine::Log::info(kTag, std::string(call) + ": not on this platform"); }

} // namespace

void MiscellaneousHelper::awake() {
    _instance = this;
    gameObject()->world().dontDestroyOnLoad(gameObject());
}

void MiscellaneousHelper::onDestroy() {
    // Clears the handle only when it still points here, so destroying an older helper does not
    // unregister a newer one that has since awakened.
    if (_instance.get() == this) _instance = nullptr;
}

// Usable before a helper has awakened; both paths end in the same networkReachable call.
bool MiscellaneousHelper::Connected() {
    if (MiscellaneousHelper* helper = _instance.get()) return helper->HasNetworkConnection();
    return device().networkReachable();
}

bool MiscellaneousHelper::HasNetworkConnection() const { return device().networkReachable(); }

void MiscellaneousHelper::OpenSettingsWifi() { device().openSettings(platform::SettingsScreen::Wifi); }
void MiscellaneousHelper::OpenSettingsMicrophone() { device().openSettings(platform::SettingsScreen::AppDetails); }
void MiscellaneousHelper::OpenSettingsCamera() { device().openSettings(platform::SettingsScreen::AppDetails); }
void MiscellaneousHelper::OpenSettingsExternalStorage() { device().openSettings(platform::SettingsScreen::Storage); }
void MiscellaneousHelper::OpenAdsSettings() { unsupported("OpenGoogleAdsSettings"); }
void MiscellaneousHelper::ShowToastMessage(const std::string& text) { device().showToast(text); }
bool MiscellaneousHelper::IsPackageInstalled(const std::string&) const { return false; }
void MiscellaneousHelper::ContactUS(const std::string&, const std::string&) { unsupported("ContactUS"); }
// nullopt means that nothing was decoded, which a caller can tell apart from an empty text.
std::optional<std::string> MiscellaneousHelper::EmojiDecoder(const std::string&) const { return std::nullopt; }
void MiscellaneousHelper::CopyTextToClipboard(const std::string&) { unsupported("CopyTextToClipboard"); }
void MiscellaneousHelper::MoveAppToBackground(const std::string&) { device().moveToBack(); }
int MiscellaneousHelper::ReturnDeviceVolumeLevel() const { return 0; }
std::string MiscellaneousHelper::ReturnDeviceLocalizationFullNameOnSerbianOldGames() const { return "Engleski"; }

} // namespace game
