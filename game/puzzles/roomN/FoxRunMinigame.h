#pragma once
// A running game: the fox stands while `parallaxGroups` scroll by
// `parallaxSpeed` a second (negative) and jump back to x 0 at -`distance`;
// each wrap of the first layer shows the first two hedgehogs and coins
// again. A press on the tap area (FoxRunTapArea) jumps the fox from y -0.67
// to 1 and back, each half `jumpSpeed` seconds on curve `easeType`, unless a
// jump or a restart runs. A shown hedgehog within 1 of the fox (in the
// runner's own units, whatever the close-up's scale) restarts the
// run: the scrolling stops ("foxStop"), the wipe mask closes and opens in
// `restartSpeed` seconds each, and the run begins again with no coins
// ("foxStart"). A shown coin within 1 is collected ("foxCoinCollected");
// `points` picture the count, and the tenth coin stops the run and
// finishes. The back button is held during jumps ("FoxJump") and restarts
// ("RestartCor"). A skip finishes without stopping the run. A close-up shut
// during a jump or a restart lands the fox and ends the restart, so the run
// goes on when it opens again. Data that cannot be played to ten coins is
// reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace game {

struct ParallaxGroup {
    float distance = 16.93f;
    float parallaxSpeed = 30.0f;
    engine::Handle<engine::GameObject> parallaxGroup;
};

class FoxRunMinigame : public OnceFinishedController {
public:
    static constexpr int kCoinsToWin = 10;
    static constexpr float kGroundY = -0.67f;
    static constexpr float kTopY = 1.0f;
    static constexpr float kTouch = 1.0f;
    static constexpr float kWipePause = 0.15f;

    FoxRunMinigame() : OnceFinishedController("Minigame finished!") { actualMiniGameID = "FoxRunMinigame"; }

    engine::Handle<engine::GameObject> fox;
    float jumpSpeed = 0.35f;
    float restartSpeed = 0.4f;
    int coinCounter = 0;
    engine::Handle<engine::GameObject> dinoMask;
    std::vector<ParallaxGroup> parallaxGroups;
    std::vector<engine::Handle<engine::GameObject>> jezevi; // the hedgehogs
    std::vector<engine::Handle<engine::GameObject>> coins;
    std::vector<engine::Handle<engine::GameObject>> points; // entry n shown while the count is n
    int easeType = 21;
    bool canMoveParallax = true;

    void awake() override;
    void start() override;
    void update() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;

    void Jump();
    void Restart();
    void SetCointCounter(int n);
    void ResetParallaxGroups();
    std::string Unsolvable() const override;

    bool jumping() const { return jumping_; }
    bool restarting() const { return restarting_; }
    bool dead() const { return dead_; }

private:
    engine::Routine FoxJump();
    engine::Routine RestartCor();
    engine::Routine ScaleMask(float fromY, float toY);
    void SetFoxY(float y);
    void EndJump();
    // What the rest of the restart routine does once the wipe has closed.
    void BeginNewRun();
    void Show(const std::vector<engine::Handle<engine::GameObject>>& list, size_t k, bool on);
    bool near(const engine::GameObject& o) const;

    bool dead_ = false;
    bool jumping_ = false;
    bool restarting_ = false;
    bool wipeClosed_ = false;
    engine::RoutineHandle jump_;
    engine::RoutineHandle restart_;
};

} // namespace game
