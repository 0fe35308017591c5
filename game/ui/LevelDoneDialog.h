#pragma once
// The level-complete dialog. The level runtime sets how the level was
// finished (first time, replayed, skipped), its points and the started index
// before the dialog opens. Shown, it sends the live-event points, preloads
// the ads, titles itself "Level N Done!" or "Level N Skipped!" and shows the
// reward of a first finish (`rewardItem`) or of a replay or skip
// (`rewardItemSkipped`). From the fifth level on, with a rewarded video
// ready and no offer due, it offers the video in place of continue (miss out
// and double coins on a first finish, miss out and one hint otherwise). A
// watched video is taken once per opening and only while shown: it doubles
// the shown and granted coins (counting up 1 per 0.05 s of real time) or adds
// one hint at once; the reward assets themselves never change.
// Continue and miss out choose what follows, first that applies: the live
// event's finished leaderboard (only with a network), the first room's
// tutorial-complete dialog (until "isDiaryButtonActive" is stored), a due
// pack or video offer, else the next level; then an interstitial (continue:
// unless a video was watched; never over an offer dialog that opened).
// Hidden, it grants the reward.
// Buttons by index: 0 continue, 1 miss out, 2 video for one hint, 3 video
// for double coins; their handlers are wired only while shown.

#include "game/ui/UiStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/economy/RewardableItem.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class UiText;
} // namespace engine

namespace game {

class LevelDoneDialog : public engine::Behaviour {
public:
    using LevelDoneState = game::LevelDoneState;

    static inline engine::Handle<LevelDoneDialog>& instance = uiStatics.levelDoneDialog;
    static inline LevelDoneState& levelDoneState = uiStatics.levelDoneState;
    static inline int& currentPoints = uiStatics.currentPoints;
    static inline int& levelIndex = uiStatics.levelIndex; // the started index
    static inline bool& isFirstAnimation = uiStatics.isFirstAnimation;
    static inline bool& showTutorialFinished = uiStatics.showTutorialFinished;

    static constexpr const char* kVideoPlacement = "LevelEnd";
    static constexpr const char* kInterstitialPlacement = "LevelComplete";
    static constexpr const char* kGrantPlacement = "level_complete";

    engine::Handle<engine::UiText> doneTitle, skippedTitle, rewardLabel, pointsText;
    std::string doneTitleText = "Level ### Done!";
    std::string skippedTitleText = "Level ### Skipped!";
    RewardableItem rewardItem, rewardItemSkipped;
    engine::Handle<engine::GameObject> wonAnimation, hintReward;
    engine::Handle<engine::RectTransform> rewardsTransform;
    std::vector<engine::Handle<engine::Button>> buttons;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // The reward dispatch of a watched video of `kVideoPlacement`.
    void LevelDoneVideoWatched();
    void ContinueClicked(); // button 0
    void MissOutClicked();  // button 1
    void ExtraButtonClicked(); // buttons 2 and 3
    void SetPointsValue();

    int shownReward() const { return reward_; }
    bool videoWatched() const { return alreadyWatched_; }

private:
    // Opens what follows the dialog (see the contract above); true when
    // that is an offer dialog.
    bool FinishLevelDone();
    void OnRewardedVideo(std::string placement);
    void ShowInterstitial();
    bool VideoOffered() const;
    void ApplyButtons();
    void ShowButton(size_t index, bool shown);
    void WireButtons(bool wire);
    engine::Routine CountUp(int from, int to);

    int reward_ = 0;        // the amount as shown
    int grantedAmount_ = 0; // the first entry's amount the close grants
    bool alreadyWatched_ = false;
    bool rewardDoubled_ = false;
    bool soundsOn_ = false;
    bool showingTutorial_ = false;
    bool shown_ = false;
};

} // namespace game
