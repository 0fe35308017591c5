// The level-order record: its JSON form and what counts as a readable record.
#include "support/LevelTestUtil.h"

#include "game/level/LevelsOrderList.h"

using game::LevelsOrderList;

// The text is compared character for character, so a changed member order or added whitespace in
// the writer fails here. A default-built record still writes both members, with its empty list as
// [].
TEST(LevelsOrderListTest, WritesCompactJsonWithTheMembersInOrder) {
    game::registerGameTypes();
    LevelsOrderList list;
    list.levelNames = {"Room A1", "Room B2"};
    EXPECT_EQ(list.GetJson(), R"({"lvlOrderVersion":"default","levelNames":["Room A1","Room B2"]})");
    EXPECT_EQ(LevelsOrderList().GetJson(), R"({"lvlOrderVersion":"default","levelNames":[]})");
}

// A load merges into the record: a member missing from the JSON keeps its value, here the version
// "default".
TEST(LevelsOrderListTest, LoadFromJsonOverwritesOnlyTheMembersPresent) {
    game::registerGameTypes();
    LevelsOrderList list;
    ASSERT_TRUE(list.LoadFromJson(R"({"levelNames":["Room C1"]})"));
    EXPECT_EQ(list.lvlOrderVersion, "default");
    EXPECT_EQ(list.levelNames, std::vector<std::string>{"Room C1"});

    // The capture starts after the good load, so the error found below comes from the broken text.
    engine::LogCapture log;
    EXPECT_FALSE(list.LoadFromJson("{oops"));
    // A failed parse must leave the names loaded earlier in place.
    EXPECT_EQ(list.levelNames, std::vector<std::string>{"Room C1"});
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "not valid JSON"));
}

TEST(LevelsOrderListTest, ContainsComparesExactly) {
    LevelsOrderList list;
    list.levelNames = {"Room A1"};
    EXPECT_TRUE(list.Contains("Room A1"));
    EXPECT_FALSE(list.Contains("room a1"));
    EXPECT_FALSE(list.Contains("Room A"));
}

// Parse needs levelNames as a list of texts, which may be empty. The version may be missing and
// then reads "default", but a version of another type rejects the whole record.
TEST(LevelsOrderListTest, ParseAcceptsOnlyCompleteRecords) {
    struct Case {
        const char* text;
        bool readable;
    } cases[] = {
        {R"({"lvlOrderVersion":"v3","levelNames":["Room A2","Room A1"]})", true},
        {R"({"levelNames":[]})", true},
        {R"({"lvlOrderVersion":"v3"})", false},             // no names
        {R"({"levelNames":"Room A1"})", false},              // not a list
        {R"({"levelNames":["Room A1", 7]})", false},         // not all texts
        {R"({"lvlOrderVersion":3,"levelNames":[]})", false}, // version not a text
        {R"(["Room A1"])", false},
        {"", false},
        {"{broken", false},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelsOrderList::Parse(c.text).has_value(), c.readable) << c.text;
    auto parsed = LevelsOrderList::Parse(R"({"levelNames":["Room A2"]})");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->lvlOrderVersion, "default");
}
