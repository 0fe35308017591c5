#pragma once
// A reaction behind two conditions and an input block behind two halves.
// Once both conditions are marked, reactionID fires (Normal) on every later
// mark too. The first block half starts a 5.05 s countdown; the second
// blocks room input for what is left of it (at least 0.75 s), or for
// 5.05 s when it came first.

#include "engine/core/Behaviour.h"

#include <string>

namespace game {

class TwoBoolsReaction : public engine::Behaviour {
public:
    static constexpr float kBlockSeconds = 5.05f;
    static constexpr float kShortestBlock = 0.75f;

    std::string reactionID;
    bool one = false, two = false, three = false, four = false;
    float tempTime = kBlockSeconds;

    void SetFirstBool(bool) { one = true; fireWhenBoth(); }
    void SetSecondBool(bool) { two = true; fireWhenBoth(); }
    void SetFirstBlock();
    void SetSecondBlock();
    void update() override;

private:
    void fireWhenBoth();
    bool counting_ = false;
};

} // namespace game
