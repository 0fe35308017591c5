#pragma once
// The bridge to the phone's helper library: network check, settings
// screens, toasts and the app's move to the background go to the
// platform's device services; what this platform has no library for does
// nothing and answers the fixed default (no package installed, no emoji
// decoding, volume 0). Its object survives scene loads.

#include "game/startup/StartupStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <optional>
#include <string>

namespace game {

class MiscellaneousHelper : public engine::Behaviour {
public:
    static inline engine::Handle<MiscellaneousHelper>& _instance = startupStatics.miscellaneousHelper;

    void awake() override;
    void onDestroy() override;

    // Through the instance when there is one, else the platform's own answer.
    static bool Connected();

    bool HasNetworkConnection() const;
    void OpenSettingsWifi();
    void OpenSettingsMicrophone();
    void OpenSettingsCamera();
    void OpenSettingsExternalStorage();
    void OpenAdsSettings();
    void ShowToastMessage(const std::string& text);
    bool IsPackageInstalled(const std::string& package) const;
    void ContactUS(const std::string& subject, const std::string& body);
    std::optional<std::string> EmojiDecoder(const std::string& text) const;
    void CopyTextToClipboard(const std::string& text);
    void MoveAppToBackground(const std::string& argument);
    int ReturnDeviceVolumeLevel() const;
    std::string ReturnDeviceLocalizationFullNameOnSerbianOldGames() const;
};

} // namespace game
