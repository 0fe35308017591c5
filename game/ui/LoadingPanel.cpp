/*
 * Covers the screen during loading and uncovers it again, keeping input blocked a little longer
 * than the cover. ShowLoading raises the blockers and turns the book's page; HideLoading either
 * leaves the panel up for another step or goes to uncover, which schedules LateUnblock. The static
 * flags are shared through uiStatics, while isFirstHide_ and waitingForContinue_ belong to this
 * panel.
 */
#include "game/ui/LoadingPanel.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/analytics/EventLoggingController.h"
#include "game/startup/AskDownloadDialog.h"
#include "game/ui/UIManager.h"
#include "platform/Services.h"

namespace game {

namespace {

void setActive(const engine::Handle<engine::GameObject>& h, bool on) {
    if (engine::GameObject* o = h.get()) o->setActive(on);
}

int sessionsCount() {
    engine::Engine* e = engine::Engine::current();
    // Without an engine or a stored count this is 1, so the first hide does not stop for an
    // interstitial.
    return e ? e->settings().getInt("SessionsCount", 1) : 1;
}

} // namespace

void LoadingPanel::awake() { instance = this; }

void LoadingPanel::onDestroy() {
    // Leaves the handle alone when another panel has already taken it over.
    if (instance.get() == this) instance = nullptr;
}

void LoadingPanel::start() {
    // The book is shown while it covers; a hide before this start has uncovered it.
    if (loadingShown || book.get()) setActive(panel, true);
    if (EventLoggingController* events = EventLoggingController::instance.get())
        events->LogEvent("ftu_stry1_001_loading_screen_imp");
}

void LoadingPanel::setBlockers(bool on) {
    setActive(mainMenuBlock, on);
    setActive(sideMenuBlockCollider, on);
    inputBlocked = on;
}

void LoadingPanel::ShowLoading() {
    // An unblock still pending from the last hide would otherwise drop the blockers while the
    // panel covers again.
    cancelInvoke("LateUnblock");
    setBlockers(true);
    if (UIManager* ui = UIManager::instance.get()) {
        ui->BlockGameplay(DialogIDs::LoadingDummyDialog);
        loadingShown = true;
        ui->ForceHideBanner();
    }
    loadingShown = true;
    loadingWasShown = true;
    setActive(panel, true);
    if (engine::Animator* a = book.get()) {
        a->setBool("ShowLoading", true);
        a->setTrigger("TurnPageBack");
    }
}

void LoadingPanel::HideLoading() {
    // Copied and cleared first, so the flag lets only this one hide pass the download question.
    const bool fromCloudSave = loadingFromCloudSave;
    loadingFromCloudSave = false;
    // Returning here leaves isFirstHide_ set, so the stop on the continue button can still come
    // with the next hide.
    if (!fromCloudSave && AskDownloadDialog::AskInLevel()) return; // the dialog hides the panel when it closes
    if (isFirstHide_) {
        // Used up even when no interstitial is ready, so a later hide uncovers directly.
        isFirstHide_ = false;
        platform::Ads& ads = *platform::services().ads;
        if (ads.isLoaded(platform::AdFormat::Interstitial) && sessionsCount() > 1) {
            setActive(loadingObject, false);
            setActive(continueObject, true);
            setActive(loadingBlock, true);
            waitingForContinue_ = true;
            loadingWasShown = true;
            return;
        }
    }
    uncover();
}

void LoadingPanel::ContinueButtonClicked() {
    // Ignores a repeated tap, which would otherwise show a second interstitial and uncover twice.
    if (!waitingForContinue_) return;
    waitingForContinue_ = false;
    platform::services().ads->show(platform::AdFormat::Interstitial, [](const platform::AdResult&) {});
    setActive(loadingObject, true);
    setActive(continueObject, false);
    setActive(loadingBlock, false);
    uncover();
}

// With an animator the panel object stays active and the page turn does the uncovering; without
// one it is switched off here.
void LoadingPanel::uncover() {
    if (engine::Animator* a = book.get()) {
        a->setBool("ShowLoading", false);
        a->setTrigger("TurnPage");
    } else {
        setActive(panel, false);
    }
    loadingShown = false;
    invoke("LateUnblock", 1.16f);
    loadingWasShown = true;
}

void LoadingPanel::UILoaderState(bool state) { setActive(uiLoader, state); }

bool LoadingPanel::uiLoaderActive() const {
    engine::GameObject* l = uiLoader.get();
    return l && l->activeInHierarchy();
}

void LoadingPanel::LateUnblock() {
    // Undoes both blocks set by ShowLoading: the menu blockers and the gameplay entry under the
    // same dialog id.
    setBlockers(false);
    if (UIManager* ui = UIManager::instance.get()) ui->UnblockGameplay(DialogIDs::LoadingDummyDialog);
}

} // namespace game
