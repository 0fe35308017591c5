/*
 * Turns balances, tutorial state and mini-game progress into on/off states of the help dialog's
 * objects. Enabling picks the sections, refreshes the buttons and subscribes to inventory changes,
 * so a changed balance runs the same refresh while the dialog is up; disabling undoes the
 * subscription. The refresh derives one state each for hint and skip, and the two setters map
 * these to button indices. Mini-game open and close calls switch the sections, with two flags
 * carrying a skip over to the next disable. Managers are looked up at each use and may be absent.
 */
#include "game/ui/HelpDialog.h"

#include "game/analytics/EventLoggingController.h"
#include "game/economy/EconomyManager.h"
#include "game/hints/HintManager.h"
#include "game/hints/QuenbyHelpController.h"
#include "game/Constants.h"
#include "game/level/minigame/MinigameController.h"
#include "game/level/minigame/MinigameObject.h"
#include "game/room/zoom/ZoomZoneController.h"
#include "game/story/StorySystemController.h"
#include "game/ui/UIManager.h"

#include <stdexcept>

namespace game {

namespace {

void setActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->setActive(active);
}

void setAll(const std::vector<engine::Handle<engine::GameObject>>& objects, bool active) {
    for (const auto& o : objects) setActive(o, active);
}

// With no economy manager the balance counts as 0, so the dialog falls back to its "none left"
// buttons.
int balance(EconomyManager::ItemType type) {
    EconomyManager* economy = EconomyManager::instance.get();
    return economy ? economy->GetBalance(type) : 0;
}

bool quenbyHelps() {
    QuenbyHelpController* quenby = QuenbyHelpController::instance.get();
    return quenby && quenby->IsHelpAvailable();
}

} // namespace

void HelpDialog::awake() {
    instance = this;
    gameObject()->setActive(false);
}

// An index past the end of the list is ignored, so a shorter button list does not fail.
void HelpDialog::show(std::size_t index, bool on) {
    if (index < helpButtons.size()) setActive(helpButtons[index], on);
}

void HelpDialog::showSections(bool room) {
    // Both halves are set in one pass: with room false, section 0 gives true == false and goes
    // off, while section 2 gives false == false and comes on.
    for (std::size_t i = 0; i < helpSections.size(); ++i) setActive(helpSections[i], (i < 2) == room);
}

void HelpDialog::onEnable() {
    setActive(helpButton, false);
    sectionsForOpenMiniGame();
    RefreshHelpDialog();
    if (EconomyManager* economy = EconomyManager::instance.get()) {
        economy->refreshInventory.add(this, &HelpDialog::RefreshHelpDialog);
        // Remembers that the listener was really added, so that disabling removes it only in that
        // case.
        listening_ = true;
    }
    if (StorySystemController* story = StorySystemController::instance.get()) story->ShowHeaderFromHelpDialog(true);
}

void HelpDialog::onDisable() {
    setActive(helpButton, true);
    if (listening_) {
        if (EconomyManager* economy = EconomyManager::instance.get()) economy->refreshInventory.removeAll(this);
        listening_ = false;
    }
    // Finishes a skip that MiniGameClosed put off; the flag is cleared first so that the next
    // close leaves the sections alone.
    if (disableSkipMiniLater) {
        disableSkipMiniLater = false;
        showSections(true);
    }
    if (StorySystemController* story = StorySystemController::instance.get()) story->ShowHeaderFromHelpDialog(false);
}

bool HelpDialog::miniGameSkippable() {
    const HintManager* hints = HintManager::instance.get();
    // Without a hint manager the skip stays on offer.
    return !hints || hints->MiniGameSkippable();
}

void HelpDialog::refreshMiniGameSkip() {
    const bool skipsLeft = balance(EconomyManager::ItemType::Skips) > 0;
    const bool skippable = miniGameSkippable();
    // At most one of the pair shows: with 2 skips it is button 5, with 0 it is button 6, and
    // neither when the mini-game can't be skipped.
    show(5, skippable && skipsLeft);
    show(6, skippable && !skipsLeft);
}

void HelpDialog::sectionsForOpenMiniGame() {
    // A mini-game in the open close-up gets its own sections (its text hint
    // and skip) while the level still waits for it; one whose task is
    // already complete gets the room's hint and skip instead.
    const ZoomZoneController* zones = ZoomZoneController::instance.get();
    const MinigameController* minigames = MinigameController::instance.get();
    const bool inCloseUp = zones && zones->isSomethingOpened() && zones->CurrentZoneMinigame() && minigames &&
                           minigames->currentMinigame.get() == zones->CurrentZoneMinigame();
    // Section 3 may still be on from an earlier MiniGameShown, so that case is re-evaluated even
    // outside a close-up. If neither condition holds, the sections stay as they are.
    const bool miniGameShown = helpSections.size() > 3 && helpSections[3].get() && helpSections[3]->activeSelf();
    if (inCloseUp || miniGameShown) showSections(!miniGameSkippable());
}

void HelpDialog::RefreshHelpDialog() {
    refreshMiniGameSkip();
    MinigameController* minigames = MinigameController::instance.get();
    HintManager* hints = HintManager::instance.get();
    ButtonState hint = ButtonState::Active;
    // Tested before the balance, so a player with 0 hints sees the disabled button here, not the
    // "none left" one.
    if (minigames && minigames->IsMiniGameActive() && minigames->IsInScene() && hints && hints->IsMiniGameNext()) {
        hint = ButtonState::Disabled;
    } else if (balance(EconomyManager::ItemType::Hints) < 1) {
        hint = ButtonState::Missing;
    }
    SetHintButton(hint);
    SetSkipButton(balance(EconomyManager::ItemType::Skips) < 1 ? ButtonState::Missing : ButtonState::Active);
}

void HelpDialog::SetHintButton(ButtonState state) {
    // A cast can put other values into the enum; checking first means a throw leaves the icons and
    // buttons untouched.
    if (state != ButtonState::Active && state != ButtonState::Missing && state != ButtonState::Disabled)
        throw std::out_of_range("HelpDialog::SetHintButton: unknown state");
    setActive(normalHintIco, true);
    setActive(quenbyHintIco, false);
    const bool quenby = quenbyHelps();
    // The tutorial wins over the helper for the look: the free label shows in both cases, but the
    // icon changes only outside the tutorial.
    if (Constants::tutorialActive) {
        setAll(hintsFreeBalance, true);
        setAll(hintsBalance, false);
    } else if (quenby) {
        setAll(hintsFreeBalance, true);
        setAll(hintsBalance, false);
        setActive(normalHintIco, false);
        setActive(quenbyHintIco, true);
    } else {
        setAll(hintsFreeBalance, false);
        setAll(hintsBalance, true);
    }
    // Available help makes up for an empty balance: with 0 hints, Missing becomes Active and
    // buttons 0 and 8 show, not 2 and 9. Disabled is not lifted.
    if (state == ButtonState::Missing && quenby) state = ButtonState::Active;
    show(0, state == ButtonState::Active);
    show(8, state == ButtonState::Active);
    show(1, state == ButtonState::Disabled);
    show(2, state == ButtonState::Missing);
    show(9, state == ButtonState::Missing);
}

void HelpDialog::SetSkipButton(ButtonState state) {
    if (state != ButtonState::Active && state != ButtonState::Missing && state != ButtonState::Disabled)
        throw std::out_of_range("HelpDialog::SetSkipButton: unknown state");
    if (Constants::tutorialActive) {
        show(3, false);
        show(4, false);
        show(7, true);
        return;
    }
    show(7, false);
    // Disabled matches neither line, so it leaves both skip buttons off.
    show(3, state == ButtonState::Active);
    show(4, state == ButtonState::Missing);
}

void HelpDialog::MiniGameShown() {
    showSections(false);
    refreshMiniGameSkip();
}

void HelpDialog::MiniGameClosed() {
    // After a skip the mini-game's sections stay up until the dialog is disabled; the request is
    // used up here, so a later ordinary close switches at once.
    if (skipMiniCalled) {
        skipMiniCalled = false;
        disableSkipMiniLater = true;
        return;
    }
    if (!helpSections.empty() && helpSections[0].get()) showSections(true);
}

void HelpDialog::ShowMinigameHint() {
    MinigameController* minigames = MinigameController::instance.get();
    MinigameObject* current = minigames ? minigames->currentMinigame.get() : nullptr;
    if (current && current->canShowMinigameHint && UIManager::instance.get()) {
        UIManager::Show(DialogIDs::MinigameHintDialog);
        minigames->TryLogProgress(current, "hinted");
        return;
    }
    // Reached when no mini-game is current, it has no hint to show or there is no UI manager; the
    // request then goes to the ordinary hint path.
    if (HintManager* hints = HintManager::instance.get()) {
        hints->HintButtonClicked();
        hints->HelpButtonClicked();
    }
}

void HelpDialog::OpenEvidenceFromGameplay() {
    Constants::evidenceDialogFromHeader = true;
    if (EventLoggingController* log = EventLoggingController::instance.get())
        log->LogEvent("evidence_btn_cl", {{"location", std::string("help")}});
}

void HelpDialog::CloseButtonClicked() {
    if (StorySystemController* story = StorySystemController::instance.get()) story->ShowHeaderFromHelpDialog(false);
}

void HelpDialog::RegularSkipButtonClicked() { CloseButtonClicked(); }

} // namespace game
