/*
 * Checks which form of onboarding starts for a given setup: the story dialogue, the overlay of
 * steps, or none. A table lists the switches and the expected outcome, and a fresh engine is built
 * for each row because the choice depends on static state and on stored keys. begin has to come
 * first in a row, as it resets what the row then sets.
 */
#include "game/ui/ScreenFixture.h"

#include "game/Constants.h"
#include "game/story/dialogue/DodCatStoryDialog.h"
#include "game/story/onboarding/OnboardingStart.h"
#include "game/story/script/StoryJson.h"

#include <gtest/gtest.h>

namespace {

using game::DialogIDs;

class OnboardingStartTest : public ui_test::ScreenFixture {
protected:
    // A fresh game for each case.
    void begin() {
        // The old engine goes before the game state is reset and a new bus is started. The overlay
        // pointer from the previous row is out of date from here until it is assigned again below.
        engine.reset();
        game::resetGameState();
        startBus();
        store().deleteKey("storyDialogsDisabled"); // the data folder is shared by the cases
        closeFirstScreen();
        overlay = world().createObject("Steps");
        overlay->setActive(false);
    }
    void withScript(const std::string& text) {
        auto* json = add<game::StoryJson>("Story");
        // Emptied because parsing adds to the stories already held, and the row must see its own
        // text alone.
        json->script = {};
        json->ParseText(text, "fixture.txt");
    }
    engine::GameObject* overlay = nullptr;
};

// Begin returns true for the dialogue and for the overlay alike, so the screens have to be checked
// too. With the story mode on, it returns false and shows neither form if dialogues are switched
// off or the script has no Onboarding group. With the mode off, the overlay is used even though
// the script has that group.
TEST_F(OnboardingStartTest, TheStoryModeChoosesTheDialogueOrTheStepsOverlay) {
    struct Case {
        const char* what;
        bool storyOn, dialoguesOff, script;
        bool started, dialogue, steps;
    };
    const std::vector<Case> cases{
        {"the dialogue", true, false, true, true, true, false},
        {"dialogues switched off", true, true, true, false, false, false},
        {"no onboarding group in the script", true, false, false, false, false, false},
        {"the story mode off", false, false, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        game::Constants::storyEnabled = c.storyOn;
        // Set after begin, which deletes this key.
        if (c.dialoguesOff) store().setString("storyDialogsDisabled", "aaa");
        withScript(c.script ? "— Onboarding\n—— 1\n——— 1.1\ncat: Meow.\n" : "— Linear\n—— 1\n");
        EXPECT_EQ(game::OnboardingStart::Begin(overlay), c.started);
        frames(1);
        EXPECT_EQ(ui->IsThisDialogActive(DialogIDs::TutorialDialog), c.dialogue);
        EXPECT_EQ(game::DodCatStoryDialog::isTutorial, c.dialogue);
        EXPECT_EQ(overlay->activeSelf(), c.steps);
    }
}

} // namespace
