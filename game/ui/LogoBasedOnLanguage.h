#pragma once
// Shows, when enabled, only the logo at the stored language's place in the
// text container's language list.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class LogoBasedOnLanguage : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> logos;
    void onEnable() override;
};

} // namespace game
