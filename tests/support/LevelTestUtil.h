#pragma once
// Helpers shared by the level runtime tests: a running engine on a temp data
// folder and the fake clock, the platform services as test doubles, an
// optional scratch content folder, level assets made in code, and the
// game's state put back between tests.

#include "support/OnboardingTestUtil.h"
#include "support/TempDir.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/core/World.h"
#include "game/GameState.h"
#include "game/GameTypes.h"
#include "game/Constants.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelOrder.h"
#include "game/level/SingleLevel.h"
#include "game/level/rules/SingleLevelController.h"
#include "platform/doubles/ServiceDoubles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace level_test {

namespace fs = std::filesystem;
using game::SingleLevel;
using State = game::SingleLevel::LevelState;

using test_support::TempDir;

inline void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::trunc) << text;
}

// A level of world RoomA (or another) named "Room <room>".
inline std::shared_ptr<SingleLevel> makeLevel(const std::string& room) {
    auto level = std::make_shared<SingleLevel>();
    level->levelName = "Room " + room;
    level->levelWorld = static_cast<SingleLevel::Worlds>(room[0] - 'A');
    level->room = *engine::parseEnum<game::Constants::Rooms>(room);
    return level;
}

inline game::LevelsReordable makeLevels(const std::vector<std::string>& rooms) {
    game::LevelsReordable levels;
    for (const std::string& room : rooms) levels.Add(makeLevel(room));
    return levels;
}

inline std::vector<std::string> namesOf(const std::vector<std::shared_ptr<SingleLevel>>& levels) {
    std::vector<std::string> names;
    for (const auto& level : levels) names.push_back(level->levelName);
    return names;
}

// A running engine on a fresh data folder. Write content with writeContent
// and call startEngine (tests without content may start it at once).
class LevelFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { game::registerGameTypes(); }

    void SetUp() override { game::resetGameState(); }
    void TearDown() override {
        engine.reset();
        game::resetGameState();
    }

    fs::path dataDir() const { return tmp.path() / "data"; }
    // The scratch content folder, or shippedContent when set.
    fs::path contentDir() const { return shippedContent.empty() ? tmp.path() / "content" : shippedContent; }
    void writeContent(const std::string& relative, const std::string& text) { writeFile(contentDir() / relative, text); }

    void startEngine() {
        engine::EngineOptions options;
        options.dataDir = dataDir();
        options.contentDir = contentDir();
        options.clock = &clock;
        options.workerThreads = 1;
        engine = std::make_unique<engine::Engine>(options);
        engine->loop().setFixedFrameStep(1 / 60.0f);
        if (answeredConsent) {
            // A player past the consent step who allowed everything (forgetConsent undoes it).
            engine->settings().setString("gdprConsentStatus", "NotRequired");
            engine->settings().setInt("gdprConsentAds", 1);
            engine->settings().setInt("gdprConsentAnalytics", 1);
        }
        if (fs::exists(contentDir() / "catalogue.json")) {
            ASSERT_TRUE(engine->initializeContent());
        }
    }
    // The same data folder in a new engine, as after a restart.
    void restartEngine() {
        engine->quit();
        engine.reset();
        startEngine();
    }

    engine::World& world() { return engine->world(); }
    engine::SettingsStore& store() { return engine->settings(); }
    void forgetConsent() {
        for (const char* key : {"gdprConsentStatus", "gdprConsentAds", "gdprConsentAnalytics"}) store().deleteKey(key);
    }

    template <class T>
    T* add(const std::string& name, engine::GameObject* parent = nullptr) {
        return world().createObject(name, parent)->addComponent<T>();
    }

    // The shipped start scene up to its first room's start: the onboarding skipped, the
    // opening's story line tapped away.
    void startShippedFirstRoom() {
        shippedContent = fs::path(DESKBOUND_SOURCE_DIR) / "content";
        startEngine();
        ASSERT_TRUE(engine->scenes().loadScene("Start"));
        game::LevelManager::levelStarted.add([this] { ++shippedLevelStarts; });
        // The room loads on the worker pool: on a busy machine that takes many
        // frames, and an optimised build's frames can run out before it is read.
        for (int i = 0; i < 6000 && shippedLevelStarts == 0; ++i) {
            frames(1);
            if (shippedLevelStarts == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(shippedLevelStarts, 1);
        ASSERT_TRUE(test_support::passOpening([this](double s) { seconds(s); })) << "no opening blink and story line";
    }
    int shippedLevelStarts = 0;

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame();
    }
    void seconds(double s) { frames(static_cast<int>(std::ceil(s * 60 - 1e-6))); }

    TempDir tmp;
    fs::path shippedContent;
    bool answeredConsent = true; // startEngine stores the consent step's answers
    engine::FakeClock clock;
    platform::ServiceDoubles doubles; // what the game tells the platform
    std::unique_ptr<engine::Engine> engine;
};

} // namespace level_test
