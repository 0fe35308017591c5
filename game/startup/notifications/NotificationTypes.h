#pragma once
// Registers the types of local notifications and the small platform
// services (consent-step texts and online gate, device tier, review,
// launcher icon) that data may name.

namespace engine {
class TypeRegistry;
}

namespace game {

void registerNotificationTypes(engine::TypeRegistry& reg);

} // namespace game
