/*
 * Hands out one shared runner kept in testingStatics, building it on first use on an object that
 * survives scene changes; callers must expect null when there is no runner yet and no engine is
 * running.
 */
#include "game/testing/gameadapter/TestCoroutineRunner.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/testing/TestingStatics.h"

namespace game::testing {

TestCoroutineRunner* TestCoroutineRunner::Instance() {
    if (TestCoroutineRunner* runner = testingStatics.coroutineRunner.get()) return runner;
    engine::Engine* running = engine::Engine::current();
    if (!running) return nullptr;
    engine::GameObject* host = running->world().createObject("TestCoroutineRunner");
    running->world().dontDestroyOnLoad(host);
    TestCoroutineRunner* runner = host->addComponent<TestCoroutineRunner>();
    testingStatics.coroutineRunner = runner;
    return runner;
}

} // namespace game::testing
