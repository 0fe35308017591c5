#pragma once
// The climbing copy of the player's row on a new table's first view: it
// starts at most three rows below the player's place, rises to it at a
// speed that makes every climb take 160/300 s, counts its points up by a
// random step a frame (1 below 10 points to go, 1..3 below 50, else 1..5)
// and swells and shrinks as it moves. The last frame shows the end place
// and points exactly and raises `finishedAnimation`. Its picture is the
// first one broadcast for its player id.

#include "game/liveops/board/LeaderboardRowView.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Texture.h"
#include "engine/util/Random.h"

#include <memory>
#include <string>

namespace engine {
class RawImage;
}

namespace game {

class DummyPlayerLeaderBoard : public engine::Behaviour, public LeaderboardRowView {
public:
    static constexpr float kRowHeight = 160;
    static constexpr float kFirstRowY = -88; // anchored height of place 0
    static constexpr int kMaxClimbRows = 3;

    engine::Handle<engine::RawImage> playerAvatar;
    std::string avatarUrl, playfabID;
    bool dummy_icon_set = false;
    int startLeaderboardIndexValue = -1, endLeaderboardIndexValue = -1;
    int startPointsValue = 0, endPointsValue = 0;
    int totalItemsInLeaderboard = 0;
    float distanceTotal = 0;
    float verticalSpeed = 300;
    float endVerticalPosition = 200;
    float distanceTraveled = 0;
    int randomBottomLimit = 1, randomTopLimit = 6;
    bool animate = false;
    engine::Event<> finishedAnimation;
    engine::Random random = engine::Random::fromTime();

    void start() override;
    void onDestroy() override;
    void update() override;

    void SetPlayerIcon(const std::string& arg, const std::string& id);
    void SetField(int leaderboardCount, int startLeaderboardIndex, int endLeaderboardIndex, int startPoints, int endPoints);
    void SetRankText(int arg) { LeaderboardRowView::SetRankText(arg); }
    void IconLoadedEventListener(std::string id, std::shared_ptr<const engine::Texture> texture);
    void Animate() { animate = true; }

    int shownPoints() const { return points_; }

private:
    void setScale(float scale);
    void finish();
    int points_ = 0;
    bool listening_ = false;
};

} // namespace game
