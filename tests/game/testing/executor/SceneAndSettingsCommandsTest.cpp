// loadScene, getCurrentScene and the settings commands, against a scratch
// content folder and data folder.
#include "../TestingFixture.h"

#include "engine/core/Time.h"
#include "engine/services/SettingsStore.h"
#include "game/testing/ids/CorvaneIdRegistry.h"

#include <gtest/gtest.h>

using game::testing::Command;
using testing_test::TestingFixture;

namespace {

// Drives the scene and settings commands through the executor against files the fixture writes.
// Scene answers come frames after the command, so those tests let time run until the answer
// arrives; settings answers are taken right after sending. The time scale is shared engine state,
// which the scene test changes and puts back.
class SceneAndSettingsCommandsTest : public TestingFixture {
protected:
    void SetUp() override {
        // The scene file is written before the base SetUp, so it is already there for whatever
        // that opens.
        writeContent("scenes/Study.json", R"({"name": "Study", "objects": [
            {"name": "Desk", "components": [{"type": "SpriteRenderer"}]}]})");
        TestingFixture::SetUp();
    }
    Command load(const std::string& sceneName, const std::string& text = {}) {
        Command c = command("loadScene");
        c.sceneName = sceneName;
        c.text = text;
        return c;
    }
};

} // namespace

TEST_F(SceneAndSettingsCommandsTest, LoadSceneAnswersOnceTheNewSceneIsTaggedAndSettled) {
    send(load("", "Study")); // the name may come in `text`
    EXPECT_TRUE(answers.empty());
    // At 60 frames a second the twelve frames take 0.2 s and the fixed wait 0.3 s, about 0.5 s in
    // all, which the bounds below enclose.
    double waited = runUntilAnswered(2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers.front().success) << answers.front().errorMessage;
    // Read next frame, built the frame after, 10 frames, then 0.3 s.
    EXPECT_GT(waited, 0.45);
    EXPECT_LT(waited, 0.6);
    EXPECT_TRUE(game::testing::CorvaneIdRegistry::isActive("desk")) << "tagged before the answer";
    answers.clear();

    send(command("getCurrentScene"));
    EXPECT_EQ(take()->data, "Study");

    // With the time scale at 0 the last 0.3 s stand still.
    engine::Time::setTimeScale(0);
    send(command("reloadScene"));
    // Two seconds is far longer than the load above took, so only the stopped scale can be holding
    // the answer back.
    seconds(2);
    EXPECT_TRUE(answers.empty());
    engine::Time::setTimeScale(1);
    runUntilAnswered(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers.front().success);
    EXPECT_TRUE(game::testing::CorvaneIdRegistry::isActive("desk")) << "the same id after the reload";
}

TEST_F(SceneAndSettingsCommandsTest, SettingsAreStoredByTheFirstGivenValueReadBackInTheirTypeAndSaved) {
    struct Pref {
        std::string key, value;
        int32_t intValue;
        float floatValue;
        engine::SettingsType stored;
        std::string readBack;
    };
    // The text value wins, then a nonzero int, then a nonzero float. "Text" also carries 7 and 1.5
    // and still stores "5"; with nothing given, "Zero" becomes an empty string entry, not a
    // number.
    const std::vector<Pref> prefs = {
        {"Text", "5", 7, 1.5f, engine::SettingsType::String, "5"},
        {"Count", "", 42, 1.5f, engine::SettingsType::Int, "42"},
        {"Volume", "", 0, 0.25f, engine::SettingsType::Float, "0.25"},
        {"Zero", "", 0, 0.0f, engine::SettingsType::String, ""},
    };
    for (const Pref& p : prefs) {
        Command set = command("setPlayerPref");
        set.key = p.key;
        set.value = p.value;
        set.intValue = p.intValue;
        set.floatValue = p.floatValue;
        send(set);
        EXPECT_TRUE(take()->success) << p.key;
        Command get = command("getPlayerPref");
        get.key = p.key;
        send(get);
        auto r = take();
        EXPECT_TRUE(r->success) << p.key;
        EXPECT_EQ(r->data, p.readBack) << p.key;
    }
    // On disk when the answer went out.
    engine::SettingsStore onDisk;
    // A second store opened on the same folder sees what was written there, not what the running
    // store holds in memory.
    ASSERT_TRUE(onDisk.open(dataDir()));
    for (const Pref& p : prefs) {
        auto entry = onDisk.entry(p.key);
        ASSERT_TRUE(entry) << p.key;
        EXPECT_EQ(engine::settingsTypeOf(*entry), p.stored) << p.key;
    }
}
