#pragma once
// Finds a mini-game of the scene by its interactable name when it starts
// (the last one of that name wins) so scene-bound events can finish it.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <string>

namespace game {

class MinigameObject;

class MiniGameFinisher : public engine::Behaviour {
public:
    std::string minigameName;
    engine::Handle<MinigameObject> minigame;

    void start() override;
    // Finishes the found mini-game through the hub; logs when there is none.
    void Finish();
};

} // namespace game
