#include "game/hints/HintTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/hints/HintHandController.h"
#include "game/hints/HintManager.h"

namespace game {

void registerHintTypes() {
    using engine::Behaviour;
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<HintManager, Behaviour>("HintManager");
    reg.addComponent<HintHandController, Behaviour>("HintHandController")
        .method("StopHint", &HintHandController::StopHint);
}

} // namespace game
