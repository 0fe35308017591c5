/*
 * Shows the leaderboard inside the level-done dialog, filling it at once or polling until the
 * table holds the local player. A loader covers the wait and goes away in afterFill, which the
 * base class calls at the end of each fill.
 */
#include "game/liveops/board/LiveOpsLeaderBoardLevelDone.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"
#include "game/liveops/LiveOpsStatics.h"
#include "game/ui/UIManager.h"


namespace game {

void LiveOpsLeaderBoardLevelDone::onEnable() {
    if (engine::GameObject* l = loader.get()) l->setActive(true);
    // Keeps the base class from starting a climb in this view.
    newEventFirstOpen = false;
    holdHintsAndBack();
    ResetAllFields();
    UnMarkAllPlayers();
    if (tableHoldsPlayer()) ShowAllPlayers();
    else startRoutine(DatabaseNotAvailableTryAgain(), kRetryRoutine);
    if (LiveOpsConstants::showLiveOpsFinishedDialog) SetupFinishedLeaderboard();
}

void LiveOpsLeaderBoardLevelDone::onDisable() {
    // Ends the polling, which would otherwise have no exit while the player stays missing from the
    // table.
    stopRoutine(kRetryRoutine);
    ActivateTimerHolder(true);
    // The finished view hid the timer; the next event's shows it again.
    if (engine::UiText* timer = timertext.get()) timer->gameObject()->setActive(true);
    releaseHintsAndBack();
}

// Checks the table alone, not the network.
engine::Routine LiveOpsLeaderBoardLevelDone::DatabaseNotAvailableTryAgain() {
    co_await engine::WaitSeconds{0.1f};
    while (!tableHoldsPlayer()) co_await engine::WaitSeconds{0.2f};
    ShowAllPlayers();
}

void LiveOpsLeaderBoardLevelDone::ActivateTimerHolder(bool shown) {
    if (engine::GameObject* holder = timerHolder.get()) holder->setActive(shown);
}

void LiveOpsLeaderBoardLevelDone::SetupFinishedLeaderboard() {
    ActivateTimerHolder(false);
    // The text is hidden as well as its holder, so onDisable has to bring back both.
    if (engine::UiText* timer = timertext.get()) timer->gameObject()->setActive(false);
    ResetAllFields();
    UnMarkAllPlayers();
    ShowAllPlayers();
}

// The last five places share one height. With ten rows, index 2 gives 2 * 160 + 8 = 328 and
// indexes 5 to 9 give 808. The subtraction is done in float, so fewer than five rows give a
// negative count instead of wrapping round.
float LiveOpsLeaderBoardLevelDone::scrollY(std::size_t i, std::size_t n) const {
    const float r = i + kRowsInView > n ? static_cast<float>(n) - kRowsInView : static_cast<float>(i);
    return fieldSize * r + kTopOffset;
}

void LiveOpsLeaderBoardLevelDone::afterFill() {
    if (engine::GameObject* l = loader.get()) l->setActive(false);
}

void LiveOpsLeaderBoardLevelDone::CloseButton() {
    UIManager::Close(DialogIDs::LiveOpsLeaderboardDialog);
    handOverPlace();
}

void LiveOpsLeaderBoardLevelDone::onBackPressed() {
    // Only a finished event's close does anything here; any other press is left to the level-done dialog.
    if (!gameObject()->activeInHierarchy() || !LiveOpsConstants::showLiveOpsFinishedDialog) return;
    // Claimed last, so a press turned down above is not used up.
    if (!UIManager::TakeBackPress()) return;
    CloseButton();
}

} // namespace game
