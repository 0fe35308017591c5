// The monologue's typewriter: which text each timed step shows, and the
// pace from the voice-over's length.
#include "game/story/StoryTypewriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::StoryTypewriter;

// Steps the typewriter by hand, with no clock, and compares whole sequences of shown texts.
// steps() puts the text through FixText, calls Step until it returns false and keeps typed() after
// each true, so an expected list must match in count as well as content. The other tests call
// Complete, LetterTime and FixText directly.
std::vector<std::string> steps(const std::string& text) {
    StoryTypewriter writer(StoryTypewriter::FixText(text));
    std::vector<std::string> out;
    while (writer.Step()) out.push_back(writer.typed());
    return out;
}

TEST(StoryTypewriterTest, EachTimedStepShowsTheTypedText) {
    using Steps = std::vector<std::string>;
    const struct {
        const char* name;
        std::string text;
        Steps expected;
    } cases[] = {
        {"plain", "ab", Steps{"a", "ab"}},
        {"line break between words", "ab<br/>cd", Steps{"a", "ab", "ab\nc", "ab\ncd"}},
        {"spaced break", "a<br />b", Steps{"a", "a\nb"}},
        {"bold kept without time", "<b>a</b>b", Steps{"<b>a", "<b>a</b>b"}},
        {"other tags dropped", "<color=red>a</color>", Steps{"a"}},
        {"bracket at once with the next", "[x]ab", Steps{"[x]a", "[x]ab"}},
        {"bracket at the end", "a[xy]", Steps{"a", "a[xy]"}},
        {"bracket without closing", "[ab", Steps{"[", "[a", "[ab"}},
        {"unclosed tag", "a<b", Steps{"a"}},
        {"multibyte letter", "\xC3\xA9t", Steps{"\xC3\xA9", "\xC3\xA9t"}},
        {"empty", "", Steps{}},
    };
    // Tags take no step of their own: "<b>a</b>b" has two letters and gives two texts, the closing
    // tag arriving with the b.
    for (const auto& c : cases) EXPECT_EQ(steps(c.text), c.expected) << c.name;
}

TEST(StoryTypewriterTest, CompleteShowsTheTextAsWritten) {
    // The text goes in without FixText, so <br> and the colour tag must come back unchanged.
    StoryTypewriter writer("<b>a</b><br>[x]b<color=red>c</color>");
    writer.Step();
    writer.Complete();
    EXPECT_TRUE(writer.Done());
    EXPECT_EQ(writer.typed(), "<b>a</b><br>[x]b<color=red>c</color>");
}

TEST(StoryTypewriterTest, VoiceOverSetsThePace) {
    // 3 s over 100 letters would be 0.03, the same as the fallback, so 0.02 shows the length is
    // not simply divided by the count.
    EXPECT_FLOAT_EQ(StoryTypewriter::LetterTime(0.03f, 3.f, 100), 0.02f);
    EXPECT_FLOAT_EQ(StoryTypewriter::LetterTime(0.03f, 0.f, 100), 0.03f) << "no voice-over length";
    EXPECT_FLOAT_EQ(StoryTypewriter::LetterTime(0.03f, -1.f, 100), 0.03f);
    EXPECT_EQ(StoryTypewriter::FixText("a<br/>b<br />c<br>d"), "a<br>b<br>c<br>d");
}

} // namespace
