#pragma once
// The object the game's test adapter runs its routines on. Instance() makes
// it on first use (an object "TestCoroutineRunner" kept across scene loads)
// and replaces a destroyed one the same way; null without a running engine.

#include "engine/core/Behaviour.h"

namespace game::testing {

class TestCoroutineRunner : public engine::Behaviour {
public:
    static TestCoroutineRunner* Instance();
};

} // namespace game::testing
