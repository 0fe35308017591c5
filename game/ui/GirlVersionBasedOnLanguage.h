#pragma once
// Shows, when enabled, the art variant of the stored language: the manga
// one for Japanese, the Korean one for Korean, the normal one otherwise.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class GirlVersionBasedOnLanguage : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> normal;
    engine::Handle<engine::GameObject> manga;
    engine::Handle<engine::GameObject> korean;
    void onEnable() override;
};

} // namespace game
