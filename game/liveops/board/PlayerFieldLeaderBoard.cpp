/*
 * Fills one leaderboard row and keeps its picture matched to its player while downloads finish in
 * any order. SetPlayerIcon records the link and player id, then shows the cached texture or asks
 * the controller to download it. The shared texture event that awake subscribes to leads to
 * IconLoadedEventListener, which drops ids other than this row's, and onDestroy ends the
 * subscription.
 */
#include "game/liveops/board/PlayerFieldLeaderBoard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "engine/util/Utf.h"
#include "game/Constants.h"
#include "game/liveops/LiveOpsController.h"
#include "game/liveops/board/LiveOpsLeaderBoardDialog.h"

namespace game {

void PlayerFieldLeaderBoard::awake() {
    // The event may not exist yet, so it is made before the subscription dereferences it.
    if (!Constants::liveOpsAvatarTextureReady) Constants::InitializeLiveOpsAvatarTextureReadyEvent();
    Constants::liveOpsAvatarTextureReady->add(this, &PlayerFieldLeaderBoard::IconLoadedEventListener);
    listening_ = true;
}

void PlayerFieldLeaderBoard::onDestroy() {
    if (listening_ && Constants::liveOpsAvatarTextureReady) Constants::liveOpsAvatarTextureReady->removeAll(this);
    listening_ = false;
}

void PlayerFieldLeaderBoard::onEnable() {
    const LiveOpsController* controller = LiveOpsController::instance.get();
    if (playfabID.empty() || !controller) return;
    // Just the local player's picture is looked up here, and the listener discards it unless this
    // row shows that player.
    const std::string me = Constants::GetMyID();
    if (auto picture = controller->GetTextureFromID(me)) IconLoadedEventListener(me, picture);
}

void PlayerFieldLeaderBoard::SetRankText(int arg) {
    currentRank = arg;
    LeaderboardRowView::SetRankText(arg);
}

void PlayerFieldLeaderBoard::SetPlayerBalansText(const std::string& arg) {
    ShowText(balansText.get(), arg + " pts");
}

void PlayerFieldLeaderBoard::SetPlayerIcon(const std::string& arg, const std::string& id, bool isBot, bool isPlayer,
                                           bool lastOne, const std::string& _testname) {
    const std::string link = arg.empty() ? "localAvatar" : arg;
    LiveOpsController* controller = LiveOpsController::instance.get();
    // Compared before the fields below are overwritten. A changed link or id puts up the default
    // avatar at once, so the previous player's picture does not linger during a download.
    const bool same = engine::equalsIgnoreCase(link, avatarUrl) && engine::equalsIgnoreCase(id, playfabID);
    if (!same) showPicture(controller ? controller->GetDefaultAvatar() : nullptr);
    testname = _testname;
    avatarUrl = link;
    // Set before the listener is called below, because the listener compares against it.
    playfabID = id;
    if (!controller) return;
    if (auto cached = controller->GetTextureFromID(id)) IconLoadedEventListener(id, cached);
    else controller->TryDownloadIcon(link, id, isBot, isPlayer, lastOne);
}

// A row moved from id A1 to B2 while A1 is loading ignores A1's texture when it arrives. Ids match
// regardless of letter case, and a null texture is replaced by the default avatar if there is a
// controller.
void PlayerFieldLeaderBoard::IconLoadedEventListener(std::string id, std::shared_ptr<const engine::Texture> texture) {
    if (!engine::equalsIgnoreCase(id, playfabID)) return;
    if (!texture)
        if (LiveOpsController* controller = LiveOpsController::instance.get()) texture = controller->GetDefaultAvatar();
    showPicture(std::move(texture));
}

void PlayerFieldLeaderBoard::MarkField(bool state, bool /*finished*/) {
    if (engine::GameObject* m = mark.get()) m->setActive(state);
    localPerson = state;
    if (state) SetPlayerNameText(PlayerName());
    SetTextColors(state ? meColor : othersColor);
}

void PlayerFieldLeaderBoard::RewardInfoButtonClicked() {
    // The rank is -1 until SetRankText runs, so a row without a place opens nothing.
    if (currentRank < 0) return;
    LiveOpsLeaderBoardDialog* dialog = liveOpsLeaderBoardDialog.get();
    const engine::RectTransform* at = bubblePosition.get();
    if (!dialog) return;
    dialog->ShowRewardInfo(currentRank, at ? at->canvasRect().center() : engine::Vec2{});
}

void PlayerFieldLeaderBoard::showPicture(std::shared_ptr<const engine::Texture> picture) {
    if (engine::RawImage* image = playerAvatar.get()) image->picture = std::move(picture);
}

std::shared_ptr<const engine::Texture> PlayerFieldLeaderBoard::shownPicture() const {
    const engine::RawImage* image = playerAvatar.get();
    return image ? image->picture : nullptr;
}

} // namespace game
