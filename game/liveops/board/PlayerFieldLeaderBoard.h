#pragma once
// One row of a live-event leaderboard: place and medal, name, points, the
// player's picture and the highlight of the player's own row. The picture
// is asked of the controller's cache and arrives on
// Constants::liveOpsAvatarTextureReady for the row's player id; a row given
// the same link and id again keeps what it shows.

#include "game/liveops/board/LeaderboardRowView.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace engine {
class RawImage;
class RectTransform;
} // namespace engine

namespace game {

class LiveOpsLeaderBoardDialog;

class PlayerFieldLeaderBoard : public engine::Behaviour, public LeaderboardRowView {
public:
    engine::Handle<engine::RawImage> playerAvatar;
    engine::Handle<LiveOpsLeaderBoardDialog> liveOpsLeaderBoardDialog;
    engine::Handle<engine::RectTransform> bubblePosition;
    int currentRank = -1;
    bool localPerson = false;
    std::string avatarUrl, playfabID, testname;

    void awake() override;
    void onEnable() override;
    void onDestroy() override;

    void SetRankText(int arg);
    void SetPlayerBalansText(const std::string& arg);
    void SetPlayerIcon(const std::string& arg, const std::string& id, bool isBot, bool isPlayer, bool lastOne,
                       const std::string& _testname);
    void IconLoadedEventListener(std::string id, std::shared_ptr<const engine::Texture> texture);
    void MarkField(bool state, bool finished);
    void RewardInfoButtonClicked();

    // The picture shown now (null: none).
    std::shared_ptr<const engine::Texture> shownPicture() const;

private:
    void showPicture(std::shared_ptr<const engine::Texture> picture);
    bool listening_ = false;
};

} // namespace game
