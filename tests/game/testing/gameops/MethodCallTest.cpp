// callMethod through a closed registry of named operations, and the game's
// own table of test operations reached over the executor.
#include "../TestingFixture.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "game/EngineAccess.h"
#include "game/economy/EconomyManager.h"
#include "game/testing/TestingStatics.h"
#include "game/testing/adapters/AdapterRegistry.h"
#include "game/testing/methods/MethodCommand.h"
#include "game/testing/methods/MethodRegistry.h"
#include "game/testing/operations/TestOperations.h"
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

using game::testing::Command;
using game::testing::MethodRegistry;
using game::testing::MethodResult;
using testing_test::TestingFixture;

namespace {

using Args = std::vector<MethodRegistry::Arg>;
using K = MethodRegistry::Kind;

// Exercises callMethod in two ways. The call() helper hands the command straight to MethodCommand
// with a registry of small probes built in SetUp, one for each kind of outcome; the later tests go
// through the executor and reach the game's own table. Both ways leave their answers in the
// fixture's list, which must be emptied between calls so that an answer is matched to its own
// command.
class MethodCallTest : public TestingFixture {
protected:
    void SetUp() override {
        TestingFixture::SetUp();
        registry.addStatic("Probe", "Three", {}, [](engine::Component*, const Args&) { return MethodResult::value("3"); });
        registry.addStatic("Probe", "Nothing", {}, [](engine::Component*, const Args&) { return MethodResult::none(); });
        // A parameter is a name, a kind and a default text. With nullopt it has no default;
        // "scale" falls back to "2", which is converted like a text the caller sent.
        registry.addStatic("Probe", "Twice", {{"n", K::Int, std::nullopt}, {"scale", K::Float, "2"}},
                           [](engine::Component*, const Args& a) {
                               // The arguments arrive already converted to their declared kinds,
                               // in declaration order, so get<int> and get<float> must match the
                               // kinds above. For "21" alone this is 21 * 2 = 42.
                               return MethodResult::value(std::to_string(std::get<int>(a[0]) * static_cast<int>(std::get<float>(a[1]))));
                           });
        // Registered twice under one name with different parameters. Calling it without arguments
        // is answered with INTERNAL_ERROR although this first form would fit: overloads aren't
        // picked by the number of texts.
        registry.addStatic("Probe", "Over", {}, [](engine::Component*, const Args&) { return MethodResult::none(); });
        registry.addStatic("Probe", "Over", {{"x", K::Text, std::nullopt}}, [](engine::Component*, const Args&) { return MethodResult::none(); });
        // The return type is spelled out because a body that only throws would otherwise be
        // deduced as void.
        registry.addStatic("Probe", "Throws", {}, [](engine::Component*, const Args&) -> MethodResult { throw std::runtime_error("door jammed"); });
        // An operation may refuse with a code of its own, which reaches the answer unchanged.
        registry.addStatic("Probe", "Refuses", {}, [](engine::Component*, const Args&) { return MethodResult::failure("NOT_BUILT", "no zoom zones"); });
        // The finder reads the lamp field at the time of the call, not now. It returns null until
        // a test sets the field, and the caller then gets INSTANCE_NOT_FOUND.
        registry.addInstance("Lamp", "Name", {}, [this]() -> engine::Component* { return lamp; },
                             [](engine::Component* c, const Args&) { return MethodResult::value(c->gameObject()->name()); });
        // Registered without a finder, since the type isn't a component; calling it gives
        // NOT_MONOBEHAVIOUR and the body isn't reached.
        registry.addPlainInstance("Record", "Size", {}, [](engine::Component*, const Args&) { return MethodResult::value("1"); });
    }
    game::testing::CommandResponse call(const std::string& type, const std::string& method, std::vector<std::string> args = {}) {
        Command c = command("callMethod");
        c.targetType = type;
        c.methodName = method;
        c.methodArgs = std::move(args);
        game::testing::MethodCommand::callMethod(*executor, c, nullptr, registry);
        // Each outcome, failures included, must produce one answer, and at once. Clearing the list
        // afterwards keeps this count valid for the next call.
        EXPECT_EQ(answers.size(), 1u);
        auto r = answers.back();
        answers.clear();
        return r;
    }
    MethodRegistry registry;
    engine::Component* lamp = nullptr;
};

} // namespace

TEST_F(MethodCallTest, AnswersEachOutcomeWithItsCode) {
    struct Case {
        std::string type, method;
        std::vector<std::string> args;
        bool success;
        // Holds the expected data when success is true and the expected error code when it is
        // false.
        std::string codeOrData;
    };
    // The rows cover success, bad arguments, failures inside the operation, unknown names and
    // missing fields. A type that isn't registered is turned away by name, whatever its method and
    // arguments, because only registered operations can be reached.
    const Case cases[] = {
        {"Probe", "Three", {}, true, "3"},
        {"Probe", "Nothing", {}, true, ""},
        {"Probe", "Twice", {"21"}, true, "42"},            // a missing text takes the default
        {"Probe", "Twice", {"5", "3", "extra"}, true, "15"}, // texts beyond the parameters are ignored
        {"Probe", "Twice", {"abc"}, false, "INVOCATION_ERROR"},
        {"Probe", "Over", {}, false, "INTERNAL_ERROR"},
        {"Probe", "Throws", {}, false, "INVOCATION_ERROR"},
        {"Probe", "Refuses", {}, false, "NOT_BUILT"},
        {"Probe", "Missing", {}, false, "METHOD_NOT_FOUND"},
        {"System.IO.File", "Delete", {"/etc/passwd"}, false, "TYPE_NOT_FOUND"},
        {"Lamp", "Name", {}, false, "INSTANCE_NOT_FOUND"},
        {"Record", "Size", {}, false, "NOT_MONOBEHAVIOUR"},
        {"", "Three", {}, false, "MISSING_PARAM"},
        {"Probe", "", {}, false, "MISSING_PARAM"},
    };
    for (const Case& c : cases) {
        auto r = call(c.type, c.method, c.args);
        SCOPED_TRACE(c.type + "." + c.method);
        EXPECT_EQ(r.success, c.success) << r.errorMessage;
        EXPECT_EQ(c.success ? r.data : r.errorCode, c.codeOrData);
    }
    // The message must quote the text that couldn't be converted, so the sender can tell which
    // argument was wrong.
    EXPECT_NE(call("Probe", "Twice", {"abc"}).errorMessage.find("'abc'"), std::string::npos);
    EXPECT_NE(call("Probe", "Throws").errorMessage.find("door jammed"), std::string::npos);
    // Any component will do, as the probe only reads the name of the object it sits on; the tagger
    // is simply one at hand.
    lamp = world().createObject("Desk lamp")->addComponent<game::testing::CorvaneRuntimeTagger>();
    EXPECT_EQ(call("Lamp", "Name").data, "Desk lamp");
}

TEST_F(MethodCallTest, TheGamesTableRegistersItsAdapterAndAnswersWithoutItsManagers) {
    // Hides the fixture's send() inside this test. It goes through HandleCommand without naming a
    // registry, so the game's table answers and not the probes.
    auto send = [&](const std::string& type, const std::string& method, std::vector<std::string> args = {}) {
        Command c = command("callMethod");
        c.targetType = type;
        c.methodName = method;
        c.methodArgs = std::move(args);
        executor->HandleCommand(c, nullptr);
        auto r = answers.back();
        answers.clear();
        return r;
    };
    // The result is the number of adapters newly registered, hence 1 and then 0 for the same call.
    EXPECT_EQ(send("AdapterRegistry", "DiscoverAndRegister").data, "1");
    EXPECT_EQ(send("AdapterRegistry", "DiscoverAndRegister").data, "0"); // already registered
    ASSERT_TRUE(game::testing::AdapterRegistry::current());
    EXPECT_EQ(game::testing::AdapterRegistry::current()->gameName(), "Sallowmere");

    EXPECT_TRUE(send("TestGameAdapter", "CloseZoomZone").success); // no zone open: a warning only
    EXPECT_EQ(send("TestGameAdapter", "SetLanguage", {"German"}).data, "false"); // no LanguageManager
    EXPECT_EQ(send("TestGameAdapter", "FinishKeypad").data, "false"); // no keypad
    EXPECT_EQ(send("TestGameAdapter", "RemoveAds", {"x"}).errorCode, "NOT_AVAILABLE"); // no EconomyManager
    // A one-scene room: nothing to switch, every object on the scene shown.
    EXPECT_EQ(send("TestGameAdapter", "IsMultiSceneActive").data, "false");
    EXPECT_EQ(send("TestGameAdapter", "SwitchScene").data, "false");
    EXPECT_EQ(send("TestGameAdapter", "IsObjectOnCurrentScene", {"x"}).data, "true");
    EXPECT_EQ(send("TestGameAdapter", "SwitchSceneForObject", {"x"}).data, "false");
    EXPECT_EQ(send("TestGameAdapter", "SkipMinigame").data, "false");
    EXPECT_EQ(send("TestGameAdapter", "SpawnLevelByID", {"A1"}).errorCode, "NOT_AVAILABLE");
    EXPECT_EQ(send("TestGameAdapter", "OpenDialog", {"levelDone"}).data, "false"); // no UIManager

    // With a UI manager present the same OpenDialog call succeeds, so the "false" before it came
    // from the missing manager and not from the name.
    auto* ui = world().createObject("UI")->addComponent<game::UIManager>();
    EXPECT_EQ(send("TestGameAdapter", "OpenDialog", {"levelDone"}).data, "true"); // names ignore case
    EXPECT_TRUE(ui->IsThisDialogActive(game::DialogIDs::LevelDone));
    EXPECT_EQ(send("TestGameAdapter", "IsLevelComplete").data, "true");
    // "3" stands for LevelDone here: closing it ends the state that IsLevelComplete reports on the
    // next line.
    EXPECT_EQ(send("TestGameAdapter", "CloseDialog", {"3"}).data, "true"); // a number is the value itself
    EXPECT_EQ(send("TestGameAdapter", "IsLevelComplete").data, "false");
    EXPECT_EQ(send("TestGameAdapter", "OpenDialog", {"NoSuchDialog"}).data, "false");
}

TEST_F(MethodCallTest, TheFrameRateOperationPacesTheLoopAndRemovesTheAds) {
    auto send = [&](const std::string& method, std::vector<std::string> args = {}) {
        Command c = command("callMethod");
        c.targetType = "TestGameAdapter";
        c.methodName = method;
        c.methodArgs = std::move(args);
        executor->HandleCommand(c, nullptr);
        auto r = answers.back();
        answers.clear();
        return r;
    };
    auto* economy = world().createObject("Economy")->addComponent<game::EconomyManager>();
    engine::FrameLoop& loop = engine->loop();
    // Establishes that vertical sync starts on, so the 0 found after each call is the operation's
    // doing.
    ASSERT_EQ(loop.vSyncCount(), 1);
    struct Case {
        std::string fps;
        double rate;
    };
    // Text that is no number, and empty text, both give 60; "30" and "144" are taken as they are.
    for (const Case& c : {Case{"30", 30}, Case{"abc", 60}, Case{"", 60}, Case{"144", 144}}) {
        EXPECT_EQ(send("SetTargetFrameRate", {c.fps}).data, std::to_string(static_cast<int>(c.rate))) << c.fps;
        EXPECT_EQ(loop.targetFrameRate(), c.rate) << c.fps;
        EXPECT_EQ(loop.vSyncCount(), 0) << c.fps;
        const auto report = nlohmann::json::parse(send("GetFrameRate").data);
        EXPECT_EQ(report.at("targetFrameRate").get<double>(), c.rate);
        EXPECT_EQ(report.at("vSyncCount").get<int>(), 0);
        // No frame runs between the command and this line, so the report and the live clock must
        // agree exactly.
        EXPECT_EQ(report.at("frameCount").get<int64_t>(), engine::Time::frameCount());
        EXPECT_EQ(report.at("gameTime").get<double>(), engine::Time::time());
    }
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeRight);
    EXPECT_TRUE(economy->inventory.adsAreRemoved) << "the frame-rate operation removes the ads too";

    // The flag is cleared first, or the frame-rate operation's effect would make the RemoveAds
    // check pass by itself.
    economy->inventory.adsAreRemoved = false;
    EXPECT_TRUE(send("RemoveAds").success);
    EXPECT_TRUE(economy->inventory.adsAreRemoved);
    // Puts the loop's pacing back, with the vertical sync count the test began with.
    loop.setTargetFrameRate(0);
    loop.setVSyncCount(1);
}

TEST_F(MethodCallTest, ScreenshotsStayInsideTheDataFolder) {
    const std::filesystem::path data = "/data";
    using game::testing::TestOperations;
    EXPECT_EQ(TestOperations::screenshotPath(data, "a.png"), data / "screenshots" / "a.png");
    // The path is normalised: the "." step disappears, while the subfolder is kept.
    EXPECT_EQ(TestOperations::screenshotPath(data, "run1/./a.png"), data / "screenshots" / "run1" / "a.png");
    // Empty and absolute names are refused, and so are those that climb out. "run/../../a.png"
    // enters run, returns to screenshots and then leaves it. "../a.png" would still lie within the
    // data folder, so the limit is the screenshots folder.
    for (const char* bad : {"", "/tmp/a.png", "../a.png", "run/../../a.png", ".."})
        EXPECT_FALSE(TestOperations::screenshotPath(data, bad)) << bad;

    Command c = command("callMethod");
    c.targetType = "TestGameAdapter";
    c.methodName = "TakeScreenshot";
    // The same rule seen through the command: a refused path becomes an INVALID_PARAM answer.
    c.methodArgs = {"../../outside.png"};
    executor->HandleCommand(c, nullptr);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers.front().errorCode, "INVALID_PARAM");
}

TEST_F(MethodCallTest, ScreenshotToMemoryIsABase64Png) {
    Command c = command("callMethod");
    c.targetType = "TestGameAdapter";
    c.methodName = "TakeScreenshotToMemory";
    executor->HandleCommand(c, nullptr);
    EXPECT_EQ(answers.back().data, ""); // nothing to capture yet
    game::testing::testingStatics.frameCapture.capture = [] { return std::optional(engine::Image(4, 3)); };
    answers.clear();
    executor->HandleCommand(c, nullptr);
    ASSERT_TRUE(answers.back().success);
    // Eight Base64 characters hold six bytes, so this compares the first six of the signature's
    // eight.
    EXPECT_EQ(answers.back().data.substr(0, 8), "iVBORw0K"); // the PNG signature in Base64
}

TEST_F(MethodCallTest, SetPlayerPrefStoresZeroWhenTheTypeIsNamed) {
    struct Case {
        std::string key, type;
        engine::SettingsType stored;
    };
    for (const Case& p : {Case{"ZeroInt", "int", engine::SettingsType::Int}, Case{"ZeroFloat", "float", engine::SettingsType::Float},
                          Case{"Untyped", "", engine::SettingsType::String}}) {
        Command set = command("setPlayerPref");
        set.key = p.key;
        // For this command `text` carries the type's name. Value, int and float are left unset, so
        // without a type the entry becomes an empty string; "int" or "float" makes the same zero a
        // number that reads back as "0".
        set.text = p.type;
        executor->HandleCommand(set, nullptr);
        ASSERT_TRUE(answers.back().success) << p.key;
        Command get = command("getPlayerPref");
        get.key = p.key;
        executor->HandleCommand(get, nullptr);
        EXPECT_EQ(answers.back().data, p.type.empty() ? "" : "0") << p.key;
        // The type is read from the running store, since an answer of "0" alone can't tell an int
        // from a float.
        auto entry = game::settingsStore().entry(p.key);
        ASSERT_TRUE(entry);
        EXPECT_EQ(engine::settingsTypeOf(*entry), p.stored) << p.key;
    }
}
