#pragma once
// Keys pressed as a batch: each accepted press adds its key's number until
// the batch is as long as the code, which is then judged once, at once or
// `judgeSeconds` later. A right batch finishes; a wrong one is emptied.
// With `pushSeconds` above 0 a pressed key slides in by `pushOffset` (local)
// over that time with its collider off, and stays in until a wrong batch
// slides every key back out (the same time); presses wait while a key slides
// and while a full batch waits for its judgement. `batchObj`, when set, is
// shown at each press and hidden when a wrong batch is emptied. A press fires
// `pressReaction` (empty: none). A close-up closed mid-way ends the slide or
// the wait at once. A skip finishes, changing nothing. A code value that no
// key carries is reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/ordered/OrderedPressKey.h"

#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

#include <string>
#include <vector>

namespace game {

class BatchPresses : public OnceFinishedController {
public:
    BatchPresses() { actualMiniGameID = "BatchPresses"; }

    std::vector<engine::Handle<OrderedPressKey>> buttons;
    std::vector<int> wanted;
    float judgeSeconds = 0;
    float pushSeconds = 0;
    engine::Vec3 pushOffset{0, 0, 0};
    engine::Handle<engine::GameObject> batchObj;
    std::string pressReaction;

    void start() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    std::string Unsolvable() const override;

    const std::vector<int>& batch() const { return current_; }
    // A key slides or a full batch waits: presses are refused.
    bool busy() const { return phase_ != Phase::Ready; }

private:
    enum class Phase { Ready, Pushing, Waiting, Resetting };

    OrderedPressKey* ownKey(engine::GameObject* object) const;
    void Add(OrderedPressKey& key);
    void Judge();
    void EndPush();
    void EndReset();
    void SetCollider(OrderedPressKey& key, bool on);
    engine::Routine PushIn();
    engine::Routine WaitAndJudge();
    engine::Routine PushOut();

    std::vector<int> current_;
    std::vector<engine::Vec3> rests_; // by key, its local position out
    engine::Handle<OrderedPressKey> pushing_;
    engine::Vec3 pushFrom_{};
    Phase phase_ = Phase::Ready;
    engine::RoutineHandle routine_;
};

} // namespace game
