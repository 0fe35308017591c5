/*
 * Binds text names to member pointers for the leaderboard's components, so that data can set
 * fields and buttons can call methods by name. Registration goes through one shared registry and
 * creates no component. The row and its climbing copy have no common base for their view members,
 * so a template helper adds those to both. The shared board base goes in before the dialog and the
 * level-done panel, which name it as their parent.
 */
#include "game/liveops/board/LeaderboardTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/liveops/board/BubbleRewardInfo.h"
#include "game/liveops/board/DummyPlayerLeaderBoard.h"
#include "game/liveops/board/LeaderboardEmptyField.h"
#include "game/liveops/board/LeaderboardPresentReward.h"
#include "game/liveops/board/LiveOpsLeaderBoardDialog.h"
#include "game/liveops/board/LiveOpsLeaderBoardLevelDone.h"
#include "game/liveops/board/PlayerFieldLeaderBoard.h"

namespace game {

namespace {

using engine::Behaviour;
using TextRef = engine::Handle<engine::UiText>;
using ObjectRef = engine::Handle<engine::GameObject>;

// The texts, medals, mark and colours the row and its copy share.
template <class T> void addRowView(engine::TypeBuilder<T>& b) {
    // The lookups resolve against whichever class is passed in, so both classes must declare these
    // eight members under the same names and with the types spelled out here; renaming one in a
    // single class stops the build. The word template is required in each call because the
    // builder's type depends on the parameter.
    b.template field<TextRef>("rankText", &T::rankText)
        .template field<TextRef>("nameText", &T::nameText)
        .template field<TextRef>("balansText", &T::balansText)
        .template field<TextRef>("alternativeName", &T::alternativeName)
        .template field<std::vector<ObjectRef>>("medalsObjs", &T::medalsObjs)
        .template field<ObjectRef>("mark", &T::mark)
        .template field<engine::Color>("meColor", &T::meColor)
        .template field<engine::Color>("othersColor", &T::othersColor);
}

} // namespace

// The strings are independent of the C++ names: renaming a member leaves its registered name as it
// was, and changing a string cuts off data that still uses the old one.
void registerLeaderboardTypes() {
    // Taken by reference, so the entries land in the shared registry and not in a local copy.
    auto& reg = engine::TypeRegistry::instance();

    // The dialog calls these four methods directly during a climb; the entries here matter only
    // for calls made by name.
    reg.addComponent<LeaderboardEmptyField, Behaviour>("LeaderboardEmptyField")
        .field("targetHeight", &LeaderboardEmptyField::targetHeight)
        .field("speed", &LeaderboardEmptyField::speed)
        .field("size", &LeaderboardEmptyField::size)
        .field("emptyFieldState", &LeaderboardEmptyField::emptyFieldState)
        .method("SetFullSize", &LeaderboardEmptyField::SetFullSize)
        .method("DisableEmpty", &LeaderboardEmptyField::DisableEmpty)
        .method("ShrinkEmpty", &LeaderboardEmptyField::ShrinkEmpty)
        .method("ExpandEmpty", &LeaderboardEmptyField::ExpandEmpty);

    // The builder is kept in a named variable because the helper takes a non-const reference,
    // which a temporary could not bind to.
    auto row = reg.addComponent<PlayerFieldLeaderBoard, Behaviour>("PlayerFieldLeaderBoard");
    addRowView(row);
    // These come on top of the eight shared view members, which must not be listed again here.
    // MarkField, SetPlayerNameText and SetPlayerIcon are called from code only and have no entry.
    row.field("playerAvatar", &PlayerFieldLeaderBoard::playerAvatar)
        .field("liveOpsLeaderBoardDialog", &PlayerFieldLeaderBoard::liveOpsLeaderBoardDialog)
        .field("bubblePosition", &PlayerFieldLeaderBoard::bubblePosition)
        .field("currentRank", &PlayerFieldLeaderBoard::currentRank)
        .field("localPerson", &PlayerFieldLeaderBoard::localPerson)
        .field("avatarUrl", &PlayerFieldLeaderBoard::avatarUrl)
        .field("playfabID", &PlayerFieldLeaderBoard::playfabID)
        .field("testname", &PlayerFieldLeaderBoard::testname)
        .method("SetRankText", &PlayerFieldLeaderBoard::SetRankText)
        .method("SetPlayerBalansText", &PlayerFieldLeaderBoard::SetPlayerBalansText)
        .method("RewardInfoButtonClicked", &PlayerFieldLeaderBoard::RewardInfoButtonClicked);

    // Registered as a type of its own beside the row, not derived from it, so a field added to the
    // row alone does not reach the copy.
    auto copy = reg.addComponent<DummyPlayerLeaderBoard, Behaviour>("DummyPlayerLeaderBoard");
    addRowView(copy);
    // The finishedAnimation event has no entry: the dialog subscribes to it in code just before it
    // starts the climb.
    copy.field("playerAvatar", &DummyPlayerLeaderBoard::playerAvatar)
        .field("verticalSpeed", &DummyPlayerLeaderBoard::verticalSpeed)
        .field("endVerticalPosition", &DummyPlayerLeaderBoard::endVerticalPosition)
        .field("randomBottomLimit", &DummyPlayerLeaderBoard::randomBottomLimit)
        .field("randomTopLimit", &DummyPlayerLeaderBoard::randomTopLimit)
        .field("startLeaderboardIndexValue", &DummyPlayerLeaderBoard::startLeaderboardIndexValue)
        .field("endLeaderboardIndexValue", &DummyPlayerLeaderBoard::endLeaderboardIndexValue)
        .field("animate", &DummyPlayerLeaderBoard::animate)
        .method("Animate", &DummyPlayerLeaderBoard::Animate);

    // SetUpRewards is left out because the dialog calls it directly, once it has looked up the
    // reward for the tapped place.
    reg.addComponent<BubbleRewardInfo, Behaviour>("BubbleRewardInfo")
        .field("trophies", &BubbleRewardInfo::trophies)
        .field("parts", &BubbleRewardInfo::parts)
        .field("rewardTexts", &BubbleRewardInfo::rewardTexts);

    using P = LeaderboardPresentReward;
    // Gold, silver, bronze and the other places each have a Show method, a Setup method and an
    // image field. A new group needs all three entries, and a forgotten one still compiles.
    reg.addComponent<P, Behaviour>("LeaderboardPresentReward")
        .field("bubbleAnimation", &P::bubbleAnimation)
        .field("coinsReward", &P::coinsReward)
        .field("hintsReward", &P::hintsReward)
        .field("skipsReward", &P::skipsReward)
        .field("coinsRewardHolder", &P::coinsRewardHolder)
        .field("hintsRewardHolder", &P::hintsRewardHolder)
        .field("skipsRewardHolder", &P::skipsRewardHolder)
        .field("Image1stPlace", &P::Image1stPlace)
        .field("Image2ndPlace", &P::Image2ndPlace)
        .field("Image3rdPlace", &P::Image3rdPlace)
        .field("ImageNthPlace", &P::ImageNthPlace)
        .method("ShowGoldBubble", &P::ShowGoldBubble)
        .method("ShowSilverBubble", &P::ShowSilverBubble)
        .method("ShowBronzeBubble", &P::ShowBronzeBubble)
        .method("ShowNthBubble", &P::ShowNthBubble)
        .method("SetupGoldReward", &P::SetupGoldReward)
        .method("SetupSilverReward", &P::SetupSilverReward)
        .method("SetupBronzeReward", &P::SetupBronzeReward)
        .method("SetupNthReward", &P::SetupNthReward)
        .method("ShowBubble", &P::ShowBubble)
        .method("HideBubble", &P::HideBubble)
        .method("PickUpReward", &P::PickUpReward)
        .method("DeactivateImages", &P::DeactivateImages);

    using B = LiveOpsLeaderBoardBase;
    // This class is abstract, as SetupFinishedLeaderboard and CloseButton are pure virtual.
    // Pointers to virtual methods dispatch at run time, so CloseButton called through this entry
    // on a dialog runs the dialog's own version. The list newList and the handle meTransform are
    // left out, since each fill rebuilds them.
    reg.addComponent<B, Behaviour>("LiveOpsLeaderBoardBase")
        .field("playersHolderWorld", &B::playersHolderWorld)
        .field("timertext", &B::timertext)
        .method("ShowAllPlayers", &B::ShowAllPlayers)
        .method("MarkMeInLeaderBoard", &B::MarkMeInLeaderBoard)
        .method("SetupFinishedLeaderboard", &B::SetupFinishedLeaderboard)
        .method("LiveOpsFinishedEvent", &B::LiveOpsFinishedEvent)
        .method("CloseButton", &B::CloseButton)
        .method("InfoButtonClicked", &B::InfoButtonClicked);

    using D = LiveOpsLeaderBoardDialog;
    // The second type argument names the board base as parent, so its fields and methods are not
    // repeated here. Whatever data sets for allowClose is overwritten with false on each enable.
    // The climb's own state (animate, emptyStart, emptyFinish) is not registered.
    reg.addComponent<D, B>("LiveOpsLeaderBoardDialog")
        .field("collectRewardButton", &D::collectRewardButton)
        .field("dummyPlayer", &D::dummyPlayer)
        .field("dummyList", &D::dummyList)
        .field("bubbleInfo", &D::bubbleInfo)
        .field("allowClose", &D::allowClose)
        .method("CollectRewardButtonClicked", &D::CollectRewardButtonClicked);

    using L = LiveOpsLeaderBoardLevelDone;
    // Data may replace the default fieldSize of 160, and scrollY multiplies by it: at 150, a
    // player with three rows scrolled past above gets 3 * 150 + 8 = 458.
    reg.addComponent<L, B>("LiveOpsLeaderBoardLevelDone")
        .field("fieldSize", &L::fieldSize)
        .field("timerHolder", &L::timerHolder)
        .field("loader", &L::loader)
        .method("ActivateTimerHolder", &L::ActivateTimerHolder);
}

} // namespace game
