// The main menu, level-end and story-switch screens of the shipped start
// scene: every label of each has its text in every shipped language, and
// each screen opens over the room. With DESKBOUND_SCREENSHOT_DIR set, each
// is written there as a PNG under a name no other writer uses (the main
// menu in its languages and the level-done dialog of Room A2 are
// tools/screenshots/take.py's and tools/book_screenshots.py's).
#include "ProcessRunner.h"
#include "app/common/GameApp.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "game/GameState.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/LocalizeMe.h"
#include "game/localization/ScriptableTextContainer.h"
#include "game/ui/LevelDoneDialog.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <functional>
#include <vector>

namespace {

using game::DialogIDs;

class MenuScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::AppOptions options;
        options.headless = true;
        options.dataDir = data_.path();
        options.contentDir = std::string(DESKBOUND_SOURCE_DIR) + "/content";
        game_ = std::make_unique<app::GameApp>(options, &clock_);
        ASSERT_TRUE(game_->start());
        game_->engine().settings().setInt("isDiaryButtonActive", 1); // a returning player: the menu first
        ASSERT_TRUE(waitFor([] { return game::UIManager::instance && game::UIManager::instance->IsMainMenuOnlyActive(); }));
        ASSERT_TRUE(waitFor([] { return !game::LoadingPanel::loadingShown; }));
    }
    void TearDown() override {
        game_.reset();
        game::resetGameState(); // the next test's game starts from the first values
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) game_->frame();
    }
    bool waitFor(const std::function<bool()>& condition, int limitFrames = 900) {
        for (int i = 0; i < limitFrames; ++i) {
            if (condition()) return true;
            game_->frame();
        }
        return condition();
    }
    engine::GameObject* screen(const std::string& name) { return game_->engine().world().find("UI/DialogCanvas/" + name); }

    test_support::TempDir data_;
    engine::FakeClock clock_;
    std::unique_ptr<app::GameApp> game_;
};

struct Screen {
    std::string name; // under UI/DialogCanvas
    DialogIDs id;
    std::string picture;
};
const std::vector<Screen> kScreens = {
    {"MainMenu", DialogIDs::MainMenu, "main-menu-over-room-a1.png"},
    {"LevelDoneDialog", DialogIDs::LevelDone, "level-done-over-room-a1.png"},
    {"TutorialDoneDialog", DialogIDs::TutorialCompleteDialog, "tutorial-done.png"},
    {"LevelFailedDialog", DialogIDs::LevelFailedToLoadNewDialog, "level-failed.png"},
    {"SkipStory_1_Dialog", DialogIDs::SkipStory_1, "skip-story-1.png"},
    {"SkipStory_2_Dialog", DialogIDs::SkipStory_2, "skip-story-2.png"},
    {"DisableStoryDialog", DialogIDs::DisableStoryDialog, "disable-story.png"},
    {"DisableTutorialDialog", DialogIDs::DisableTutorialDialog, "disable-tutorial.png"},
    {"AllLevelsCompletedDialog", DialogIDs::AllLevelsCompletedDialog, "all-levels-completed.png"}, // last: closing it loads the final level
};

TEST_F(MenuScreensTest, EveryLabelOfTheScreensHasItsTextInEveryShippedLanguage) {
    // Every language the text container can apply: the shipped list.
    std::vector<std::string> languages;
    for (const auto& l : game::ScriptableTextContainer::instance->languagesSos) languages.push_back(l.languageID);
    ASSERT_GE(languages.size(), 8u) << "the shipped languages";
    for (const std::string& language : languages) {
        game::LanguageManager::instance->SwitchToLanguage(language, true);
        ASSERT_TRUE(waitFor([&] { return game::ScriptableTextContainer::instance->currentLanguage == language; }))
            << language;
        for (const Screen& s : kScreens) {
            const std::string& name = s.name;
            engine::GameObject* root = screen(name);
            ASSERT_TRUE(root) << name;
            for (game::LocalizeMe* label : root->getComponentsInChildren<game::LocalizeMe>(true)) {
                auto text = game::ScriptableTextContainer::instance->find(label->textId);
                EXPECT_TRUE(text && !text->textData.empty())
                    << language << ": " << name << "/" << label->gameObject()->name() << " has no text " << label->textId;
            }
        }
    }
}

TEST_F(MenuScreensTest, EachScreenOpensOverTheRoom) {
    const char* dir = std::getenv("DESKBOUND_SCREENSHOT_DIR");
    game::UIManager::Close(DialogIDs::MainMenu);
    frames(30);
    game::LevelDoneDialog::levelIndex = 0;
    for (const Screen& s : kScreens) {
        const std::string& name = s.name;
        const DialogIDs id = s.id;
        game::UIManager::Show(id);
        frames(30);
        engine::GameObject* panel = screen(name + "/Frame/Panel");
        ASSERT_TRUE(panel) << name;
        EXPECT_TRUE(panel->activeInHierarchy()) << name << " did not show";
        if (dir) {
            EXPECT_TRUE(game_->screenshot(std::filesystem::path(dir) / s.picture)) << name;
        }
        if (id != DialogIDs::AllLevelsCompletedDialog) game::UIManager::Close(id);
        frames(30);
    }
}

} // namespace
