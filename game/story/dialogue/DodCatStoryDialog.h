#pragma once
// The girl-and-cat dialogue on the tutorial dialog. When its object is
// shown it plays, in onboarding mode (`isTutorial`), every story of the
// group "Onboarding" once the level has loaded; otherwise the single story
// `titleToShow` of `groupToShow`. A line shows the speaking character in
// full colour with its animation and text and the other greyed and silent;
// a line with a delay of 0 s or more ignores the next button for that long
// and then moves on by itself. The onboarding's titles "1.3" to "2.3" fire
// their "..._imp" reactions. The last line, or the skip button, ends the
// dialogue: the reaction named like the group fires, the tutorial dialog
// closes and the HUD opens; a skip from the button is counted. Without a
// story to play its view stays hidden and nothing else happens; neither
// does an opening that hosts a comic or the blink.

#include "game/story/StoryStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/story/dialogue/CharacterDialog.h"
#include "game/story/script/StoryScript.h"

#include <string>
#include <vector>

namespace game {

class StoryJson;

class DodCatStoryDialog : public engine::Behaviour {
public:
    static inline engine::Handle<DodCatStoryDialog>& instance = storyStatics.dodCatStoryDialog;
    static inline bool& isTutorial = storyStatics.dodCatIsTutorial;
    static inline std::string& groupToShow = storyStatics.dodCatGroupToShow;
    static inline std::string& titleToShow = storyStatics.dodCatTitleToShow;
    static constexpr const char* kOnboardingGroup = "Onboarding";

    std::vector<engine::Handle<CharacterDialog>> allCharacters; // 0 the cat, 1 the girl
    engine::Handle<StoryJson> storyJson;                        // StoryJson::instance when unset
    engine::Handle<engine::GameObject> dialogueView;            // shown while a story plays

    std::string currentStory; // the group's name
    bool isSingleStory = false;
    int numberOfStories = 0;
    int numberOfSteps = 1;
    int currentLine = 0; // the story within the group
    int currentStep = 0; // the line within the story
    bool nextButtonBlocked = false;
    std::string currentStepForLog = "001_level_started";
    bool actuallySkipped = true;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void ShowStory(const std::string& group);
    void ShowStory(const std::string& group, const std::string& title);
    void NextButtonClicked();
    void SkipStory(bool fromButton);
    void SkipButtonClicked() { SkipStory(true); }
    bool playing() const { return playing_; }

private:
    const StoryScript* script() const;
    const StoryScript::Story* story() const;
    void ShowLine();
    void showView(bool on);
    engine::Routine StartWhenLoaded();
    engine::Routine BlockNextButtonFor(float delay);

    int groupIndex_ = -1;       // in the script's groups
    int singleStoryIndex_ = -1; // in that group, single mode
    engine::RoutineHandle tempCor_;
    bool playing_ = false;
};

} // namespace game
