#pragma once
// The mini-game hub, one per level scene: it knows the open mini-game, turns
// a solved one into the completed interaction event and a skipped one into
// the skipped event, and reports each mini-game's "started", "completed",
// "skipped" and "hinted" to analytics at most once per level entry (a level
// load starts a new entry).
//
// A mini-game finishes once: a second Finish of the same mini-game (from a
// second controller, or a skip followed by the controller's own finish) logs
// and raises nothing. A skip reaches only the controllers of the current
// mini-game, never other enabled ones.

#include "game/level/LevelStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <set>
#include <string>
#include <vector>

namespace game {

class MinigameObject;
class MiniGameInputController;

class MinigameController : public engine::Behaviour {
public:
    static inline engine::Handle<MinigameController>& instance = levelStatics.minigameController;

    engine::Handle<MinigameObject> currentMinigame;
    std::string lastMGObject; // the mini-game whose text hint was last paid for

    void awake() override;
    void onDestroy() override;

    // Makes `minigame` (or none) current; reports "started" for an object.
    void SetMinigame(MinigameObject* minigame);
    // The current mini-game is solved: "completed", the completed event, and
    // its root object deactivated. It stays current until its zone closes.
    void Finish();
    void Finish(MinigameObject* minigame);
    // The current mini-game is skipped: "skipped", the skipped event, then
    // MiniGameSkipped on each enabled controller below the mini-game's root.
    void Skip();

    bool IsMiniGameOpened() const;
    bool IsMiniGameActive() const;
    bool IsInScene() const;
    // True when `controller` belongs to the current mini-game.
    bool IsControllerOfCurrent(const MiniGameInputController* controller) const;
    bool WasFinished(const MinigameObject* minigame) const;

    void TryLogProgress(MinigameObject* minigame, const std::string& status);
    static std::string BuildMinigameName(const MinigameObject* minigame);
    void ResetProgressTracking();

private:
    std::set<std::string> startedThisEntry_, completedThisEntry_, skippedThisEntry_, hintedThisEntry_;
    std::vector<engine::Handle<MinigameObject>> finished_;
    bool levelStartedHooked_ = false;
};

} // namespace game
