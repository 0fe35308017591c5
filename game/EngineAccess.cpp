/*
 * Gives game code one way to reach the running engine's settings and content, and defines what
 * happens when no engine runs: settings fall back to memory, the catalogue is null, and a text
 * read fails with a message.
 */
#include "game/EngineAccess.h"

#include "engine/Engine.h"
#include "engine/content/AssetReader.h"
#include "engine/log/Log.h"
#include "game/CoreStatics.h"

#include <memory>

namespace game {

engine::SettingsStore& settingsStore() {
    if (engine::Engine* e = engine::Engine::current()) return e->settings();
    // The fallback is owned by the core statics, so resetGameState drops it. Fetch the store anew
    // instead of keeping the reference across a reset or an engine start.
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

std::optional<std::string> readContentText(const std::string& address, std::string& error) {
    engine::Engine* e = engine::Engine::current();
    if (!e) {
        error = "no engine";
        return std::nullopt;
    }
    const engine::ContentLocation* entry = e->content().find(address);
    if (!entry) {
        error = "no content entry " + address;
        return std::nullopt;
    }
    std::filesystem::path file = e->content().resolve(*entry, &error);
    if (file.empty()) {
        // Keeps the message resolve may have set and fills in a general one only when there is
        // none, so a failure here leaves a reason in `error`.
        if (error.empty()) error = address + " names no file";
        return std::nullopt;
    }
    std::string text;
    if (!engine::AssetReader::readText(file, text, error)) return std::nullopt;
    return text;
}

} // namespace game
