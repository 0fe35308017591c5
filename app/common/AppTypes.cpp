/*
 * Registers the data types by handing over to game::registerGameTypes().
 */
#include "app/common/AppTypes.h"

#include "game/GameTypes.h"

namespace app {

void registerAllTypes() { game::registerGameTypes(); }

} // namespace app
