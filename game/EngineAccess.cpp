#include "game/EngineAccess.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/CoreStatics.h"

#include <memory>

namespace game {

engine::SettingsStore& settingsStore() {
    if (engine::Engine* e = engine::Engine::current()) return e->settings();
    if (!coreStatics.fallbackStore) coreStatics.fallbackStore = std::make_shared<engine::SettingsStore>();
    if (!coreStatics.fallbackWarned) {
        coreStatics.fallbackWarned = true;
        engine::Log::error("Game", "no running engine: settings are kept in memory only");
    }
    return *coreStatics.fallbackStore;
}

engine::Catalogue* catalogue() {
    engine::Engine* e = engine::Engine::current();
    return e ? &e->content() : nullptr;
}

} // namespace game
