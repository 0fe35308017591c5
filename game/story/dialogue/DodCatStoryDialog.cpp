/*
 * Plays scripted lines between the characters and hands control back to the game afterwards.
 * Enabling the object starts StartWhenLoaded, which picks one of the two ShowStory overloads;
 * these set the group, the counts and the position that ShowLine reads and NextButtonClicked
 * advances. Moving past the last line and pressing skip both end in SkipStory. The position is
 * kept as indices that story() resolves on each use, so they must be set before ShowLine runs.
 * playing_ follows the view's visibility and gates the next button.
 */
#include "game/story/dialogue/DodCatStoryDialog.h"

#include "engine/log/Log.h"
#include "game/analytics/EventLoggingController.h"
#include "game/Constants.h"
#include "game/level/LevelManager.h"
#include "game/level/audio/SoundManager.h"
#include "game/level/reactions/ReactionController.h"
#include "game/story/comics/ComicController.h"
#include "game/story/dialogue/StorySkips.h"
#include "game/story/script/StoryJson.h"
#include "game/ui/LoadingPanel.h"
#include "game/ui/UIManager.h"

#include <array>
#include <utility>

namespace game {

namespace {

// The onboarding lines that report a step: line title, step name, reaction.
struct OnboardingStep {
    const char* line;
    const char* step;
    const char* reaction;
};
// ShowLine matches these by line title: "1.3" sets currentStepForLog to "002_tut_text1" and fires
// "002_tut_text1_imp". The steps start at 002 because the field itself starts as
// "001_level_started".
constexpr std::array<OnboardingStep, 9> kOnboardingSteps{{
    {"1.3", "002_tut_text1", "002_tut_text1_imp"},
    {"1.4", "003_tut_text2", "003_tut_text2_imp"},
    {"1.5", "004_tut_text3", "004_tut_text3_imp"},
    {"1.6", "005_tut_text4", "005_tut_text4_imp"},
    {"1.7", "006_tut_text5", "006_tut_text5_imp"},
    {"1.8", "007_tut_text6", "007_tut_text6_imp"},
    {"2.1", "008_tut_text7", "008_tut_text7_imp"},
    {"2.2", "009_tut_text8", "009_tut_text8_imp"},
    {"2.3", "010_tut_text9", "010_tut_text9_imp"},
}};

void fire(const std::string& reaction) {
    if (ReactionController* reactions = ReactionController::instance.get())
        reactions->InvokeReaction(reaction, CompletionType::Normal);
}

} // namespace

void DodCatStoryDialog::awake() { instance = this; }

void DodCatStoryDialog::onDestroy() {
    // Clears the shared handle only if it still points here, so another dialog that has since
    // taken it over in awake keeps it.
    if (instance.get() == this) instance = nullptr;
}

void DodCatStoryDialog::onEnable() {
    nextButtonBlocked = false;
    // Also sets playing_ to false, so next clicks are ignored until a story is found.
    showView(false);
    currentStory = isTutorial ? kOnboardingGroup : groupToShow; // a skip before the first line names it too
    if (isTutorial) Constants::onBoardingActive = true;
    startRoutine(StartWhenLoaded());
}

void DodCatStoryDialog::onDisable() {
    // The mode is shared state that outlives this object's showing, so it must be set again before
    // each onboarding opening.
    isTutorial = false;
    playing_ = false;
}

engine::Routine DodCatStoryDialog::StartWhenLoaded() {
    co_await engine::WaitWhile{[] {
        return LevelManager::isCurrentlyLoadingLevel || (LoadingPanel::instance.get() && LoadingPanel::loadingShown);
    }};
    if (isTutorial) {
        ShowStory(kOnboardingGroup);
        co_return;
    }
    co_await engine::NextFrame{}; // a comic opens the dialog before it starts
    const ComicController* comics = ComicController::instance.get();
    if (comics && comics->HostsTutorialDialog()) co_return;
    ShowStory(groupToShow, titleToShow);
}

const StoryScript* DodCatStoryDialog::script() const {
    const StoryJson* json = storyJson.get() ? storyJson.get() : StoryJson::instance.get();
    return json ? &json->script : nullptr;
}

const StoryScript::Story* DodCatStoryDialog::story() const {
    const StoryScript* s = script();
    if (!s || groupIndex_ < 0 || static_cast<size_t>(groupIndex_) >= s->allStories.size()) return nullptr;
    const auto& stories = s->allStories[static_cast<size_t>(groupIndex_)].stories;
    // In single mode currentLine counts stories played, not the place in the group: a story at
    // index 2 plays with currentLine 0, so its place is kept in singleStoryIndex_.
    const int index = isSingleStory ? singleStoryIndex_ : currentLine;
    return index >= 0 && static_cast<size_t>(index) < stories.size() ? &stories[static_cast<size_t>(index)] : nullptr;
}

void DodCatStoryDialog::showView(bool on) {
    playing_ = on;
    if (engine::GameObject* view = dialogueView.get()) view->setActive(on);
}

void DodCatStoryDialog::ShowStory(const std::string& group) {
    isSingleStory = false;
    currentStep = currentLine = 0;
    const StoryScript* s = script();
    const StoryScript::ListOfStories* found = s ? s->group(group) : nullptr;
    if (!found) {
        engine::Log::warning("Story", "no story group " + group);
        return;
    }
    // Turns the found element's address into its index by subtracting the start of the array,
    // which needs found to be an element of allStories itself.
    groupIndex_ = static_cast<int>(found - s->allStories.data());
    currentStory = group;
    numberOfStories = static_cast<int>(found->stories.size());
    numberOfSteps = static_cast<int>(found->stories.front().lines.size());
    showView(true);
    ShowLine();
}

void DodCatStoryDialog::ShowStory(const std::string& group, const std::string& title) {
    engine::Log::info("Story", "ShowStory - group: " + group + " title: " + title);
    isSingleStory = true;
    currentStep = currentLine = 0;
    const StoryScript* s = script();
    for (size_t g = 0; s && g < s->allStories.size(); ++g) {
        if (s->allStories[g].storyGroup != group) continue;
        const auto& stories = s->allStories[g].stories;
        for (size_t i = 0; i < stories.size(); ++i) {
            if (stories[i].storyTitle != title) continue;
            groupIndex_ = static_cast<int>(g);
            singleStoryIndex_ = static_cast<int>(i);
            // Set before ShowLine, which looks up the spoken line by this group name; SkipStory
            // later fires the reaction of the same name.
            currentStory = group;
            // A count of one makes NextButtonClicked end the dialogue after this story instead of
            // going on to the next in the group.
            numberOfStories = 1;
            numberOfSteps = static_cast<int>(stories[i].lines.size());
            showView(true);
            ShowLine();
            return;
        }
        break; // only the first group of that name is searched
    }
    engine::Log::warning("Story", "no story " + title + " in group " + group);
}

// Joins two lookups: the story's line holds the delay, animation and face parts, while the line
// structure of the same title holds the speaker and the text. If the second is not found, the
// characters and the timer stay as they were.
void DodCatStoryDialog::ShowLine() {
    const StoryScript::Story* s = story();
    if (!s || currentStep < 0 || static_cast<size_t>(currentStep) >= s->lines.size()) return;
    const StoryScript::Line& line = s->lines[static_cast<size_t>(currentStep)];
    if (!isSingleStory) {
        engine::Log::info("Story", "line " + line.lineTitle);
        for (const OnboardingStep& step : kOnboardingSteps) {
            if (line.lineTitle != step.line) continue;
            currentStepForLog = step.step;
            fire(step.reaction);
        }
    }
    const StoryScript::LineStructure* spoken = script()->lineStructure(currentStory, line.lineTitle);
    if (!spoken) return;
    // A negative delay starts no timer, so the line waits for the next button. Zero still starts
    // one.
    if (line.autoContinueBlockDelay >= 0) {
        if (tempCor_) stopRoutine(tempCor_);
        tempCor_ = startRoutine(BlockNextButtonFor(line.autoContinueBlockDelay));
    }
    // The enum's value doubles as the index into allCharacters.
    const int speaker = static_cast<int>(spoken->character);
    for (size_t i = 0; i < allCharacters.size(); ++i) {
        CharacterDialog* character = allCharacters[i].get();
        if (!character) continue;
        const bool speaking = static_cast<int>(i) == speaker;
        // Listeners get -1, and so does a speaker whose line has a negative spineID, which hides
        // their animation objects.
        character->ActivateSpineWithIndex(speaking && line.spineID >= 0 ? line.spineID : -1);
        if (Expressions* face = character->characterExpression.get()) {
            // The script has part lists for just these two slots, so a character at a higher index
            // keeps its face unchanged.
            if (i == 1) face->SetSpritesFromStringList(line.devojcica_delovi, !speaking);
            else if (i == 0) face->SetSpritesFromStringList(line.cat_delovi, !speaking);
        }
        // A null text hides the listener's label; the speaker's text appears at once because
        // animated is false.
        if (DialogText* text = character->dialogText.get()) text->Say(speaking ? spoken->localizedLineText.get() : nullptr, false);
    }
}

engine::Routine DodCatStoryDialog::BlockNextButtonFor(float delay) {
    nextButtonBlocked = true;
    co_await engine::WaitSeconds{delay};
    // Must be cleared before the call below, which returns early while the button is blocked.
    nextButtonBlocked = false;
    NextButtonClicked();
}

// Steps through lines first, then stories. With stories of 3 and 2 lines, the third click makes
// currentStep 3, which is not below 3, so currentLine becomes 1, currentStep returns to 0 and
// numberOfSteps becomes 2. Two clicks later both counts are used up and the dialogue ends.
void DodCatStoryDialog::NextButtonClicked() {
    if (nextButtonBlocked || !playing_) return;
    if (++currentStep < numberOfSteps) {
        ShowLine();
    } else if (++currentLine < numberOfStories) {
        currentStep = 0;
        const StoryScript::Story* s = story();
        numberOfSteps = s ? static_cast<int>(s->lines.size()) : 0;
        ShowLine();
    } else {
        // Keeps SkipStory from logging a dialogue played to its end as skipped.
        actuallySkipped = false;
        SkipStory(false);
    }
    // Runs after the step has moved, so going from step 0 to step 1 plays Dialog_Click_2, and the
    // click that ends the dialogue sounds as well.
    if (SoundManager* sounds = SoundManager::instance.get())
        sounds->PlaySound(currentStep % 2 == 0 ? SoundItem::Dialog_Click_1 : SoundItem::Dialog_Click_2);
}

void DodCatStoryDialog::SkipStory(bool fromButton) {
    Constants::onBoardingActive = false;
    if (tempCor_) stopRoutine(tempCor_);
    // A stopped timer no longer reaches its own line that clears this flag, so it is cleared here.
    nextButtonBlocked = false;
    if (actuallySkipped) {
        engine::Log::info("Story", "dialogue skipped at " + currentStepForLog);
        if (EventLoggingController* events = EventLoggingController::instance.get()) events->LogOnboardingSkipped();
    }
    // A copy, so the name stays the same if currentStory is rewritten while the dialogue is being
    // closed.
    const std::string group = currentStory;
    showView(false);
    if (!group.empty()) fire(group);
    UIManager::Close(DialogIDs::TutorialDialog);
    if (UIManager* ui = UIManager::instance.get()) ui->UnblockGameplay();
    UIManager::Show(DialogIDs::GamePlayMenu);
    // Comes last because it may open a further dialog, which is then asked for after the HUD.
    if (fromButton) StorySkips::StorySkipped();
}

} // namespace game
