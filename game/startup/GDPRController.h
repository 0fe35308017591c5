#pragma once
// The consent step of the loading scene. It asks once for the player's age
// (the age screen, answered through the platform's consent service), asks
// the consent service for the status, telling it whether the player is
// under age, and shows the form when one is required. The form's end, an
// error, a status that needs no form, or 5 s without any answer continue
// to the app, once: two frames and 0.1 s later the special-font check runs
// (SpecialFontController), which ends in JustLoad: the main scene loads
// and the backend starts. Final answers are stored (ConsentAnswers) for
// ads, analytics and attribution. The object survives the scene change so
// that the settings screen can reopen the form.

#include "game/startup/StartupStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "platform/consent/Consent.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class NeutralAgeScreenController;

class GDPRController : public engine::Behaviour {
public:
    static inline engine::Handle<GDPRController>& instance = startupStatics.gdprController;
    static constexpr float kTimeOutSeconds = 5.0f;

    engine::Handle<NeutralAgeScreenController> _neutralAgeScreenController;
    engine::Handle<engine::GameObject> _loader;
    std::vector<std::string> testDevices;
    bool testGDPR = false;
    bool useNeutralAgeScreen = true;
    std::string sceneToLoad = "Start"; // the main scene, by name
    bool alreadyReturned = false;
    bool timedOut = false;
    bool didContinueToApp = false;

    // True once a loaded form found the status Required or Obtained, or
    // while the consent service reports one of them.
    static bool isFormAvailable();
    // The settings screen's manage-consent button.
    static void ShowFormFromSettings();

    void awake() override;
    void start() override;
    void onDestroy() override;

    void PresentNeutralAgeScreenIfNeeded();
    void UserAgeChoosen(int age);
    void RequestGdprStatus();
    void OnConsentInfoUpdated(platform::ConsentStatus status);
    void LoadConsentForm();
    void OnLoadConsentForm(platform::ConsentStatus status);
    void OnShowForm(platform::ConsentStatus status);
    void TimedOut();
    void ContinueToApp();
    void JustLoad();
    // The backend's start once the main scene is there (counted in backendStarts).
    void InitializeFirebaseNew();
    // The age screen or a start-up dialog waits for the player.
    static bool waitsForPlayer();

private:
    engine::Routine ContinueToAppCor();
    engine::Routine JustLoadCor();
    void storeAnswers();
};

} // namespace game
