/*
 * Runs the leaderboard dialog from opening to close, including the climb of the player's row on a
 * new table's first view. Enabling it clears the column and fills it, or goes to the finished
 * view; the base class then calls back into setUpClimb, scrollY and startClimb. ClimbRoutine waits
 * for the layout and raises animate, update starts the movement, and DummyFinishedAnimation puts
 * the real row back. The first-view flag lives in the shared live-ops statics, so it outlasts the
 * dialog object and has to be cleared by disabling or finishing.
 */
#include "game/liveops/board/LiveOpsLeaderBoardDialog.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/analytics/EventLoggingController.h"
#include "game/liveops/LiveOpsStatics.h"
#include "game/liveops/FirebaseCustomController.h"
#include "game/liveops/LiveOpsController.h"
#include "game/liveops/board/BubbleRewardInfo.h"
#include "game/liveops/board/DummyPlayerLeaderBoard.h"
#include "game/liveops/board/LeaderboardEmptyField.h"
#include "game/liveops/board/PlayerFieldLeaderBoard.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

constexpr const char* kTag = "LiveOpsController";

void show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

} // namespace

DummyPlayerLeaderBoard* LiveOpsLeaderBoardDialog::dummy() const {
    engine::GameObject* o = dummyPlayer.get();
    return o ? o->getComponent<DummyPlayerLeaderBoard>() : nullptr;
}

void LiveOpsLeaderBoardDialog::onEnable() {
    holdHintsAndBack();
    // The column is cleared before any fill, because ResetAllFields also hides the copy's layer
    // and drops the gap handles that a climb sets up.
    ResetAllFields();
    UnMarkAllPlayers();
    if (!LiveOpsConstants::showLiveOpsFinishedDialog) {
        if (CheckIfPlayerIsInDatabse()) ShowAllPlayers();
        else UIManager::Close(DialogIDs::LiveOpsLeaderboardDialog);
    }
    // Has to come before the finished setup, which turns the button on again.
    show(collectRewardButton, false);
    if (LiveOpsConstants::showLiveOpsFinishedDialog) SetupFinishedLeaderboard();
    if (EventLoggingController* analytics = EventLoggingController::instance.get()) {
        const FirebaseCustomController* backend = FirebaseCustomController::instance.get();
        analytics->LogLiveEventLeaderboard(backend ? backend->liveEventTables.eventName : std::string());
    }
    allowClose = false;
    // The close above may have left the dialog inactive, so the wait starts only on an active one.
    // Until it ends, both CloseButton and the back button are ignored.
    if (gameObject()->activeInHierarchy()) startRoutine(AllowCloseAfterASecond());
    if (LiveOpsController* controller = LiveOpsController::instance.get()) controller->DisableLoader();
}

void LiveOpsLeaderBoardDialog::onDisable() {
    show(bubbleInfo, false);
    // A first view counts as used once the dialog is hidden, even if its climb was cut short; the
    // next opening shows the table at rest.
    newEventFirstOpen = false;
    animate = false;
    releaseHintsAndBack();
}

engine::Routine LiveOpsLeaderBoardDialog::AllowCloseAfterASecond() {
    co_await engine::WaitRealSeconds{1};
    allowClose = true;
}

void LiveOpsLeaderBoardDialog::ResetAllFields() {
    emptyStart = {};
    emptyFinish = {};
    if (engine::RectTransform* layer = dummyList.get()) layer->gameObject()->setActive(false);
    LiveOpsLeaderBoardBase::ResetAllFields();
}

// Called in the middle of the fill, with newList already complete. Returning true makes
// ShowAllPlayers number the rows below one place less. The index is not the last one here, since
// the fill clears the first-view flag for a player in last place.
bool LiveOpsLeaderBoardDialog::setUpClimb(std::size_t i, const LeaderboardPerson& me) {
    DummyPlayerLeaderBoard* copy = dummy();
    if (!copy) {
        engine::Log::error(kTag, "LiveOps: the leaderboard has no climbing copy of the player's row; no climb");
        return false;
    }
    if (engine::RectTransform* layer = dummyList.get()) layer->gameObject()->setActive(true);
    copy->SetPlayerIcon(me.avatarLocation, me.playfabID);
    const int n = static_cast<int>(newList.size());
    copy->SetField(n, n - 1, static_cast<int>(i), 0, me.statValue);
    return true;
}

// Puts the player's row at the top of the view until the table's end gets close, then holds one
// height. With ten rows, index 2 gives 320 and index 6 gives 960, while 7, 8 and 9 all give 6 *
// 160 + 67 = 1027.
float LiveOpsLeaderBoardDialog::scrollY(std::size_t i, std::size_t n) const {
    if (n < i + kRowsInView) return (static_cast<float>(n) - kRowsInView) * kRowPair + kLastRowsY;
    return static_cast<float>(i) * kRowPair;
}

// The real row is hidden while the copy travels. With ten rows and the player at index 3, the
// starting gap is child 20, after the last row, and the finishing gap is child 6, right before the
// player's row at child 7.
void LiveOpsLeaderBoardDialog::startClimb(std::size_t i, std::size_t n) {
    if (engine::RectTransform* row = meTransform.get()) row->gameObject()->setActive(false);
    emptyStart = spacerAt(2 * n);
    emptyFinish = spacerAt(2 * i);
    if (LeaderboardEmptyField* gap = emptyStart.get()) gap->SetFullSize();
    // Stopping by name first keeps two climbs from running at once when the table is filled again.
    stopRoutine(kClimbRoutine);
    startRoutine(ClimbRoutine(), kClimbRoutine);
}

// Raises animate about 1.8 seconds after the start. Objects are looked up after the first waits,
// so the pointers are not held across a pause before they are used.
engine::Routine LiveOpsLeaderBoardDialog::ClimbRoutine() {
    co_await engine::WaitSeconds{0.2f};
    // The fill has just changed rows and spacers, so the layout is brought up to date before the
    // column's rectangle is copied.
    engine::Canvas::forceUpdateCanvases();
    co_await engine::EndOfFrame{};
    const engine::RectTransform* column = playersHolderWorld.get();
    engine::GameObject* copy = dummyPlayer.get();
    engine::GameObject* layerObject = copy ? copy->parent() : nullptr;
    engine::RectTransform* layer = layerObject ? layerObject->getComponent<engine::RectTransform>() : nullptr;
    // Gives the copy's layer the column's anchors, position and size, so that the copy moves in
    // the same frame as the rows.
    if (column && layer) CopyRectTransformSize(*column, *layer);
    if (copy) copy->setActive(true);
    co_await engine::WaitSeconds{0.1f};
    co_await engine::WaitSeconds{1.5f};
    animate = true;
}

void LiveOpsLeaderBoardDialog::update() {
    if (!newEventFirstOpen || !animate) return;
    // Cleared at once so that one raise starts one climb. Disabling the dialog clears both flags,
    // which cancels a climb that is still waiting.
    animate = false;
    DummyPlayerLeaderBoard* copy = dummy();
    if (!copy) return;
    // Subscribed before Animate, so that an end reported straight away is not missed. The two gaps
    // then change together: the one at the bottom closes while the one at the player's place
    // opens.
    copy->finishedAnimation.add(this, &LiveOpsLeaderBoardDialog::DummyFinishedAnimation);
    copy->Animate();
    if (LeaderboardEmptyField* gap = emptyStart.get()) gap->ShrinkEmpty();
    if (LeaderboardEmptyField* gap = emptyFinish.get()) gap->ExpandEmpty();
}

// Runs when the copy arrives, and also from SetupFinishedLeaderboard to cut a climb short. The gap
// closes and the real row appears in the same step, so the row takes over the gap's place.
void LiveOpsLeaderBoardDialog::DummyFinishedAnimation() {
    if (LeaderboardEmptyField* gap = emptyFinish.get()) gap->DisableEmpty();
    if (engine::RectTransform* row = meTransform.get()) row->gameObject()->setActive(true);
    if (gameObject()->activeInHierarchy()) startRoutine(StopScroll());
    // Numbers the rows from zero in child order, which undoes the lowered ranks below the player.
    // Hidden rows are counted too, so each rank matches the row's index.
    int rank = 0;
    if (const engine::RectTransform* column = playersHolderWorld.get())
        for (std::size_t k = 0; k < column->gameObject()->childCount(); ++k)
            if (auto* row = column->gameObject()->child(k)->getComponent<PlayerFieldLeaderBoard>()) row->SetRankText(rank++);
    if (DummyPlayerLeaderBoard* copy = dummy()) {
        // Without this, the next climb would add a second listener and the end would be handled
        // twice.
        copy->finishedAnimation.removeAll(this);
        copy->animate = false;
    }
    show(dummyPlayer, false);
    if (engine::RectTransform* layer = dummyList.get()) layer->gameObject()->setActive(false);
}

// Looks for the scroll view two levels above the column and ends any movement left over there,
// once the next fixed step and frame are done.
engine::Routine LiveOpsLeaderBoardDialog::StopScroll() {
    co_await engine::NextFixedStep{};
    co_await engine::EndOfFrame{};
    const engine::RectTransform* column = playersHolderWorld.get();
    engine::GameObject* viewport = column ? column->gameObject()->parent() : nullptr;
    engine::GameObject* view = viewport ? viewport->parent() : nullptr;
    if (auto* scroll = view ? view->getComponent<engine::ScrollRect>() : nullptr) {
        scroll->stopMovement();
        scroll->velocity = {};
    }
}

void LiveOpsLeaderBoardDialog::SetupFinishedLeaderboard() {
    // Both flags are cleared before the refill below, as ShowAllPlayers would otherwise set up a
    // new climb.
    newEventFirstOpen = false;
    animate = false;
    stopRoutine(kClimbRoutine);
    // An active copy means a climb is on show, so it is brought to its end state first. The gap
    // handles are used here because ResetAllFields empties them further down.
    if (engine::GameObject* copy = dummyPlayer.get(); copy && copy->activeSelf()) {
        DummyFinishedAnimation();
        if (LeaderboardEmptyField* gap = emptyStart.get()) gap->DisableEmpty();
        if (LeaderboardEmptyField* gap = emptyFinish.get()) gap->DisableEmpty();
    }
    show(collectRewardButton, true);
    if (engine::GameObject* holder = timerHolderObject()) holder->setActive(false);
    ResetAllFields();
    UnMarkAllPlayers();
    ShowAllPlayers();
}

void LiveOpsLeaderBoardDialog::CloseButton() {
    if (!allowClose) return;
    // The leaderboard closes before the reward dialog opens. The hand-over still finds the place,
    // because disabling does not clear newList.
    UIManager::Close(DialogIDs::LiveOpsLeaderboardDialog);
    handOverPlace();
}

void LiveOpsLeaderBoardDialog::onBackPressed() {
    if (!allowClose || !gameObject()->activeInHierarchy()) return;
    // Claims the press only after the checks above, so a press this dialog ignores stays available
    // to others.
    if (!UIManager::TakeBackPress()) return;
    CloseButton();
}

void LiveOpsLeaderBoardDialog::ShowRewardInfo(int currentRank, engine::Vec2 bubblePosition) {
    engine::GameObject* bubble = bubbleInfo.get();
    if (!bubble) return;
    if (auto* rect = bubble->getComponent<engine::RectTransform>()) {
        const engine::Vec2 now = rect->canvasRect().center();
        // Moves the bubble by the difference between the wanted and the current centre, since
        // anchoredPosition is relative to the anchors. With the centre at (100, 50), a target of
        // (140, 90) and an anchored position of (10, 0), the result is (50, 40).
        rect->anchoredPosition = rect->anchoredPosition + (bubblePosition - now);
    }
    LiveOpsController* controller = LiveOpsController::instance.get();
    if (auto* info = bubble->getComponent<BubbleRewardInfo>(); info && controller)
        info->SetUpRewards(*controller->GetRewardFromEvent(currentRank + 1), currentRank);
    bubble->setActive(true);
}

void LiveOpsLeaderBoardDialog::CopyRectTransformSize(const engine::RectTransform& from, engine::RectTransform& to) {
    to.anchorMin = from.anchorMin;
    to.anchorMax = from.anchorMax;
    to.anchoredPosition = from.anchoredPosition;
    to.sizeDelta = from.sizeDelta;
}

} // namespace game
