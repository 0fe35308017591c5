#pragma once
// Registers the reaction objects below it (inactive ones too) with the
// reaction bus when it starts, for objects outside the level's content
// holders. One that cannot be registered is logged; the rest still are.

#include "engine/core/Behaviour.h"

namespace game {

class AddReactionObjectListener : public engine::Behaviour {
public:
    void start() override;
};

} // namespace game
