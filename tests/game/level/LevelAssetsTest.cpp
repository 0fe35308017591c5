// Level assets read from content: the level list, bad level files and
// repeated names.
#include "support/LevelTestUtil.h"

#include "game/level/LevelAssets.h"

#include <cctype>

using namespace level_test;

// Feeds level JSON to the reader in two ways and judges each by the levels that come out and the
// errors logged. The first test writes whole content files and a catalogue, starts the engine and
// lets LevelOrder load its list over several frames. The second calls LevelAssets::ReadLevel
// directly on parsed text. In both, a LogCapture has to be open before the reading starts, since
// an error logged earlier would not be in it.
class LevelAssetsTest : public LevelFixture {};

// Seven list entries give two levels. Broken does not parse, Copy repeats a name, Missing has no
// catalogue entry, Nameless has no levelName and 12 is not an address.
TEST_F(LevelAssetsTest, BadLevelFilesAreLeftOutWithAnErrorAndTheRestLoadsInListOrder) {
    // The unknown field "colour" is reported, yet the level is kept: an unknown field costs an
    // error, not the room.
    writeContent("levels/a2.json", R"({"levelName": "Room A2", "levelWorld": "RoomA", "room": "A2", "colour": "red",
                                      "taskCollection": [{"taskCollectionName": "Door", "hintGroup": 2,
                                        "tasks": [{"conditions": [{"conditionEvent": 4, "interactableNames": ["Key", "Door"], "amount": 2}]}]}]})");
    writeContent("levels/a1.json", R"({"levelName": "Room A1", "room": "A1", "levelChapter": "ChapterTwo"})");
    writeContent("levels/broken.json", R"({"levelName": "Room A3", )");
    // Listed after A2 and using its levelName, so the earlier level keeps the name and this one is
    // dropped.
    writeContent("levels/copy.json", R"({"levelName": "Room A2"})");
    writeContent("levels/nameless.json", R"({"room": "A4"})");
    writeContent("levels/list.json", R"({"levels": ["Levels/A2", "Levels/Broken", "Levels/A1", "Levels/Copy",
                                                   "Levels/Missing", "Levels/Nameless", 12]})");
    std::string entries;
    // "Missing" is not in this list on purpose, so its address leads nowhere. Each entry ends in a
    // comma, which stays valid JSON because the Levels/List entry is appended last.
    for (const char* name : {"A2", "A1", "Broken", "Copy", "Nameless"}) {
        std::string file = name;
        for (char& c : file) c = static_cast<char>(std::tolower(c));
        entries += R"({"address": "Levels/)" + std::string(name) + R"(", "file": "levels/)" + file +
                   R"(.json", "type": "json"},)";
    }
    writeContent("catalogue.json", R"({"entries": [)" + entries +
                                       R"({"address": "Levels/List", "file": "levels/list.json", "type": "json"}]})");
    startEngine();

    auto* order = add<game::LevelOrder>("LevelOrder");
    order->levelList = {"Levels/List"};
    engine::LogCapture log;
    // Loading takes some frames. The limit of 10 turns a load that never ends into a failed
    // assertion instead of a hang.
    for (int i = 0; i < 10 && !order->LevelsReady(); ++i) frames(1);
    ASSERT_TRUE(order->LevelsReady());
    // The order is that of the list (A2 before A1), not of the names.
    EXPECT_EQ(namesOf(order->finalLevels), (std::vector<std::string>{"Room A2", "Room A1"}));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Levels/Broken cannot be loaded"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Levels/Missing cannot be loaded"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "the level name Room A2 is taken"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "needs a levelName"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "colour: unknown field"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "is not an address"));

    const SingleLevel& a2 = *order->finalLevels[0];
    ASSERT_EQ(a2.taskCollection.size(), 1u);
    const auto& condition = a2.taskCollection[0].tasks.at(0).conditions.at(0);
    // The file gives the event as the number 4, which reads back as DroppedOn.
    EXPECT_EQ(condition.conditionEvent, game::ConditionEvent::DroppedOn);
    EXPECT_EQ(condition.interactableNames, (std::vector<std::string>{"Key", "Door"}));
    EXPECT_EQ(condition.amount, 2);
    EXPECT_EQ(a2.taskCollection[0].hintGroup, 2);
    EXPECT_EQ(a2.ReturnTotalStepsInLevel(), 1);
    EXPECT_FALSE(a2.IsMiniGameExists());
    EXPECT_EQ(order->finalLevels[1]->levelChapter, SingleLevel::Chapters::ChapterTwo);
    EXPECT_EQ(order->finalLevels[1]->maxPointAwarded.size(), 150u); // defaults where the file says nothing
}

// "levelState": 99 used to be taken as a state no code knows, which skipped
// the tutorial; every enum field now rejects numbers outside its values.
TEST_F(LevelAssetsTest, EnumFieldsTakeOnlyTheirValues) {
    struct Case {
        std::string value;
        bool accepted;
        SingleLevel::LevelState state; // the result: the value, or the default
    };
    using S = SingleLevel::LevelState;
    // Numbers, names and numbers written as text are accepted when they meet a declared value, so
    // "1" in quotes gives Active while 99 fails with or without quotes. The two huge numbers guard
    // against narrowing: cut to 32 bits they would become 1 and -1.
    const std::vector<Case> cases = {
        {"3", true, S::Completed},
        {"\"Skipped\"", true, S::Skipped},
        {"\"1\"", true, S::Active},
        {"99", false, S::Locked},
        {"-1", false, S::Locked},
        {"\"99\"", false, S::Locked},
        {"4294967297", false, S::Locked}, // 1 in the low 32 bits
        {"18446744073709551615", false, S::Locked},
        {"2.5", false, S::Locked},
        {"\"Activ\"", false, S::Locked},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the error of one value from being counted for the
        // next.
        engine::LogCapture log;
        auto level = game::LevelAssets::ReadLevel(
            engine::Json::parse(R"({"levelName": "Room A1", "levelState": )" + c.value + "}"), "Levels/Room A1");
        // A refused value does not cost the level. Only the field falls back to its default,
        // Locked.
        ASSERT_TRUE(level) << c.value;
        EXPECT_EQ(level->levelState, c.state) << c.value;
        // Checked in both directions: a refused value must log the error and an accepted one must
        // not.
        EXPECT_EQ(log.contains(engine::LogLevel::Error, "levelState: unknown value"), !c.accepted) << c.value;
        if (!c.accepted) {
            EXPECT_TRUE(log.contains(engine::LogLevel::Error, "(one of: Locked, Active, Skipped, Completed, FinalFinished, "
                                                              "FinalSkipped)"))
                << c.value;
        }
    }
}
