#pragma once
// Quits the application 0.5 s after it starts. Not callable from level data.

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

class QuitScene : public engine::Behaviour {
public:
    void start() override;

private:
    engine::Routine QuitSoon();
};

} // namespace game
