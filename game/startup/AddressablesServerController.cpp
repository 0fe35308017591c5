/*
 * Answers two questions about the running catalogue: whether it is still loading and, once it is
 * not, why there is no usable content.
 */
#include "game/startup/AddressablesServerController.h"

#include "game/EngineAccess.h"

namespace game {

bool AddressablesServerController::waitUntilCatalogIsLoaded() {
    engine::Catalogue* c = catalogue();
    // A missing catalogue counts as not loading, so waiting on this cannot hang.
    return c && c->isLoading();
}

std::string AddressablesServerController::contentProblem() {
    engine::Catalogue* c = catalogue();
    if (!c) return "no content catalogue";
    if (c->entries().empty()) return c->errors().empty() ? "the content catalogue is empty" : c->errors().front();
    return {};
}

} // namespace game
