#pragma once
// The per-level hint walker. A hint request walks the running level to its
// first open condition (HintSearch), decides whether that hint is free (the
// paid group is still running, or the scene-switch collection) or opens a
// new hint group, which costs one hint (or the helper's free hint of the
// level) and fires "Hint Used". A hint is paid only when it is shown. The
// target goes to the hint hand; the camera moves towards it. A target in
// another close-up goes through the zoom-zone walker first. Hints are held
// while any block reason is listed. A close-up that no path of close-ups
// leads to is hinted at its opener (reported once); one that nothing opens
// is passed over for the next open step, and with none left the hint says
// it has none. An opener on the hidden scene of a two-scene room is reached
// through the scene switch. The level and mini-game skips live here too; a
// mini-game whose task is already complete, or whose close-up
// has an open step before it, is not skipped. Main thread only.

#include "game/hints/HintSearch.h"
#include "game/hints/HintStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class SingleLevel;
class TaskCondition;

class HintManager : public engine::Behaviour {
public:
    enum class HintBlockReason { MouseDown = 0, DialogOpen = 1, Default = 2 };

    static inline engine::Handle<HintManager>& instance = hintStatics.hintManager;
    static constexpr const char* kHintUsed = "Hint Used";
    static constexpr const char* kLevelSkipped = "Level Skipped";
    static constexpr const char* kMiniGameSkipped = "MiniGame Skipped";
    static constexpr const char* kSwitchSceneCollection = "SwitchSceneClick";

    std::shared_ptr<SingleLevel> currentLevel;
    int activeHintGroup = -1;
    bool hintEnabled = true;
    bool isHintForTutorialActive = false;
    std::vector<HintBlockReason> blockReasons;
    std::string moveCameraString; // where the camera was sent last

    void awake() override;
    void start() override;

    // A new level: no paid group, the level controller's level.
    void Setup();
    // The hint button: after 0.1 s the stale holds are dropped and the
    // search may open (and pay) a new group.
    void HintButtonClicked();
    // The open steps changed; `tut` lets a tutorial hint open a group unpaid.
    void TasksChanged(bool tut);
    // Once the first room is done or the HUD's tutorial mode is on.
    void RepeatHint(bool tutorial);
    void FindNextConditionFromBlockedHint();
    void FindNextCondition(bool checkForNewGroup, bool tutorialActive);
    // In the first room before its end: turns the HUD's tutorial mode on.
    void HelpButtonClicked();

    void StopAndHoldHint(HintBlockReason reason);
    // MouseDown removes every MouseDown hold, the others one each; an empty
    // list allows hints again.
    void RemoveBlockReason(HintBlockReason reason);
    void AllowHint();
    bool IsHintEnabled() const { return hintEnabled; }
    bool HintsAllowed() const { return blockReasons.empty(); }

    // The open close-up's id, "default" when none is open.
    std::string GetActiveZone() const;
    void ShowHintForZoomZone(const std::string& zoomZone);
    // False when the display could not show the condition.
    bool ShowStandardHintForCondition(const TaskCondition& condition);
    void CheckIfVisible(std::vector<std::string> interactableNames, std::string zoomZone, bool isDrag, bool forceZoom);
    void StopHintForMultipleScenes();
    // A mini-game of the next hint group waits, and the open mini-game (if
    // any) is not one the level is done with.
    bool IsMiniGameNext();
    bool IsFinishLevelNext();

    // Skips: the reaction first, the skip spent last.
    void SkipButtonClicked();
    void SkipMiniGameClicked();
    // A mini-game is open, not finished, the level's tasks are not done with
    // it and no open step of its close-up comes before it.
    bool MiniGameSkippable() const;
    // False once a search found open steps but none a player can be shown.
    bool HasHint() const { return !nothingToHint_; }

    // Requests as they came (for the HUD, the dialogs and their tests).
    int hintButtonClicks = 0;
    int helpButtonClicks = 0;
    int tasksChangedCount = 0;
    int tutorialHintRequests = 0;
    int miniGameSkips = 0;

private:
    // While the first room's hint step runs, the tutorial's own hints point where it does.
    bool LeaveHandToTutorialStep();
    engine::Routine HintButtonRoutine();
    engine::Routine CheckIfVisibleCor(std::vector<std::string> names, std::string zoomZone, bool isDrag, bool forceZoom);
    bool GameplayOpen() const;
    void Pay();
    // The close-up `zone` can be reached from `open` (the open close-up).
    bool CanLeadTo(const std::string& zone, const std::string& open);
    bool HasZonePath(const std::string& zone) const;
    // Points at the scene switch when `opener` stands on the hidden scene.
    bool LeadThroughSceneSwitch(engine::GameObject* opener);
    void ReportOnce(const std::string& key, const std::string& text);

    engine::RoutineHandle checkIfVisibleCor_;
    std::vector<std::string> reported_; // what was logged once this level
    std::string walkingTo_;             // the close-up the zone walker is leading to now
    bool nothingToHint_ = false;
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::HintManager::HintBlockReason, MouseDown, DialogOpen, Default);
