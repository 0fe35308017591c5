#include "game/startup/AddressablesServerController.h"

#include "game/EngineAccess.h"

namespace game {

bool AddressablesServerController::waitUntilCatalogIsLoaded() {
    engine::Catalogue* c = catalogue();
    return c && c->isLoading();
}

} // namespace game
