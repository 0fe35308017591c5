/*
 * Holds an object's test id and keeps CorvaneIdRegistry in step as the id changes or the component
 * is enabled and disabled.
 */
#include "game/testing/ids/CorvaneTestId.h"

#include "game/testing/ids/CorvaneIdRegistry.h"

namespace game::testing {

void CorvaneTestId::setTestId(std::string id) {
    // Must run before testId changes, because unregisterId finds the entry by the current id.
    if (!testId.empty()) CorvaneIdRegistry::unregisterId(this);
    testId = std::move(id);
    // On an inactive object the id is only stored; onEnable registers it later.
    if (isActiveAndEnabled() && !testId.empty()) CorvaneIdRegistry::registerId(this);
}

void CorvaneTestId::onEnable() { CorvaneIdRegistry::registerId(this); }

void CorvaneTestId::onDisable() { CorvaneIdRegistry::unregisterId(this); }

} // namespace game::testing
