/*
 * Drives the row copy's climb frame by frame. SetField must come before Animate: it fixes the end
 * height, distance and speed and puts the row at its start. Then update moves the row until it
 * reaches the end height, where finish writes the end values. The picture arrives separately
 * through a shared event, matched by the id given to SetPlayerIcon.
 */
#include "game/liveops/board/DummyPlayerLeaderBoard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "engine/util/Utf.h"
#include "game/liveops/LiveOpsStatics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

void DummyPlayerLeaderBoard::start() {
    if (!LiveOpsConstants::liveOpsAvatarTextureReady) return;
    LiveOpsConstants::liveOpsAvatarTextureReady->add(this, &DummyPlayerLeaderBoard::IconLoadedEventListener);
    listening_ = true;
}

void DummyPlayerLeaderBoard::onDestroy() {
    if (listening_ && LiveOpsConstants::liveOpsAvatarTextureReady) LiveOpsConstants::liveOpsAvatarTextureReady->removeAll(this);
    listening_ = false;
}

void DummyPlayerLeaderBoard::SetPlayerIcon(const std::string& arg, const std::string& id) {
    avatarUrl = arg.empty() ? "localAvatar" : arg;
    playfabID = id;
}

void DummyPlayerLeaderBoard::IconLoadedEventListener(std::string id, std::shared_ptr<const engine::Texture> texture) {
    // Ids are compared without regard to case, and after the first match later broadcasts are
    // ignored.
    if (dummy_icon_set || !engine::equalsIgnoreCase(id, playfabID)) return;
    if (engine::RawImage* image = playerAvatar.get()) image->picture = std::move(texture);
    dummy_icon_set = true;
}

void DummyPlayerLeaderBoard::SetField(int leaderboardCount, int startLeaderboardIndex, int endLeaderboardIndex, int startPoints,
                                      int endPoints) {
    totalItemsInLeaderboard = leaderboardCount;
    SetPlayerNameText(PlayerName());
    SetTextColors(meColor);
    SetRankText(startLeaderboardIndex);
    points_ = startPoints;
    ShowText(balansText.get(), std::to_string(startPoints));

    startLeaderboardIndexValue = startLeaderboardIndex;
    endLeaderboardIndexValue = endLeaderboardIndex;
    startPointsValue = startPoints;
    endPointsValue = endPoints;
    int rows = startLeaderboardIndex - endLeaderboardIndex;
    // From place 10 to place 2 is 8 rows, cut to 3: the climb starts at row 5, 480 units below the
    // end height of -408, and runs at 900 units a second. The rank label, set above from the uncut
    // value, keeps the real start place until finish.
    if (rows > kMaxClimbRows) {
        startLeaderboardIndexValue = endLeaderboardIndex + kMaxClimbRows;
        rows = kMaxClimbRows;
    }
    // A drop in place would give a negative count; 0 rows puts the copy straight at its end
    // height.
    rows = std::max(rows, 0);

    randomBottomLimit = 1;
    randomTopLimit = 6;
    const int gain = endPoints - startPoints;
    if (gain < 10) randomTopLimit = 2;
    else if (gain < 50) randomTopLimit = 4;

    distanceTotal = static_cast<float>(rows) * kRowHeight;
    verticalSpeed = static_cast<float>(rows) * 300;
    distanceTraveled = 0;
    endVerticalPosition = -kRowHeight * static_cast<float>(endLeaderboardIndex) + kFirstRowY;
    if (auto* rect = gameObject()->getComponent<engine::RectTransform>())
        rect->anchoredPosition = {rect->anchoredPosition.x, endVerticalPosition - distanceTotal};
}

void DummyPlayerLeaderBoard::setScale(float scale) {
    gameObject()->transform().setLocalScale({scale, scale, 1});
    if (engine::UiText* t = balansText.get()) t->gameObject()->transform().setLocalScale({scale, scale, 1});
}

void DummyPlayerLeaderBoard::finish() {
    // Cleared before the event below is raised, so a listener that calls Animate is not overruled.
    animate = false;
    SetRankText(endLeaderboardIndexValue);
    points_ = endPointsValue;
    ShowText(balansText.get(), std::to_string(points_) + " pts");
    setScale(1);
    if (auto* rect = gameObject()->getComponent<engine::RectTransform>())
        rect->anchoredPosition = {rect->anchoredPosition.x, endVerticalPosition};
    finishedAnimation.raise();
}

void DummyPlayerLeaderBoard::update() {
    if (!animate) return;
    auto* rect = gameObject()->getComponent<engine::RectTransform>();
    // A copy already at its place (nothing to climb) ends at once.
    if (!rect || distanceTotal <= 0) return finish();
    // Capped at the end value, so the count may arrive early and wait there; if the climb ends
    // first, finish jumps to it.
    points_ = std::min(endPointsValue, points_ + random.range(randomBottomLimit, randomTopLimit));
    ShowText(balansText.get(), std::to_string(points_) + " pts");
    const float step = verticalSpeed * engine::Time::deltaTime();
    distanceTraveled += step;
    // The sine covers half a turn over the whole distance: the scale is 1 at the start, 1.3
    // halfway and 1 again at the end.
    setScale(1 + 0.3f * std::abs(std::sin(distanceTraveled * std::numbers::pi_v<float> / distanceTotal)));
    const float height = rect->anchoredPosition.y + step;
    if (height >= endVerticalPosition) return finish();
    rect->anchoredPosition = {rect->anchoredPosition.x, height};
}

} // namespace game
