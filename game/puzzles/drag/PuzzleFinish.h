#pragma once
// The finish of a puzzle, reported to the mini-game hub once. A solve found
// while the puzzle's mini-game is not the open one (pieces laid out solved
// before the close-up opens) is kept and reported once it is open, instead of
// being dropped by the hub; poll() from the controller's update does that.
// A skip swaps the playable picture for the solved one, then finishes.

#include <string>

namespace engine {
class GameObject;
}

namespace game {

class MiniGameInputController;

class PuzzleFinish {
public:
    bool done() const { return done_; }
    bool pending() const { return pending_; }
    // The puzzle is solved (or skipped): finish now, or as soon as it is open.
    void request(MiniGameInputController& owner);
    void poll(MiniGameInputController& owner);
    void skip(MiniGameInputController& owner, engine::GameObject* playable, engine::GameObject* solved);
    // Logs, with the room object, why `owner` can only be skipped (when `why` is not empty).
    static void reportUnsolvable(const MiniGameInputController& owner, const std::string& why);

private:
    bool done_ = false;
    bool pending_ = false;
};

} // namespace game
