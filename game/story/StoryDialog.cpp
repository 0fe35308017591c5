/*
 * Runs a story as a loop of typed lines. onEnable rewinds storyIndex and picks the source of the
 * lines; setUpDialog or its tutorial twin prepares the scene and hands a line to showLine, which
 * starts fillText as a routine. A tap completes the line, or advances storyIndex and calls
 * setUpDialog again. typing_, currentPosition and currentFinalText are shared between the routine
 * and the tap handler, so changing when the routine sets them changes what a tap does.
 */
#include "game/story/StoryDialog.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/SettingsStore.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonAnimationState.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "engine/util/Utf.h"
#include "game/EngineAccess.h"
#include "game/analytics/EventLoggingController.h"
#include "game/hints/HintManager.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelOrder.h"
#include "game/level/audio/SoundManager.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/LocalizeMe.h"
#include "game/localization/ScriptableText.h"
#include "game/localization/ScriptableTextContainer.h"
#include "game/room/input/InputManager.h"
#include "game/story/EnvelopeCollectedInfo.h"
#include "game/story/StoryTypewriter.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <array>

namespace game {

namespace {
// Compared with the 0-based active level index: 9 still skips at once, 10 asks first.
constexpr int kSkipDialogLevel = 10;
constexpr const char* kDiaryButtonKey = "isDiaryButtonActive";

struct StepRow {
    const char* monologue;
    const char* collectable;
    const char* firstRoomTap;
    const char* firstRoomSkip;
};
constexpr std::array<StepRow, 5> kSteps{{
    {"02_txt1_cl", "08_txt1_cl", "ftu_stry1_004_lvl_001_txt1_cl", "ftu_stry1_003_lvl_001_txt1_skip"},
    {"03_txt2_cl", "09_txt2_cl", "ftu_stry1_006_lvl_001_txt2_cl", "ftu_stry1_005_lvl_001_txt2_skip"},
    {"04_txt3_cl", "10_txt3_cl", "ftu_stry1_008_lvl_001_txt3_cl", "ftu_stry1_007_lvl_001_txt3_skip"},
    {"05_txt4_cl", "11_txt4_cl", "ftu_stry1_010_lvl_001_txt4_cl", "ftu_stry1_009_lvl_001_txt4_skip"},
    {"06_txt5_cl", "12_txt5_cl", "", ""},
}};

// The column is a member pointer, so one bounds check serves all four columns: index 1 with
// collectable gives 09_txt2_cl, and -1 or 5 gives an empty string.
std::string stepAt(int index, const char* StepRow::*column) {
    return index >= 0 && index < static_cast<int>(kSteps.size()) ? std::string(kSteps[static_cast<size_t>(index)].*column) : std::string();
}

// A negative id, an id not found or no container gives empty text, so a line without a text id
// shows blank.
std::string textOf(int id) {
    const ScriptableTextContainer* texts = ScriptableTextContainer::instance.get();
    const auto text = texts && id >= 0 ? texts->find(id) : nullptr;
    return text ? text->textData : std::string();
}

Constants::Rooms currentRoom() {
    const LevelManager* levels = LevelManager::instance.get();
    return levels && levels->singleLevel ? levels->singleLevel->room : Constants::Rooms::None;
}

void setShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

EventLoggingController* analytics() { return EventLoggingController::instance.get(); }
} // namespace

std::string StoryDialog::MonologueStep(int index) { return stepAt(index, &StepRow::monologue); }
std::string StoryDialog::CollectableStep(int index) { return stepAt(index, &StepRow::collectable); }
std::string StoryDialog::FirstRoomTapEvent(int index) { return stepAt(index, &StepRow::firstRoomTap); }
std::string StoryDialog::FirstRoomSkipEvent(int index) { return stepAt(index, &StepRow::firstRoomSkip); }

std::string StoryDialog::FixText(std::string_view text) { return StoryTypewriter::FixText(text); }

bool StoryDialog::IsAnySkipStoryDialogActive() {
    const UIManager* ui = UIManager::instance.get();
    return ui && (ui->IsThisDialogActive(DialogIDs::SkipStory_1) || ui->IsThisDialogActive(DialogIDs::SkipStory_2));
}

void StoryDialog::awake() { instance = this; }

// The pointer leads into data held by StorySystemController, which LevelLoaded resets and
// ShowStoryFromEvidence overwrites, so callers fetch it anew and must not keep it.
const StorySystemController::StoryLevelData* StoryDialog::selection() const {
    const StorySystemController* story = StorySystemController::instance.get();
    if (!story) return nullptr;
    if (replay) return &story->levelDataFromEvidence;
    return story->storyLevelData ? &*story->storyLevelData : nullptr;
}

void StoryDialog::onEnable() {
    instance = this;
    storyIndex = 0;
    setText({});
    // Copied before selection() reads it. onDisable clears the shared flag, so the next opening is
    // a normal one unless a replay sets it again.
    replay = Constants::storyfromevidence;
    const StorySystemController::StoryLevelData* chosen = selection();
    if (!replay && chosen && chosen->tutorial)
        setUpDialogForTutorial();
    else
        setUpDialog();
    if (InputManager* input = InputManager::instance.get()) input->systemBackButton.add(this, &StoryDialog::EscapeButtonClicked);
}

void StoryDialog::onDisable() {
    if (auto* localizer = contentText.get() ? contentText->gameObject()->getComponent<LocalizeMe>() : nullptr) localizer->setEnabled(false);
    // stopVoice needs the current item to know what to stop, so the reset to Click_Enter has to
    // follow it.
    stopVoice();
    currentSoundItem = SoundItem::Click_Enter;
    Constants::storyfromevidence = false;
    stopTyping();
    if (InputManager* input = InputManager::instance.get()) input->systemBackButton.remove(this, &StoryDialog::EscapeButtonClicked);
    if (Constants::onCloseStoryShowEvidenceInfo) {
        Constants::onCloseStoryShowEvidenceInfo = false;
        if (EnvelopeCollectedInfo* counter = EnvelopeCollectedInfo::instance.get()) counter->PlayInfoAnimation();
    }
    if (currentRoom() == Constants::Rooms::A1 && !settingsStore().hasKey(kDiaryButtonKey)) {
        Constants::tutorialActive = true;
        if (HintManager* hints = HintManager::instance.get()) hints->HintButtonClicked();
        StorySystemController::tutorialStoryRead = true;
    }
    const UIManager* ui = UIManager::instance.get();
    if (ui && !ui->IsThisDialogActive(DialogIDs::GamePlayMenu) && !ui->IsThisDialogActive(DialogIDs::EvidenceDialog))
        UIManager::Show(DialogIDs::GamePlayMenu);
}

void StoryDialog::setTapHolder(bool shown) {
    if (engine::Animator* marker = tapToContinueMonologueAnimator.get()) marker->setBool("show_tap_holder", shown);
}

void StoryDialog::setText(const std::string& text) {
    if (engine::UiText* label = contentText.get()) label->text = text;
}

// Also handles the end of the story: with three lines, the tap on index 2 makes storyIndex 3 and
// the dialog closes here. A story with no lines closes the same way on opening.
void StoryDialog::setUpDialog() {
    tutorial = false;
    setTapHolder(false);
    setShown(skipButtonObj, !replay);
    const StorySystemController::StoryLevelData* chosen = selection();
    const int lines = chosen ? static_cast<int>(chosen->storyLineData.size()) : 0;
    if (storyIndex >= lines) {
        UIManager::Close(DialogIDs::StoryDialog);
        const StorySystemController* story = StorySystemController::instance.get();
        // Room A1 reports its completion in StorySystemController::CollectAsset, so it is left out
        // here.
        if (chosen && chosen->roomID != Constants::Rooms::A1 && story && story->foundStoryForLevel)
            if (EventLoggingController* log = analytics()) log->LogujStoryLevels("13_completed");
        return;
    }
    const StoryLineData& line = chosen->storyLineData[static_cast<size_t>(storyIndex)];
    // A memory line starts no typing, so typing_ stays false and the next tap moves straight on;
    // showLine turns monologueObj back on for a later line.
    if (line.memory) {
        setShown(bubble_Memory, false);
        setShown(avatar_Memory, false);
        setShown(monologueObj, false);
        return;
    }
    if (!line.characterSpritesIndex.empty()) {
        for (const auto& sprite : characterSprites) setShown(sprite, false);
        for (const int index : line.characterSpritesIndex)
            if (index >= 0 && index < static_cast<int>(characterSprites.size())) setShown(characterSprites[static_cast<size_t>(index)], true);
    }
    const std::string animation = "Story_action_" + line.spineAnimNameNumberID;
    // Setting the same animation again would restart its loop, so consecutive lines with the same
    // id let it run on.
    if (animation != lastAnimName) {
        if (auto* avatar = avatar_Monologue.get() ? avatar_Monologue->getComponent<engine::SkeletonAnimation>() : nullptr) {
            if (!avatar->state()) avatar->initialize();
            if (engine::SkeletonAnimationState* state = avatar->state()) state->setAnimation(0, animation, true);
        }
        lastAnimName = animation;
    }
    if (engine::GameObject* pictures = npsPictures.get()) {
        for (engine::GameObject* picture : pictures->children()) picture->setActive(false);
        // The pictures must be in the same order as npcs: a room at position 2 there shows child
        // 2, and a room not listed shows child 0.
        const auto at = std::find(npcs.begin(), npcs.end(), currentRoom());
        const size_t index = at == npcs.end() ? 0 : static_cast<size_t>(at - npcs.begin());
        if (engine::GameObject* picture = pictures->child(index)) picture->setActive(true);
    }
    if (engine::GameObject* skip = skipButtonObj.get())
        if (auto* rect = skip->getComponent<engine::RectTransform>()) rect->anchoredPosition.x = chosen->NPC_Dialog ? 1000.f : 400.f;
    setShown(NPCRing, chosen->NPC_Dialog);
    setShown(leftArrow, line.npcTalk);
    setShown(rightArrow, !line.npcTalk);
    showLine(line);
}

void StoryDialog::setUpDialogForTutorial() {
    const StorySystemController::StoryLevelData* chosen = selection();
    setShown(skipButtonObj, true);
    tutorial = true;
    setShown(avatar_Monologue, false);
    if (!chosen || storyIndex >= static_cast<int>(chosen->singleStoryLine_Tutorial.size())) {
        UIManager::Close(DialogIDs::StoryDialog);
        return;
    }
    setText({});
    showLine(chosen->singleStoryLine_Tutorial[static_cast<size_t>(storyIndex)]);
}

void StoryDialog::showLine(const StoryLineData& line) {
    if (engine::UiText* header = headerText.get()) header->text = engine::toUpperInvariant(textOf(line.headerSCText));
    // Ends the previous routine first; two running at once would both write contentText and the
    // typing state.
    stopTyping();
    fillTextCorMain_ = startRoutine(fillText(textOf(line.storySCText), line.soundItem));
    setShown(monologueObj, true);
}

// Takes the text by value because the routine outlives the call that started it. It can be stopped
// at a wait, so stopTyping repeats the cleanup found at its end.
engine::Routine StoryDialog::fillText(std::string text, SoundItem voice) {
    typing_ = true;
    letterTime = timeBetweenLetters;
    setText({});
    // Set before the first wait, so a tap in the opening 0.1 seconds already has the whole line to
    // show.
    currentFinalText = FixText(text);
    currentPosition = 0;
    co_await engine::WaitSeconds{0.1f};
    setText({});
    SoundManager* sound = SoundManager::instance.get();
    const bool arabic = LanguageManager::ReturnCurrentLanguage() == "Arabic";
    if (sound && SoundManager::soundOn) {
        if (engine::AudioSource* typing = text_1_sound.get()) typing->play();
        // Click_Enter marks a line without a voice-over; such a line is typed at the plain
        // timeBetweenLetters pace.
        if (!arabic && voice != SoundItem::Click_Enter) {
            currentSoundItem = voice;
            sound->PlaySound(voice, false, 1.f, 0.f);
            co_await engine::WaitSeconds{0.1f};
            // Length is counted in UTF-16 units, not bytes, so that é counts as one letter though
            // it takes two bytes in UTF-8.
            letterTime = StoryTypewriter::LetterTime(timeBetweenLetters, sound->GetSoundLength(voice), engine::utf8ToUtf16(text).size());
        }
    }
    engine::UiText* label = contentText.get();
    // Arabic is not typed letter by letter: the line goes through GetFixedArabicText as a whole
    // and appears at once, aligned right.
    if (arabic) {
        LanguageManager* languages = LanguageManager::instance.get();
        setText(languages ? languages->GetFixedArabicText(currentFinalText) : currentFinalText);
        if ((label = contentText.get())) label->alignment = engine::TextAlignment::UpperRight;
        stopTypingSound();
        co_await engine::WaitSeconds{1.f};
        currentPosition = currentFinalText.size();
        typing_ = false;
        co_return;
    }
    if (label) label->alignment = engine::TextAlignment::UpperLeft;
    StoryTypewriter writer(currentFinalText);
    while (writer.Step()) {
        currentPosition = writer.position();
        setText(writer.typed());
        const double until = engine::Time::time() + letterTime;
        // The body runs before the test, so a step lasts at least one frame. With letterTime 0.03
        // at 60 frames a second the wait ends after the second frame, at about 0.033; at 20 frames
        // a second one frame, 0.05, is enough.
        do {
            co_await engine::NextFrame{};
        } while (engine::Time::time() < until);
    }
    // Marks the line as complete while typing_ is still true, so a tap during the last 0.1 seconds
    // moves on instead of showing the same text again.
    currentPosition = currentFinalText.size();
    setText(writer.typed());
    setTapHolder(true);
    co_await engine::WaitSeconds{0.1f};
    stopTypingSound();
    typing_ = false;
}

// A stopped routine never reaches its own last lines, so the flag and the typing sound are settled
// here. With typing_ false there is no running routine to stop.
void StoryDialog::stopTyping() {
    if (typing_) stopRoutine(fillTextCorMain_);
    typing_ = false;
    stopTypingSound();
}

void StoryDialog::stopTypingSound() {
    if (engine::AudioSource* typing = text_1_sound.get(); typing && typing->isPlaying()) typing->stop();
}

void StoryDialog::stopVoice() {
    if (currentSoundItem == SoundItem::Click_Enter) return;
    if (SoundManager* sound = SoundManager::instance.get()) sound->StopSound(currentSoundItem);
}

// Must run before storyIndex is advanced, as it names the line just read. For index 1 a
// collectable story outside A1 sends 09_txt2_cl and other stories 03_txt2_cl; room A1 adds
// ftu_stry1_006_lvl_001_txt2_cl. Beyond the fifth line nothing is sent.
void StoryDialog::reportTap() const {
    EventLoggingController* log = analytics();
    const StorySystemController* story = StorySystemController::instance.get();
    const StorySystemController::StoryLevelData* level = story && story->storyLevelData ? &*story->storyLevelData : nullptr;
    if (!log || storyIndex >= static_cast<int>(kSteps.size())) return;
    const bool firstRoom = level && level->roomID == Constants::Rooms::A1;
    if (level && !firstRoom && !level->storyLineData.empty() && story->storyDialogType == StorySystemController::StoryDialogType::Collectable) {
        log->LogujStoryLevels(CollectableStep(storyIndex));
        return;
    }
    log->LogujStoryLevels(MonologueStep(storyIndex));
    if (firstRoom && !FirstRoomTapEvent(storyIndex).empty()) log->LogFtuEvent(FirstRoomTapEvent(storyIndex));
}

void StoryDialog::TapToContinueButtonClick() {
    if (tutorial) {
        if (StorySystemController* story = StorySystemController::instance.get()) story->ShowHintForPan();
        UIManager::Close(DialogIDs::StoryDialog);
        return;
    }
    // Read before stopTyping, which clears typing_ and would make a half-typed line look finished.
    const bool lineShown = !typing_ || currentPosition >= currentFinalText.size();
    stopTyping();
    stopVoice();
    if (lineShown) {
        reportTap();
        ++storyIndex;
        setUpDialog();
        return;
    }
    setText(currentFinalText);
    currentPosition = currentFinalText.size();
    setTapHolder(true);
    stopTypingSound();
}

void StoryDialog::SkipButtonClicked() {
    stopVoice();
    const StorySystemController::StoryLevelData* chosen = selection();
    if (chosen && chosen->roomID == Constants::Rooms::A1 && !FirstRoomSkipEvent(storyIndex).empty())
        if (EventLoggingController* log = analytics()) log->LogFtuEvent(FirstRoomSkipEvent(storyIndex));
    const LevelOrder* order = LevelOrder::instance.get();
    const int active = order ? order->GetActiveLevelIndex() : 0;
    // Returns with the story still open and not marked as skipped, leaving the choice to
    // SkipStory_2.
    if (active >= kSkipDialogLevel) {
        UIManager::Show(DialogIDs::SkipStory_2);
        return;
    }
    StorySystemController* story = StorySystemController::instance.get();
    if (tutorial) {
        if (story) story->ShowHintForPan();
        UIManager::Close(DialogIDs::StoryDialog);
    } else if (story) {
        story->DisableStoryForCurrentLevel();
    } else {
        UIManager::Close(DialogIDs::StoryDialog);
    }
}

void StoryDialog::EscapeButtonClicked() {
    const UIManager* ui = UIManager::instance.get();
    if (!ui) return;
    const bool alone = ui->IsThisDialogOnlyActive(DialogIDs::StoryDialog);
    const bool withHud = ui->openedDialogs.size() == 2 && ui->IsThisDialogActive(DialogIDs::StoryDialog) &&
                         ui->IsThisDialogActive(DialogIDs::GamePlayMenu);
    // With a third dialog open, such as SkipStory_2, the count of two fails and the press is left
    // alone. TakeBackPress comes last, so a press is claimed only when it is used here.
    if ((alone || withHud) && UIManager::TakeBackPress()) SkipButtonClicked();
}

} // namespace game
