#pragma once
// The story monologue dialog (57): plays the level's story, the first
// room's tutorial line or a replay chosen on the evidence board, line by
// line, with a typewriter (StoryTypewriter) paced by the line's voice-over,
// a header, character sprites and a second character's picture. Tap
// completes a line or moves on; skip and back close it (or, from active
// level index 10, ask with SkipStory_2). When it closes it plays the HUD
// evidence counter when asked to, starts the first room's hint before the
// diary exists, and opens the HUD unless the HUD or the evidence board is
// open. Analytics: the story steps of each tap and skip.

#include "game/story/StoryStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/Constants.h"
#include "game/level/audio/SoundItem.h"
#include "game/story/StorySystemController.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class UiText;
} // namespace engine

namespace game {

class StoryDialog : public engine::Behaviour {
public:
    static inline engine::Handle<StoryDialog>& instance = storyStatics.storyDialog;

    engine::Handle<engine::UiText> contentText;
    engine::Handle<engine::UiText> headerText;
    std::vector<engine::Handle<engine::GameObject>> characterSprites;
    engine::Handle<engine::GameObject> avatar_Monologue;
    engine::Handle<engine::GameObject> avatar_Memory;
    engine::Handle<engine::GameObject> bubble_Memory;
    engine::Handle<engine::AudioSource> text_1_sound; // the typing sound
    engine::Handle<engine::GameObject> monologueObj;
    engine::Handle<engine::Animator> tapToContinueMonologueAnimator;
    engine::Handle<engine::GameObject> skipButtonObj;
    engine::Handle<engine::GameObject> leftArrow;
    engine::Handle<engine::GameObject> rightArrow;
    engine::Handle<engine::GameObject> NPCRing;
    std::vector<Constants::Rooms> npcs;
    engine::Handle<engine::GameObject> npsPictures;
    float timeBetweenLetters = 0.03f;

    int storyIndex = 0;
    bool tutorial = false;
    bool replay = false;
    std::string lastAnimName;
    std::string currentFinalText;
    std::size_t currentPosition = 0;
    SoundItem currentSoundItem = SoundItem::Click_Enter;
    float letterTime = 0.03f; // the pace of the line being typed

    void awake() override;
    void onEnable() override;  // shown
    void onDisable() override; // hidden

    void TapToContinueButtonClick();
    void SkipButtonClicked();
    void EscapeButtonClicked();
    static std::string FixText(std::string_view text);
    static bool IsAnySkipStoryDialogActive();

    // The analytics step of a tap on line `index` (empty from line 5 on).
    static std::string MonologueStep(int index);
    static std::string CollectableStep(int index);
    static std::string FirstRoomTapEvent(int index);
    static std::string FirstRoomSkipEvent(int index);

private:
    const StorySystemController::StoryLevelData* selection() const;
    void setUpDialog();
    void setUpDialogForTutorial();
    void showLine(const StoryLineData& line);
    engine::Routine fillText(std::string text, SoundItem voice);
    void stopTyping();
    void stopVoice();
    void stopTypingSound();
    void setTapHolder(bool shown);
    void setText(const std::string& text);
    void reportTap() const;
    engine::RoutineHandle fillTextCorMain_;
    bool typing_ = false;
};

} // namespace game
