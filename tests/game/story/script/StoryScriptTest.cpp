/*
 * Feeds small scripts to the parser and checks the two results it builds side by side: the tree of
 * groups, stories and lines with their parts and settings, and the flat list of spoken lines. The
 * number of leading dashes gives the level: one for a group, two for a story, three for a line,
 * four for a part header and five for a part. A misplaced entry stops the parse, a bad number does
 * not, and both are recorded in errors with their line number.
 */
#include "game/story/script/StoryScript.h"

#include "game/localization/ScriptableText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::StoryScript;
using Strings = std::vector<std::string>;

// Two groups; parts before any header, after a cat header and after a girl header.
const std::string kScript = "— Onboarding\n"
                            "—— *1*\n"
                            "——— 1.1\n"
                            "————— sleepy\n"
                            "———— devojcica_delovi\n"
                            "————— smile\n"
                            "————— wave\n"
                            "girl: Good morning, cat.\n"
                            "spine: 1\n"
                            "——— '1.3'\n"
                            "———— cat_delovi\n"
                            "————— grin\n"
                            "cat: Meow — breakfast first.\n"
                            "continue: 2\n"
                            "# a comment, and a line the parser ignores:\n"
                            "free text\n"
                            "— Linear\n"
                            "—— 2\n"
                            "——— 2.1\n"
                            "————— tail\n";

// Turns every line feed into a carriage return and line feed, so the same script can be parsed
// with both line ends.
std::string withCrlf(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

// Runs the same checks on both texts, so a carriage return left at the end of a title or part name
// would fail the second round. The framing marks go as well: *1* is read as 1 and '1.3' as 1.3.
TEST(StoryScriptTest, ReadsGroupsStoriesLinesAndPartsTheSameWithAnyLineEnd) {
    for (const std::string& text : {kScript, withCrlf(kScript)}) {
        StoryScript script;
        ASSERT_TRUE(script.ParseText(text, "story.txt"));
        ASSERT_EQ(script.allStories.size(), 2u);
        const StoryScript::ListOfStories& onboarding = script.allStories[0];
        EXPECT_EQ(onboarding.storyGroup, "Onboarding");
        ASSERT_EQ(onboarding.stories.size(), 1u);
        EXPECT_EQ(onboarding.stories[0].storyTitle, "1") << "asterisks frame the title";
        const auto& lines = onboarding.stories[0].lines;
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].lineTitle, "1.1");
        EXPECT_EQ(lines[0].cat_delovi, Strings{"sleepy"}) << "before any header the parts are the cat's";
        EXPECT_EQ(lines[0].devojcica_delovi, (Strings{"smile", "wave"}));
        EXPECT_EQ(lines[0].spineID, 1);
        // -1 means that the line has no "continue:" entry; spineID uses the same value for a line
        // without "spine:".
        EXPECT_EQ(lines[0].autoContinueBlockDelay, -1);
        EXPECT_EQ(lines[1].lineTitle, "1.3");
        EXPECT_EQ(lines[1].cat_delovi, Strings{"grin"});
        EXPECT_EQ(lines[1].spineID, -1);
        EXPECT_FLOAT_EQ(lines[1].autoContinueBlockDelay, 2);
        const auto& linear = script.allStories[1].stories.at(0).lines.at(0);
        EXPECT_EQ(linear.cat_delovi, Strings{"tail"}) << "the part mode carries over into the next group";
    }
}

// A spoken line copies the ids of the group, story and line it stands under, so it can be found
// without walking the tree. The "girl:" prefix gives Character::Dod and "cat:" gives
// Character::Cat; the prefix is not part of the text.
TEST(StoryScriptTest, SpokenLinesBecomeLineStructuresOfTheirLine) {
    StoryScript script;
    ASSERT_TRUE(script.ParseText(withCrlf(kScript), "story.txt"));
    ASSERT_EQ(script.lineStructures.size(), 2u);
    const StoryScript::LineStructure& girl = script.lineStructures[0];
    EXPECT_EQ(girl.groupId, "Onboarding");
    EXPECT_EQ(girl.storyId, "1");
    EXPECT_EQ(girl.lineId, "1.1");
    EXPECT_EQ(girl.character, StoryScript::Character::Dod);
    EXPECT_EQ(girl.lineText, "Good morning, cat.");
    ASSERT_TRUE(girl.localizedLineText);
    EXPECT_EQ(girl.localizedLineText->textData, "Good morning, cat.");
    // The lookup takes the group and the line title, not the story. Both must match: 1.3 exists in
    // Onboarding, so asking for it in Linear finds nothing.
    const StoryScript::LineStructure* cat = script.lineStructure("Onboarding", "1.3");
    ASSERT_TRUE(cat);
    EXPECT_EQ(cat->character, StoryScript::Character::Cat);
    EXPECT_EQ(cat->lineText, "Meow — breakfast first.") << "a dash inside a spoken line is text";
    EXPECT_FALSE(script.lineStructure("Linear", "1.3"));
}

// ParseText does not clear the script first: two groups and two spoken lines become four of each.
// A caller that wants a fresh script has to empty it beforehand.
TEST(StoryScriptTest, ParsingTwiceAppendsTheScriptAgain) {
    StoryScript script;
    script.ParseText(kScript, "a");
    script.ParseText(kScript, "a");
    EXPECT_EQ(script.allStories.size(), 4u);
    EXPECT_EQ(script.lineStructures.size(), 4u);
    EXPECT_EQ(script.group("Onboarding"), &script.allStories[0]) << "the first group of a name is found";
}

TEST(StoryScriptTest, AnErrorNamesFileAndLineAndKeepsWhatCameBefore) {
    struct Case {
        const char* what;
        std::string text;
        int line;
        size_t groups, lines;
        bool stops;
    };
    // The groups and lines columns show where the parse ended. After "spine: two" it goes on and
    // still reads 1.2, which gives 2 lines; "continue: 2s" is refused because of the trailing
    // letter, and the line it belongs to is kept.
    const std::vector<Case> cases{
        {"story before a group", "—— 1\n— G\n", 1, 0, 0, true},
        {"line before a story", "— G\n\n——— 1.1\n", 3, 1, 0, true},
        {"line before a story of the new group", "— G\n—— 1\n——— 1.1\n— H\n——— 2.1\n", 5, 2, 1, true},
        {"part before a line", "— G\n—— 1\n————— smile\n", 3, 1, 0, true},
        {"spoken text before a line", "— G\n—— 1\ncat: hello\n", 3, 1, 0, true},
        {"bad spine number", "— G\n—— 1\n——— 1.1\nspine: two\n——— 1.2\n", 4, 1, 2, false},
        {"bad delay", "— G\n—— 1\n——— 1.1\ncontinue: 2s\n", 4, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoryScript script;
        // The result is false for both kinds of error, including those after which the parse goes
        // on, so false does not mean that the script is empty.
        EXPECT_FALSE(script.ParseText(c.text, "content/story/English.txt"));
        // Fatal, because errors[0] is read below.
        ASSERT_EQ(script.errors.size(), 1u);
        EXPECT_EQ(script.errors[0].line, c.line);
        // rfind with position 0 can match at the start alone, so this checks that the message
        // begins with the file name and line number.
        EXPECT_EQ(script.errors[0].text().rfind("content/story/English.txt:" + std::to_string(c.line) + ": ", 0), 0u)
            << script.errors[0].text();
        EXPECT_EQ(script.allStories.size(), c.groups);
        size_t lines = 0;
        for (const auto& g : script.allStories)
            for (const auto& s : g.stories) lines += s.lines.size();
        EXPECT_EQ(lines, c.lines) << (c.stops ? "the parse stops there" : "the parse goes on");
    }
}

} // namespace
