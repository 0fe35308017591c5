/*
 * Leads the player from the loading scene to the main one by way of the age question, the consent
 * status and, where required, the consent form. Normal answers, errors and the time-out meet in
 * ContinueToApp, which goes through once, stores the answers and hands over to the font step, or
 * loads the main scene itself when there is none. The remote backend and attribution start after
 * that scene has loaded. Answers can come late, so alreadyReturned, timedOut and didContinueToApp
 * decide what they may still do.
 */
#include "game/startup/GDPRController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/EngineAccess.h"
#include "game/liveops/FirebaseCustomController.h"
#include "game/startup/AttributionController.h"
#include "game/startup/ConsentAnswers.h"
#include "game/startup/NeutralAgeScreenController.h"
#include "game/startup/SpecialFontController.h"
#include "platform/Services.h"
#include "platform/core/MainThread.h"

namespace game {

namespace {

constexpr const char* kTag = "GDPRController";

platform::Consent& consent() { return *platform::services().consent; }

void log(const std::string& line) { engine::Log::info(kTag, line); }

// Obtained counts too, so that a player who has already answered can open the form again from the
// settings.
bool formStatus(platform::ConsentStatus s) {
    return s == platform::ConsentStatus::Required || s == platform::ConsentStatus::Obtained;
}

} // namespace

void GDPRController::awake() {
    instance = this;
    // JustLoadCor still has work to do after the main scene has loaded, so this object must
    // outlive the loading scene.
    gameObject()->world().dontDestroyOnLoad(gameObject());
    if (NeutralAgeScreenController* age = _neutralAgeScreenController.get()) {
        engine::Handle<GDPRController> self(this);
        age->acceptBtnAction = [self](int years) {
            if (self) self->UserAgeChoosen(years);
        };
    }
}

void GDPRController::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void GDPRController::start() {
    if (NeutralAgeScreenController* age = _neutralAgeScreenController.get()) age->DeactivateScreen();
    PresentNeutralAgeScreenIfNeeded();
}

void GDPRController::PresentNeutralAgeScreenIfNeeded() {
    if (!ConsentAnswers::hasAge() && useNeutralAgeScreen) {
        log("GDPR_TAG PresentNeutralAgeScreenIfNeeded age still not defined");
        if (NeutralAgeScreenController* age = _neutralAgeScreenController.get()) age->ActivateScreen();
        engine::Handle<GDPRController> self(this);
        consent().askAge([self](int years) {
            // The age can come from the screen's button or from the consent service. This test
            // drops the service's answer when an age is already stored, which would otherwise
            // overwrite it and request the status twice.
            if (self && !ConsentAnswers::hasAge()) self->UserAgeChoosen(years);
        });
        return;
    }
    log("GDPR_TAG PresentNeutralAgeScreenIfNeeded age already defined, request gdor status");
    RequestGdprStatus();
}

void GDPRController::UserAgeChoosen(int age) {
    log("GDPR_TAG UserAgeChoosen---> " + std::to_string(age));
    engine::SettingsStore& store = settingsStore();
    // Stored before RequestGdprStatus, which reads it back through underAge().
    store.setInt(ConsentAnswers::kAgeKey, age);
    store.save();
    if (NeutralAgeScreenController* screen = _neutralAgeScreenController.get()) screen->DeactivateScreen();
    RequestGdprStatus();
}

void GDPRController::RequestGdprStatus() {
    log("gdpr RequestGdprStatus");
    // The clock starts before the service is asked, so a request that never answers still lets the
    // app go on.
    invoke("TimedOut", kTimeOutSeconds);
    if (engine::GameObject* loader = _loader.get()) loader->setActive(true);
    bool underAge = ConsentAnswers::underAge();
    if (testGDPR && !testDevices.empty()) {
        log("gdpr testGDPR"); // debug geography EEA for the test devices
        // Changes only this request; the stored age still counts in ConsentAnswers.
        underAge = false;
    }
    engine::Handle<GDPRController> self(this);
    consent().requestUpdate(underAge, [self](platform::ConsentStatus status) {
        if (self) self->OnConsentInfoUpdated(status);
    });
}

void GDPRController::OnConsentInfoUpdated(platform::ConsentStatus status) {
    log("gdpr OnConsentInfoUpdated");
    if (status == platform::ConsentStatus::Unknown) {
        log("consent service gave no status");
        log("gdpr OnConsentInfoUpdated error");
        // Turns the pending TimedOut call into a no-op.
        alreadyReturned = true;
        ContinueToApp();
        return;
    }
    if (formStatus(status)) {
        log("gdpr OnConsentInfoUpdated IsConsentFormAvailable");
        LoadConsentForm();
        return;
    }
    log("gdpr OnConsentInfoUpdated ContinueToApp");
    alreadyReturned = true;
    ContinueToApp();
}

// The status is read afresh when the queued call runs. alreadyReturned stays false until then, so
// the time-out can still come first.
void GDPRController::LoadConsentForm() {
    log("gdpr LoadConsentForm ");
    engine::Handle<GDPRController> self(this);
    platform::postToMainThread([self] {
        if (self) self->OnLoadConsentForm(consent().status());
    });
}

void GDPRController::OnLoadConsentForm(platform::ConsentStatus status) {
    // Ends the time-out before the form opens, since a player may need longer than kTimeOutSeconds
    // to answer it.
    alreadyReturned = true;
    if (status == platform::ConsentStatus::Required) {
        // Set ahead of the timedOut check, so the form counts as available even when it is not
        // shown now.
        startupStatics.isFormAvailable = true;
        log("gdpr OnLoadConsentForm Show");
        if (timedOut) return; // kept for later; the settings screen can show it
        engine::Handle<GDPRController> self(this);
        consent().showForm([self](platform::ConsentStatus after) {
            if (self) self->OnShowForm(after);
        });
        return;
    }
    if (status == platform::ConsentStatus::Obtained) {
        log("gdpr OnLoadConsentForm ContinueToApp2");
        startupStatics.isFormAvailable = true;
    } else {
        log("gdpr OnLoadConsentForm ContinueToApp");
        startupStatics.isFormAvailable = false;
    }
    ContinueToApp();
}

// Also runs for a form opened from the settings. ContinueToApp then returns at once, so the
// answers have to be stored here and not left to it. Unknown means the form failed, and start-up
// goes on all the same.
void GDPRController::OnShowForm(platform::ConsentStatus status) {
    if (status == platform::ConsentStatus::Unknown) log("gdpr OnShowForm error");
    else storeAnswers(); // the form's answer, also after start-up
    ContinueToApp();
}

void GDPRController::TimedOut() {
    if (alreadyReturned) return;
    timedOut = true;
    ContinueToApp();
}

// While the status is still Required or Unknown, ConsentAnswers::store writes nothing and earlier
// answers stay.
void GDPRController::storeAnswers() {
    if (ConsentAnswers::store(consent().status(), consent().choices())) log("consent answers stored");
}

// The time-out and a late status can both get here. Only the first call passes; a second would run
// the font step or the scene load again.
void GDPRController::ContinueToApp() {
    if (didContinueToApp) return;
    didContinueToApp = true;
    storeAnswers();
    startRoutine(ContinueToAppCor(), "ContinueToAppCor");
}

engine::Routine GDPRController::ContinueToAppCor() {
    co_await engine::EndOfFrame{};
    co_await engine::EndOfFrame{};
    co_await engine::WaitSeconds{0.1f};
    if (SpecialFontController* fonts = SpecialFontController::_instance.get()) {
        fonts->CheckForSpecialFonts();
        co_return;
    }
    // Without the font step nothing else would leave the loading scene.
    engine::Log::error(kTag, "ContinueToAppCor ERROR: no special-font controller; loading the main scene");
    JustLoad();
}

void GDPRController::JustLoad() { startRoutine(JustLoadCor(), "JustLoad"); }

engine::Routine GDPRController::JustLoadCor() {
    co_await engine::EndOfFrame{};
    engine::SceneManager* scenes = engine::SceneManager::current();
    if (!scenes) {
        engine::Log::error(kTag, "no scene manager to load " + sceneToLoad);
        co_return;
    }
    auto load = scenes->loadSceneAsync(sceneToLoad);
    while (!load.isDone()) co_await engine::NextFrame{};
    // Done does not mean loaded: a failed load ends here, and neither the backend nor attribution
    // is started.
    if (!load.succeeded()) {
        engine::Log::error(kTag, "main scene " + sceneToLoad + " did not load: " + load.error());
        co_return;
    }
    log("main scene " + sceneToLoad + " loaded");
    InitializeFirebaseNew();
}

// The ads start with the first level, as before (LevelManager). The remote
// read and attribution start here.
void GDPRController::InitializeFirebaseNew() {
    ++startupStatics.backendStarts;
    if (FirebaseCustomController* backend = FirebaseCustomController::instance.get()) backend->InitializeFirebaseNew();
    else engine::Log::warning(kTag, "no remote configuration controller; stored and built-in values serve");
    // StartAttribution checks the stored consent itself, so it has to come after ContinueToApp has
    // stored the answers.
    if (AttributionController* attribution = AttributionController::instance.get()) attribution->StartAttribution();
}

// True while start-up is waiting for the player and not for loading. A Required status alone is
// not enough: until alreadyReturned is set, the form step has not been reached. Once
// didContinueToApp is set, only the font dialog counts.
bool GDPRController::waitsForPlayer() {
    GDPRController* self = instance.get();
    if (self && !self->didContinueToApp) {
        NeutralAgeScreenController* age = self->_neutralAgeScreenController.get();
        if (age && age->gameObject()->activeSelf()) return true;
        if (consent().status() == platform::ConsentStatus::Required && self->alreadyReturned) return true;
    }
    SpecialFontController* fonts = SpecialFontController::_instance.get();
    return fonts && fonts->dialogShown();
}

bool GDPRController::isFormAvailable() { return startupStatics.isFormAvailable || formStatus(consent().status()); }

// The callbacks capture nothing and look up the instance when the form closes. If the controller
// is gone by then, the answer is stored directly.
void GDPRController::ShowFormFromSettings() {
    consent().requestUpdate(ConsentAnswers::underAge(), [](platform::ConsentStatus status) {
        if (!formStatus(status)) {
            log("gdpr OnLoadConsentForm ContinueToApp");
            startupStatics.isFormAvailable = false;
            return;
        }
        if (status == platform::ConsentStatus::Obtained) log("gdpr OnLoadConsentForm ContinueToApp2");
        startupStatics.isFormAvailable = true;
        consent().showForm([](platform::ConsentStatus after) {
            if (GDPRController* self = instance.get()) self->OnShowForm(after);
            else ConsentAnswers::store(after, consent().choices());
        });
    });
}

} // namespace game
