#pragma once
// An authoring helper of the evidence board's content: a container and the
// template of its items. In the game both operations do nothing.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class StoryUIContentEditor : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> assetsContanier;
    engine::Handle<engine::GameObject> templateObj;

    void AddFields() {}
    void SetUpScale() {}
};

} // namespace game
