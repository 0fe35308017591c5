#pragma once
// The hint system's per-level state: the active hint group, the level the
// hints are for, and the reasons hints are held.

#include "game/hints/HintStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <memory>
#include <vector>

namespace game {

class SingleLevel;

class HintManager : public engine::Behaviour {
public:
    enum class HintBlockReason { MouseDown = 0, DialogOpen = 1, Default = 2 };

    static inline engine::Handle<HintManager>& instance = hintStatics.hintManager;

    int activeHintGroup = -1;
    std::shared_ptr<SingleLevel> currentLevel;
    std::vector<HintBlockReason> blockReasons;

    void awake() override;

    // A new level: no hint group is active and the level is the rule engine's.
    void Setup();
    void StopAndHoldHint(HintBlockReason reason);
    // MouseDown removes every MouseDown entry, other reasons one entry.
    void RemoveBlockReason(HintBlockReason reason);
    bool HintsAllowed() const { return blockReasons.empty(); }
    // The level's open steps changed; with `tutorial` the next automatic
    // hint is due now. Only counts the requests.
    void TasksChanged(bool tutorial);

    // The hint button was pressed. Only counts the presses.
    void HintButtonClicked() { ++hintButtonClicks; }

    // The help button of the help dialog: an ordinary hint. Only counted.
    void HelpButtonClicked() { ++helpButtonClicks; }
    // A watched video or a spent skip skips the open mini-game. Only counted.
    void SkipMiniGameClicked() { ++miniGameSkips; }
    // The next hint group waits for a mini-game.
    bool IsMiniGameNext() const { return miniGameNext; }

    bool miniGameNext = false;
    int helpButtonClicks = 0;
    int miniGameSkips = 0;
    int tasksChangedCount = 0;
    int tutorialHintRequests = 0;
    int hintButtonClicks = 0;
};

} // namespace game
