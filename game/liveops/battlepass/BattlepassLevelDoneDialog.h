#pragma once
// The battle-pass level-done dialog (LevelDoneBattlePass), opened at a
// level's end in place of the plain level-done dialog while the battle pass
// is on. It shows the track; after a level finished for the first time it
// moves the marker onto the new field and fills its progress, then lowers
// `levelDoneState` to NthTime so reopening shows no second animation. It
// hands the level's live-event points over, and its continue button opens
// what follows (the finished live event, the tutorial's end, a due offer,
// the rating) or goes on to the next level. Over the main menu it is a
// plain track view. While shown it refreshes every field when the
// inventory changes; the listener goes when it hides or is destroyed.

#include "game/liveops/LiveOpsStatics.h"

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/LevelDoneDialog.h"

namespace game {

class BattlepassLevelDoneDialog : public engine::Behaviour {
public:
    static inline LevelDoneDialog::LevelDoneState& levelDoneState = liveOpsStatics.levelDoneState;
    static inline engine::Handle<BattlepassLevelDoneDialog>& instance = liveOpsStatics.battlepassLevelDoneDialog;

    static constexpr float kMarkerWait = 1.0f, kMarkerMove = 0.55f;
    static constexpr const char* kNoCoinSoundLevel = "Level_C_3";

    engine::Handle<engine::RectTransform> fieldsHolder;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::GameObject> nextLevelButton, levelCompleteObject, continueButton, blockPanel, getButton, particlesObject;
    engine::Handle<engine::Animator> newLevelCompletedAnimator;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void SetUpFields();
    void SetLevelProgress();
    void CheckBattlePassBought();
    void RefreshDialog();
    void RefreshButtonStates();
    void SetSizeDelta();
    void FixHelpDialog();
    void BuyBattlePassClicked();
    void ContinueButtonClicked();
    void ShowInterstitial();
    void WaitAndLoadAds();

    bool listening() const { return listening_; }

private:
    void listen(bool on);
    void placeMarkerAt(int index);
    engine::Routine LevelProgressLater();
    engine::Routine MoveAnimation(int last);
    engine::Routine AnimateGlow();
    bool listening_ = false;
};

} // namespace game
