#pragma once
// The end of a mini-game controller, told to the mini-game hub once. A
// request while the controller's mini-game is not the open one (pieces that
// start solved, a scene call or a skip that arrives while the close-up is
// shut) is held and told by poll() once that mini-game opens, so the room's
// task is always completed; any request after the first does nothing. A
// controller below no mini-game finishes whichever one is open. `before`
// runs once, just before the hub is told. Main thread only.

#include <functional>
#include <string>
#include <utility>

namespace game {

class MiniGameInputController;

class FinishMinigameOnce {
public:
    // `line` is logged (info, under the controller's mini-game id) as the hub is told.
    explicit FinishMinigameOnce(std::string line = "Finished!") : line_(std::move(line)) {}

    void request(MiniGameInputController& owner, const std::function<void()>& before = {});
    // From the controller's update: tells a held finish once its mini-game is open.
    void poll(MiniGameInputController& owner, const std::function<void()>& before = {});

    bool done() const { return done_; }   // the hub was told
    bool held() const { return held_; }   // solved, waiting for the mini-game to open
    bool solved() const { return done_ || held_; }

private:
    std::string line_;
    bool done_ = false;
    bool held_ = false;
};

} // namespace game
