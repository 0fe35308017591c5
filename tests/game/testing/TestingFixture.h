#pragma once
// A running engine with the test server's object (not listening), its
// command executor answering into a list and a tagger, on top of a fixture
// that starts the engine (or leaves that to this one).

#include "ScriptedAdapter.h"
#include "support/LevelTestUtil.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/testing/adapters/AdapterRegistry.h"
#include "game/testing/executor/CorvaneCommandExecutor.h"
#include "game/testing/ids/CorvaneRuntimeTagger.h"
#include "game/testing/ids/CorvaneTestId.h"
#include "game/testing/server/CorvaneServer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testing_test {

template <class Base> class TestingFixtureOn : public Base {
protected:
    using Base::clock;
    using Base::engine;
    using Base::frames;
    using Base::world;

    void SetUp() override {
        engine::Screen::reset(); // tests that resize the screen must not move the next one's points
        Base::SetUp();
        if (!engine) this->startEngine();
        engine::GameObject* rig = world().createObject("[CorvaneUTester]");
        world().dontDestroyOnLoad(rig);
        rig->addComponent<game::testing::CorvaneServer>();
        executor = rig->addComponent<game::testing::CorvaneCommandExecutor>();
        executor->setResponder([this](const auto&, game::testing::CommandResponse r) { answers.push_back(std::move(r)); });
        tagger = rig->addComponent<game::testing::CorvaneRuntimeTagger>();
    }

    std::shared_ptr<ScriptedAdapter> registerAdapter() {
        auto adapter = std::make_shared<ScriptedAdapter>();
        game::testing::AdapterRegistry::registerAdapter(adapter);
        return adapter;
    }
    // A drawn object tagged at once under its kebab-case name.
    engine::GameObject* tagged(const std::string& name) {
        engine::GameObject* go = world().createObject(name);
        go->addComponent<engine::SpriteRenderer>();
        tagger->scanAndTagAll();
        return go;
    }
    game::testing::Command command(const std::string& action, const std::string& target = {}) {
        game::testing::Command c;
        c.action = action;
        c.objectId = target;
        c.requestId = "r-" + action;
        return c;
    }
    void send(const game::testing::Command& c) { executor->HandleCommand(c, nullptr); }
    // The only answer so far (and forgets it); none when there is none.
    std::optional<game::testing::CommandResponse> take() {
        if (answers.size() != 1) return std::nullopt;
        auto r = answers.front();
        answers.clear();
        return r;
    }
    // Frames of 1/60 s with the fake real-time clock moving along.
    void realSeconds(double s) {
        for (int i = 0; i < static_cast<int>(std::ceil(s * 60 - 1e-6)); ++i) {
            clock.advance(1 / 60.0);
            frames(1);
        }
    }
    // Frames of 1/60 s until an answer comes or `limit` seconds passed; the seconds waited.
    double runUntilAnswered(double limit) {
        int n = 0;
        while (answers.empty() && n < static_cast<int>(limit * 60) + 1) {
            frames(1);
            ++n;
        }
        return n / 60.0;
    }

    game::testing::CorvaneCommandExecutor* executor = nullptr;
    game::testing::CorvaneRuntimeTagger* tagger = nullptr;
    std::vector<game::testing::CommandResponse> answers;
};

using TestingFixture = TestingFixtureOn<level_test::LevelFixture>;

} // namespace testing_test
