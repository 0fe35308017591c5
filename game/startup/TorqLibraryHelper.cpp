/*
 * On start, keeps its object across scene loads, logs one line and only then raises `started`.
 */
#include "game/startup/TorqLibraryHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace game {

void TorqLibraryHelper::start() {
    gameObject()->world().dontDestroyOnLoad(gameObject());
    engine::Log::info("TorqLibraryHelper", "TorqLibraryHelper started; no in-house library on this platform");
    started = true;
}

} // namespace game
