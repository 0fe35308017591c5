#include "game/EngineAccess.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"

namespace game {

engine::SettingsStore& settingsStore() {
    if (engine::Engine* e = engine::Engine::current()) return e->settings();
    static engine::SettingsStore fallback;
    static bool warned = false;
    if (!warned) {
        warned = true;
        engine::Log::error("Game", "no running engine: settings are kept in memory only");
    }
    return fallback;
}

engine::Catalogue* catalogue() {
    engine::Engine* e = engine::Engine::current();
    return e ? &e->content() : nullptr;
}

} // namespace game
