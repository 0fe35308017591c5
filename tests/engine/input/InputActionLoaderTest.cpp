/*
 * Checks how control paths and JSON text become action maps, actions and bindings. The loader
 * writes into the input system it is given, and the tests then look the results up by "Map/Action"
 * path and sometimes drive them with injected events. Faults in single entries are logged with
 * their place in the file while the rest still loads, but a document of the wrong overall shape
 * loads nothing and returns false. Loading again updates existing maps and actions in place, so
 * pointers to them stay usable.
 */
#include "InputTestUtil.h"

#include "engine/log/Log.h"

#include <fstream>
#include <sstream>

using namespace engine;
using namespace input_test;

namespace {

using LoaderFixture = InputFixture;

// The first ```json block of a markdown file.
std::string jsonBlock(const std::string& path) {
    // A file that can't be opened yields an empty text, so the search below fails and the result
    // is empty. Callers have to test for that.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    size_t start = s.find("```json\n");
    if (start == std::string::npos) return {};
    // Skips the opening fence, which is 8 characters with its line break. If no closing fence
    // follows, the count passed to substr exceeds what is left and the rest of the text is
    // returned.
    start += 8;
    return s.substr(start, s.find("```", start) - start);
}

} // namespace

// Parsing ignores case, but printing always gives one canonical spelling: "KEYBOARD/digit7" comes
// back as "keyboard/Digit7".
TEST(InputBinding, PathsParseAndPrint) {
    struct Case { const char* text; const char* path; };
    for (Case c : {Case{"keyboard/Escape", "keyboard/Escape"}, Case{"KEYBOARD/digit7", "keyboard/Digit7"},
                   Case{"keyboard/f12", "keyboard/F12"}, Case{"mouse/middle", "mouse/Middle"},
                   Case{"gamepad/South", "gamepad/South"}, Case{"gamepad/dpadleft", "gamepad/DpadLeft"},
                   Case{"gamepad/RightStick", "gamepad/RightStick"},
                   Case{"gamepad/LeftTrigger", "gamepad/LeftTrigger"}, Case{"pointer/position", "pointer/Position"},
                   Case{"Pointer/Delta", "pointer/Delta"}, Case{"pointer/PRESS", "pointer/Press"}}) {
        auto b = InputBinding::parse(c.text);
        // Stops the test here on a failed parse, because the next line dereferences the optional.
        ASSERT_TRUE(b.has_value()) << c.text;
        EXPECT_EQ(b->path(), c.path);
    }
    // These miss a device or control, name a control the device lacks, or have a part too many.
    // Digits need their full name, so "keyboard/3" fails where "keyboard/Digit7" parses.
    for (const char* bad : {"", "Escape", "keyboard/", "keyboard/3", "keyboard/Esc", "mouse/Position",
                            "gamepad/Trigger", "joystick/South", "keyboard/Escape/x"}) {
        EXPECT_FALSE(InputBinding::parse(bad).has_value()) << bad;
    }
}

// Loads the example from the documentation itself, so changing the names, bindings or numbers
// there can break this test.
TEST_F(LoaderFixture, TheDocumentedExampleLoadsAndWorks) {
    std::string json = jsonBlock(std::string(DESKBOUND_SOURCE_DIR) + "/docs/input-actions.md");
    ASSERT_FALSE(json.empty());
    LogCapture log;
    ASSERT_TRUE(InputActionLoader::load(input, json, "input-actions.md"));
    // The streamed message is evaluated only when the expectation fails, and then there is at
    // least one entry for front() to return.
    EXPECT_TRUE(log.entries().empty()) << log.entries().front().message;

    ASSERT_EQ(input.actionMapCount(), 2);
    InputActionMap& room = *input.findActionMap("Room");
    EXPECT_TRUE(room.enabled());
    EXPECT_FALSE(input.findActionMap("Debug")->enabled());
    EXPECT_FALSE(input.findAction("Debug/Console")->enabled());

    InputAction& back = *input.findAction("Room/Back");
    EXPECT_EQ(back.type(), InputActionType::Button);
    ASSERT_EQ(back.bindings().size(), 2u);
    EXPECT_EQ(back.bindings()[1].path(), "gamepad/East");
    EXPECT_FLOAT_EQ(input.findAction("Room/Inspect")->holdDuration(), 0.4f);
    EXPECT_EQ(input.findAction("Room/Point")->type(), InputActionType::PassThrough);
    EXPECT_FLOAT_EQ(input.findAction("Room/Move")->bindings()[0].deadZone(), 0.2f);
    EXPECT_FLOAT_EQ(input.findAction("Room/Zoom")->bindings()[0].threshold(), 0.1f);

    input.injectKey(Key::Escape, true);
    // One touch feeds both the press and the position actions. After a single frame Inspect has
    // only started, as its hold of 0.4 seconds has not passed yet.
    input.injectTouch(0, TouchPhase::Began, {30, 40});
    frame();
    EXPECT_TRUE(back.wasPerformedThisFrame());
    EXPECT_TRUE(input.findAction("Room/Press")->wasPerformedThisFrame());
    EXPECT_EQ(input.findAction("Room/Inspect")->phase(), InputActionPhase::Started);
    EXPECT_EQ(input.findAction("Room/Point")->readVec2(), (Vec2{30, 40}));
}

TEST_F(LoaderFixture, BadEntriesAreReportedAndTheRestLoads) {
    // Almost every entry has a fault of its own, next to valid neighbours that must survive it.
    // Positions matter: the messages below number actions and bindings as they stand here, so a
    // dropped entry does not shift the numbers after it.
    const char* json = R"({
      "maps": [
        { "name": "Room", "enabled": true, "colour": 3, "actions": [
          { "name": "Back", "bindings": ["keyboard/Esc", "keyboard/Escape", 5, {"threshold": 1}] },
          { "name": "Spin", "type": "Spinner", "bindings": ["gamepad/South"] },
          { "name": "Aim", "type": "Value", "hold": 1, "bindings": [
              { "control": "gamepad/LeftStick", "deadZone": 4, "invert": true }] },
          { "name": "Fire", "hold": "long", "bindings": [{ "control": "gamepad/RightTrigger", "threshold": -1 }] },
          { "type": "Button", "bindings": [] },
          { "name": "Wait", "hold": -2, "bindings": ["keyboard/W"] },
          { "name": "Lost" }
        ]},
        { "actions": [] },
        { "name": "NoActions" }
      ]
    })";
    LogCapture log;
    // Faulty entries don't make the load fail; only a document without a usable 'maps' list does.
    EXPECT_TRUE(InputActionLoader::load(input, json, "room.json"));
    const Strings expected = {
        "room.json: map 'Room': unknown field 'colour'",
        "room.json: map 'Room' action 0 'Back' binding 0: unknown control 'keyboard/Esc'",
        "room.json: map 'Room' action 0 'Back' binding 2: binding must be a control path or an object",
        "room.json: map 'Room' action 0 'Back' binding 3: binding without 'control'",
        "room.json: map 'Room' action 1 'Spin': unknown type \"Spinner\"; taken as Button",
        "room.json: map 'Room' action 2 'Aim': 'hold' applies to Button actions only",
        "room.json: map 'Room' action 2 'Aim' binding 0: unknown field 'invert'",
        "room.json: map 'Room' action 2 'Aim' binding 0: deadZone must be within 0..1",
        "room.json: map 'Room' action 3 'Fire': 'hold' must be a number",
        "room.json: map 'Room' action 3 'Fire' binding 0: threshold must be within 0..1",
        "room.json: map 'Room' action 4: action needs a 'name'",
        "room.json: map 'Room' action 5 'Wait': 'hold' must not be negative",
        "room.json: map 'Room' action 6 'Lost': 'bindings' must be a list",
        "room.json: map 1: map needs a 'name'",
        "room.json: map 'NoActions': 'actions' must be a list",
    };
    for (const std::string& line : expected) EXPECT_TRUE(log.contains(LogLevel::Error, line)) << line;
    // With each expected line found above, the equal count shows that nothing further was logged.
    EXPECT_EQ(log.entries().size(), expected.size());
    log.clear();

    InputAction& back = *input.findAction("Room/Back");
    // Three of the four bindings were refused, so the one valid path moves up to index 0.
    ASSERT_EQ(back.bindings().size(), 1u);
    EXPECT_EQ(back.bindings()[0].path(), "keyboard/Escape");
    // An unknown type costs only the type: the action is kept as a Button.
    EXPECT_EQ(input.findAction("Room/Spin")->type(), InputActionType::Button);
    // A refused number leaves the binding's default in place. For the dead zone that is -1, a
    // value outside the valid range 0..1, and for the threshold it is 0.5.
    EXPECT_FLOAT_EQ(input.findAction("Room/Aim")->bindings()[0].deadZone(), -1);
    EXPECT_FLOAT_EQ(input.findAction("Room/Fire")->bindings()[0].threshold(), 0.5f);
    // An action without a usable bindings list still exists and can be found, but nothing can
    // trigger it.
    EXPECT_TRUE(input.findAction("Room/Lost")->bindings().empty());
    EXPECT_EQ(input.findAction("Room/Wait")->holdDuration(), 0);
    EXPECT_EQ(input.findActionMap("Room")->action(0), &back);
    EXPECT_EQ(input.findActionMap("Room")->action(9), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "map Room: action index 9 out of range"));

    input.injectKey(Key::Escape, true);
    frame();
    EXPECT_TRUE(back.wasPerformedThisFrame());
}

// Four ways to fail as a whole: cut-off JSON, a list at the top, 'maps' that is not a list, and an
// unreadable file. Each returns false and logs the source name that was passed in.
TEST_F(LoaderFixture, BrokenFilesLoadNothing) {
    LogCapture log;
    EXPECT_FALSE(InputActionLoader::load(input, "{ \"maps\": [", "cut.json"));
    EXPECT_FALSE(InputActionLoader::load(input, "[1, 2]", "list.json"));
    EXPECT_FALSE(InputActionLoader::load(input, "{\"maps\": {}}", "object.json"));
    EXPECT_FALSE(InputActionLoader::loadFile(input, "/nonexistent/actions.json"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "cut.json: not valid JSON"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "list.json: expected an object with a 'maps' list"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "object.json: expected an object with a 'maps' list"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "/nonexistent/actions.json: cannot read"));
    // No map may be left behind by a failed load, not even an empty one.
    EXPECT_EQ(input.actionMapCount(), 0);
}

TEST_F(LoaderFixture, LoadingAgainReplacesBindingsOfTheSameActions) {
    ASSERT_TRUE(InputActionLoader::load(
        input, R"({"maps": [{"name": "M", "enabled": true, "actions": [
                    {"name": "Go", "hold": 0.5, "bindings": ["keyboard/G", "keyboard/Enter"]}]}]})",
        "first"));
    InputAction* go = input.findAction("M/Go");
    ASSERT_NE(go, nullptr);
    // This text leaves out both "hold" and "enabled", and they behave differently: the missing
    // hold resets the action to 0, while the missing enabled flag leaves the map as it was.
    ASSERT_TRUE(InputActionLoader::load(
        input, R"({"maps": [{"name": "M", "actions": [{"name": "Go", "bindings": ["keyboard/Space"]}]}]})",
        "second"));
    // The same object must be reused, since other code may hold pointers to it or listen to its
    // events.
    EXPECT_EQ(input.findAction("M/Go"), go);
    ASSERT_EQ(go->bindings().size(), 1u);
    EXPECT_EQ(go->bindings()[0].path(), "keyboard/Space");
    EXPECT_EQ(go->holdDuration(), 0);
    EXPECT_TRUE(go->enabled()); // the map kept its state

    std::string path = ::testing::TempDir() + "input_actions_test.json";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before loadFile reads it.
    std::ofstream(path) << R"({"maps": [{"name": "M", "enabled": false, "actions": []}]})";
    EXPECT_TRUE(InputActionLoader::loadFile(input, path));
    // An explicit false does switch the map off. The action is not listed in this file, yet it
    // still exists and follows its map.
    EXPECT_FALSE(go->enabled());
}
