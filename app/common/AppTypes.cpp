#include "app/common/AppTypes.h"

#include "engine/EngineTypes.h"
#include "game/GameTypes.h"

namespace app {

void registerAllTypes() {
    engine::registerEngineTypes();
    game::registerGameTypes();
}

} // namespace app
