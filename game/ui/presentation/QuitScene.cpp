#include "game/ui/presentation/QuitScene.h"

#include "engine/Engine.h"

namespace game {

void QuitScene::start() { startRoutine(QuitSoon(), "QuitSoon"); }

engine::Routine QuitScene::QuitSoon() {
    co_await engine::WaitSeconds{0.5f};
    if (engine::Engine* e = engine::Engine::current()) e->quit();
}

} // namespace game
