/*
 * Checks that components can still reach the engine while its destructor takes the world down. Two
 * objects, one in the scene and one kept across loads, push to a shared log from their disable and
 * destroy callbacks. The engine lives in an inner block, so the log is complete once that block
 * ends, and the test then compares both the entries and their order.
 */
#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/Clock.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Reaches the engine's services when it is disabled and destroyed, as game
// components do when the game quits with a dialog open.
class ServiceUser : public Behaviour {
public:
    ServiceUser(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    void onDisable() override { use("disable"); }
    void onDestroy() override { use("destroy"); }

private:
    // Asks for the current engine at each call instead of keeping a pointer. If there is none it
    // logs a different entry, so an engine that is gone too early shows up as a mismatch in the
    // final comparison and not as a null dereference.
    void use(const char* when) {
        Engine* engine = Engine::current();
        if (!engine) {
            log_.push_back(tag_ + ":" + when + ":no engine");
            return;
        }
        engine->content().find("Sounds/Door");
        engine->settings().setInt("teardown", 1);
        log_.push_back(tag_ + ":" + when);
    }
    std::vector<std::string>& log_;
    std::string tag_;
};

} // namespace

TEST(EngineTeardown, ComponentsDisableAndDestroyWhileTheServicesStillExist) {
    test_support::TempDir dir;
    FakeClock clock;
    // The log and the clock are declared outside the block because the engine's destructor still
    // runs callbacks that push to the log.
    std::vector<std::string> log;
    {
        EngineOptions options;
        options.dataDir = dir.path() / "data";
        options.cacheDir = dir.path() / "cache";
        options.contentDir = dir.path() / "content";
        options.clock = &clock;
        options.workerThreads = 1;
        Engine engine(options);
        World& world = engine.world();
        world.createObject("InScene")->addComponent<ServiceUser>(log, "scene");
        GameObject* kept = world.createObject("Persistent");
        kept->addComponent<ServiceUser>(log, "persistent");
        world.dontDestroyOnLoad(kept);
        engine.frame();
    }
    // The scene's objects go first, the persistent ones last; each reached the engine.
    EXPECT_EQ(log, (std::vector<std::string>{"scene:disable", "scene:destroy", "persistent:disable",
                                             "persistent:destroy"}));
}
