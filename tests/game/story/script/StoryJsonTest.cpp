/*
 * Loads story scripts by language and checks what remains when one is absent or broken. File
 * access goes through the readFile hook, which the fixture points at an in-memory map, so a case
 * can change a script by changing an entry. Load falls back to English when the chosen language
 * fails; if English itself has an error, the part before the error is kept.
 */
#include "game/story/script/StoryJson.h"

#include "support/LevelTestUtil.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

class StoryJsonTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        json = add<game::StoryJson>("Story");
        // Stands in for the content reader and keeps its contract: the text on success, or no
        // value together with a reason in error, which the test later looks for in the log. It
        // captures the fixture, so it sees entries changed after SetUp.
        json->readFile = [this](const std::string& address, std::string& error) -> std::optional<std::string> {
            auto it = files.find(address);
            if (it == files.end()) {
                error = "no content entry " + address;
                return std::nullopt;
            }
            return it->second;
        };
    }
    std::string firstGroup() const { return json->script.allStories.empty() ? "" : json->script.allStories[0].storyGroup; }

    // The Turkish text opens a line directly under its group with no story between them, which
    // makes it fail on its second line. Arabic has no entry at all.
    std::map<std::string, std::string> files{{"Story/English", "— English\n—— 1\n"},
                                             {"Story/German", "— Deutsch\n—— 1\n"},
                                             {"Story/Turkish", "— Türkçe\n——— 1.1\n"}};
    game::StoryJson* json = nullptr;
};

TEST_F(StoryJsonTest, TheLanguagesScriptIsReadAndABadOrMissingOneFallsBackToEnglish) {
    struct Case {
        const char* language;
        std::string group, used, logged;
    };
    const std::vector<Case> cases{
        {"German", "Deutsch", "German", ""},
        {"Turkish", "English", "English", "Story/Turkish:2: a line before any story of its group"},
        {"Arabic", "English", "English", "no content entry Story/Arabic"},
    };
    // The same StoryJson is used for the three rows, so a Load must also replace what the previous
    // one left: if it appended, the Turkish row would still find "Deutsch" as its first group.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // A new capture for each row, so a message logged in an earlier one can't satisfy this
        // check.
        engine::LogCapture log;
        json->Load(c.language);
        EXPECT_EQ(firstGroup(), c.group);
        EXPECT_EQ(json->loadedLanguage, c.used);
        if (!c.logged.empty()) {
            EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.logged)) << c.logged;
        }
    }
}

// The spoken line under "Later" has no line to belong to, and that stops the parse. The groups
// Onboarding and Later are kept with the one line spoken so far, and Lost is not reached. As
// English is the fallback itself, this partial script is what stays loaded.
TEST_F(StoryJsonTest, ABrokenFallbackKeepsWhatCameBeforeItsError) {
    files["Story/English"] = "— Onboarding\n—— 1\n——— 1.1\ncat: Meow.\n— Later\ncat: no line here\n— Lost\n";
    json->Load("English");
    ASSERT_EQ(json->script.allStories.size(), 2u) << "the parse stopped at the spoken line without a line";
    EXPECT_TRUE(json->script.group("Onboarding"));
    EXPECT_EQ(json->script.lineStructures.size(), 1u);
}

} // namespace
