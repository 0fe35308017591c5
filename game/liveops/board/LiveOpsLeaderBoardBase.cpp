/*
 * Turns the backend's loaded table into rows on screen and tracks the event's timer for both
 * leaderboard views. ShowAllPlayers sorts the table, copies it without repeats into newList and
 * fills the rows; MarkMeInLeaderBoard then finds the local player in that list, scrolls to the row
 * and may start a climb. The derived views supply the scroll height, the climb and the finished
 * state through virtual hooks. They clear the column with ResetAllFields and UnMarkAllPlayers
 * before a fill, and pair holdHintsAndBack with releaseHintsAndBack.
 */
#include "game/liveops/board/LiveOpsLeaderBoardBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/hints/HintManager.h"
#include "game/liveops/LiveOpsStatics.h"
#include "game/liveops/FirebaseCustomController.h"
#include "game/liveops/LiveOpsController.h"
#include "game/liveops/board/LeaderboardEmptyField.h"
#include "game/liveops/board/PlayerFieldLeaderBoard.h"
#include "game/room/input/InputManager.h"
#include "game/ui/UIManager.h"
#include "platform/Services.h"

#include <algorithm>
#include <cstdio>

namespace game {

// Shows the two largest units that apply and drops the rest: 90061 gives "01d01h", 11100 gives
// "03h05m" and 59 gives "00m59s".
std::string LiveOpsLeaderBoardBase::FormatTimerDaysHourMinSec(int seconds) {
    // Negative times count as zero and give "00m00s".
    const int s = std::max(seconds, 0);
    char text[32];
    // The day count is not capped at two digits; the largest int gives "24855d03h", which still
    // fits the buffer.
    if (s >= 86400) std::snprintf(text, sizeof text, "%02dd%02dh", s / 86400, s / 3600 % 24);
    else if (s / 3600 > 0) std::snprintf(text, sizeof text, "%02dh%02dm", s / 3600, s / 60 % 60);
    else std::snprintf(text, sizeof text, "%02dm%02ds", s / 60, s % 60);
    return text;
}

// Points into the backend's own data, so the sort in ShowAllPlayers reorders the shared table
// itself.
std::vector<LeaderboardPerson>* LiveOpsLeaderBoardBase::loadedTable() {
    FirebaseCustomController* backend = FirebaseCustomController::instance.get();
    return backend ? &backend->liveEventTables.liveOpsLeaderboardData.listOfPeople : nullptr;
}

bool LiveOpsLeaderBoardBase::tableHoldsPlayer() {
    const std::vector<LeaderboardPerson>* table = loadedTable();
    return table && std::any_of(table->begin(), table->end(), [](const LeaderboardPerson& p) { return p.isLocalPerson; });
}

bool LiveOpsLeaderBoardBase::CheckIfPlayerIsInDatabse() {
    return platform::services().device->networkReachable() && tableHoldsPlayer();
}

// Subscribes once, and only if the timer event already exists; nothing here tries again later. The
// flag records it so that onDestroy removes only a listener that was added.
void LiveOpsLeaderBoardBase::awake() {
    if (!LiveOpsConstants::liveOpsTimerEvent) return;
    LiveOpsConstants::liveOpsTimerEvent->add(this, &LiveOpsLeaderBoardBase::LiveOpsTimerUpdate);
    timerListening_ = true;
}

void LiveOpsLeaderBoardBase::onDestroy() {
    if (timerListening_ && LiveOpsConstants::liveOpsTimerEvent) LiveOpsConstants::liveOpsTimerEvent->removeAll(this);
    timerListening_ = false;
    // Covers an object destroyed while it still holds the hints or the back button; after a normal
    // disable the flags are already clear and this does nothing.
    releaseHintsAndBack();
}

engine::GameObject* LiveOpsLeaderBoardBase::timerHolderObject() const {
    const engine::UiText* timer = timertext.get();
    return timer ? timer->gameObject()->parent() : nullptr;
}

// While time is left on an active event this only refreshes the text and shows its holder. The
// finished view is set up on a tick that is no longer active, or has a negative time, and reports
// the event as finished.
void LiveOpsLeaderBoardBase::LiveOpsTimerUpdate(int secondsLeft, bool active, bool finished) {
    if (secondsLeft > 0 && active) {
        if (engine::UiText* timer = timertext.get()) timer->text = FormatTimerDaysHourMinSec(secondsLeft);
        if (engine::GameObject* holder = timerHolderObject()) holder->setActive(true);
        return;
    }
    // An active event at exactly zero is left alone, even if finished is set; the switch waits for
    // a later tick.
    if (secondsLeft == 0 && active) return;
    if (finished) SetupFinishedLeaderboard();
}

// Spacers sit at the even children and rows at the odd ones, so row 0 is child 1 and row 3 is
// child 7. Callers must handle null, since the table can be longer than the column.
PlayerFieldLeaderBoard* LiveOpsLeaderBoardBase::rowAt(std::size_t i) const {
    const engine::RectTransform* column = playersHolderWorld.get();
    engine::GameObject* child = column ? column->gameObject()->child(2 * i + 1) : nullptr;
    return child ? child->getComponent<PlayerFieldLeaderBoard>() : nullptr;
}

LeaderboardEmptyField* LiveOpsLeaderBoardBase::spacerAt(std::size_t k) const {
    const engine::RectTransform* column = playersHolderWorld.get();
    engine::GameObject* child = column ? column->gameObject()->child(k) : nullptr;
    return child ? child->getComponent<LeaderboardEmptyField>() : nullptr;
}

// Hides every row first, so that a shorter table does not leave rows of the previous one on
// screen. Spacers are collapsed through their own method instead of being deactivated here.
void LiveOpsLeaderBoardBase::ResetAllFields() {
    meTransform = {};
    const engine::RectTransform* column = playersHolderWorld.get();
    if (!column) return;
    for (std::size_t k = 0; k < column->gameObject()->childCount(); ++k) {
        engine::GameObject* child = column->gameObject()->child(k);
        if (child->getComponent<PlayerFieldLeaderBoard>()) child->setActive(false);
        else if (auto* spacer = child->getComponent<LeaderboardEmptyField>()) spacer->DisableEmpty();
    }
}

void LiveOpsLeaderBoardBase::UnMarkAllPlayers() {
    const engine::RectTransform* column = playersHolderWorld.get();
    if (!column) return;
    for (std::size_t k = 0; k < column->gameObject()->childCount(); ++k) {
        engine::GameObject* child = column->gameObject()->child(k);
        if (auto* row = child->getComponent<PlayerFieldLeaderBoard>()) row->MarkField(false, false);
        else if (auto* spacer = child->getComponent<LeaderboardEmptyField>()) spacer->DisableEmpty();
    }
}

// Can be called again at any time to refill, but it does not hide rows beyond the new end;
// ResetAllFields has to run first for that.
void LiveOpsLeaderBoardBase::ShowAllPlayers() {
    newList.clear();
    if (std::vector<LeaderboardPerson>* table = loadedTable()) {
        // Equal scores keep their loaded order, except that the local player goes ahead of the
        // others: with 50, 50 (local) and 70 the result is 70, local 50, other 50.
        std::stable_sort(table->begin(), table->end(), [](const LeaderboardPerson& a, const LeaderboardPerson& b) {
            if (a.statValue != b.statValue) return a.statValue > b.statValue;
            return a.isLocalPerson && !b.isLocalPerson;
        });
        // As the table is sorted by now, a repeated id keeps its best-placed entry and loses the
        // later ones. Each entry is checked against the whole list so far, so the cost grows with
        // the square of the table's length.
        for (const LeaderboardPerson& p : *table)
            if (std::none_of(newList.begin(), newList.end(), [&](const LeaderboardPerson& q) { return q.playfabID == p.playfabID; }))
                newList.push_back(p);
    }
    const std::size_t n = newList.size();
    bool climbAbove = false; // the climbing player's row lies above this one
    for (std::size_t i = 0; i < n; ++i) {
        const LeaderboardPerson& person = newList[i];
        PlayerFieldLeaderBoard* row = rowAt(i);
        if (!row) continue;
        row->SetPlayerNameText(person.displayName);
        // Ranks are passed counting from zero. While the player's row is hidden for a climb, the
        // rows below it move up one: with the player at index 2, the row at index 3 gets 2 until
        // the climb ends.
        row->SetRankText(climbAbove ? static_cast<int>(i) - 1 : static_cast<int>(i));
        row->SetPlayerBalansText(std::to_string(person.statValue));
        row->gameObject()->setActive(true);
        row->SetPlayerIcon(person.avatarLocation, person.playfabID, person.isBot, person.isLocalPerson, i + 1 == n,
                           person.displayName);
        // Must come before the climb check below. firstOpen returns a reference, so this clears
        // the view's own flag and also keeps MarkMeInLeaderBoard from starting a climb.
        if (i + 1 == n && person.isLocalPerson) firstOpen() = false; // the last place gets no climb
        if (person.isLocalPerson && firstOpen() && setUpClimb(i, person)) climbAbove = true;
    }
    MarkMeInLeaderBoard();
    afterFill();
}

// Relies on newList from the last fill. Without a local player in it, nothing is marked and the
// column keeps its scroll position.
void LiveOpsLeaderBoardBase::MarkMeInLeaderBoard() {
    const std::size_t n = newList.size();
    auto me = std::find_if(newList.begin(), newList.end(), [](const LeaderboardPerson& p) { return p.isLocalPerson; });
    if (me == newList.end()) return;
    const auto i = static_cast<std::size_t>(me - newList.begin());
    PlayerFieldLeaderBoard* row = rowAt(i);
    if (row) {
        row->MarkField(true, LiveOpsConstants::showLiveOpsFinishedDialog);
        // Kept for the dialog, which hides this row when a climb starts and shows it again at the
        // end; it therefore has to be set before startClimb.
        meTransform = row->gameObject()->getComponent<engine::RectTransform>();
    }
    if (engine::RectTransform* column = playersHolderWorld.get()) column->anchoredPosition = {0, scrollY(i, n)};
    if (firstOpen()) startClimb(i, n);
}

// Does nothing unless the event has finished. The place is read from newList, the order the player
// saw, and not from the backend's table.
void LiveOpsLeaderBoardBase::handOverPlace() {
    LiveOpsController* controller = LiveOpsController::instance.get();
    if (!controller || !LiveOpsConstants::showLiveOpsFinishedDialog) return;
    auto me = std::find_if(newList.begin(), newList.end(), [](const LeaderboardPerson& p) { return p.isLocalPerson; });
    // Places count from one here, so index 0 is handed over as 1. A player missing from the list
    // hands over no place, yet the reward dialog still opens.
    if (me != newList.end()) controller->SetUpRewardIndexAndReward(static_cast<int>(me - newList.begin()) + 1);
    UIManager::Show(DialogIDs::LiveOpsRewardDialog);
}

// The two flags make a repeated call harmless: there is one hint block and one back listener at
// most. Each is taken only if its manager exists, and a later call can still take one that was
// missed.
void LiveOpsLeaderBoardBase::holdHintsAndBack() {
    if (HintManager* hints = HintManager::instance.get(); hints && !hintHeld_) {
        hints->StopAndHoldHint(HintManager::HintBlockReason::DialogOpen);
        hintHeld_ = true;
    }
    if (InputManager* input = InputManager::instance.get(); input && !backListening_) {
        input->systemBackButton.add(this, &LiveOpsLeaderBoardBase::onBackPressed);
        backListening_ = true;
    }
}

// Gives back only what was taken, so it does not lift a dialog-open block this board never set.
// The flags are cleared even when a manager is already gone.
void LiveOpsLeaderBoardBase::releaseHintsAndBack() {
    if (hintHeld_)
        if (HintManager* hints = HintManager::instance.get()) hints->RemoveBlockReason(HintManager::HintBlockReason::DialogOpen);
    hintHeld_ = false;
    if (backListening_)
        if (InputManager* input = InputManager::instance.get()) input->systemBackButton.removeAll(this);
    backListening_ = false;
}

} // namespace game
