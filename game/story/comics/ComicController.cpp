/*
 * Plays a comic as a chain of routines. PlayComicWithID finds the first part and StartPanel opens
 * its first panel; ShowPanel fades it in, waits and calls ContinueComic, which starts ShowPanel
 * for the next one. The chain ends at the last panel, where the comic stays open until
 * NextComicGroupButton leads to StopComic. A second routine plays the clips alongside, and both
 * follow currentComic and currentComicGroup. The eye blink is a separate path made of two delayed
 * calls, StartBlinkDelay and then EndBlink.
 */
#include "game/story/comics/ComicController.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "game/EngineAccess.h"
#include "game/analytics/EventLoggingController.h"
#include "game/hints/HintHandController.h"
#include "game/hints/HintManager.h"
#include "game/Constants.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelOrder.h"
#include "game/level/LevelStatics.h"
#include "game/level/SingleLevel.h"
#include "game/level/audio/MixerController.h"
#include "game/level/audio/SoundManager.h"
#include "game/level/reactions/ReactionController.h"
#include "game/room/input/InputManager.h"
#include "game/ui/GameplayScreen.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <array>
#include <string>

namespace game {

namespace {

constexpr const char* kTag = "ComicController";
constexpr const char* kDiaryKey = "isDiaryButtonActive";
constexpr const char* kTutorialCompletedKey = "TutorialCompleted";
constexpr const char* kBlinkStep = "ftu_stry1_002_level_started";

struct ComicSteps {
    int id;
    const char* played;
    const char* skipped;
};
// StopComic looks up the comic's id here; a comic whose id is not in the table ends without
// logging a step.
constexpr std::array<ComicSteps, 6> kComicSteps{{
    {101, "ftu1_005_tut_comic1", "ftu1_004_skip_comic1"},
    {102, "ftu1_008_tut_comic2", "ftu1_007_skip_comic2"},
    {103, "ftu1_012_tut_comic3", "ftu1_011_skip_comic3"},
    {104, "ftu1_015_tut_comic4", "ftu1_014_skip_comic4"},
    {105, "ftu1_021_tut_comic5", "ftu1_020_skip_comic5"},
    {106, "ftu1_024_tut_comic6", "ftu1_023_skip_comic6"},
}};

void setActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->setActive(active);
}

void raise(const std::string& reaction) {
    if (ReactionController* bus = ReactionController::instance.get()) bus->InvokeReaction(reaction, CompletionType::Normal);
}

void releaseMixer() {
    if (MixerController* mixer = MixerController::instance.get()) mixer->UnblockMusicComic();
}

void logFtu(const char* step) {
    if (EventLoggingController* events = EventLoggingController::instance.get()) events->LogFtuEvent(step);
}

bool inFirstRoom() {
    LevelManager* levels = LevelManager::instance.get();
    return levels && levels->singleLevel && levels->singleLevel->room == Constants::Rooms::A1;
}

} // namespace

// A straight line in the aspect: 16:9 gives about 0.82 and 4:3 about 0.67. The 0 for wider screens
// is a signal that start() tests for, not a scale to apply.
float ComicController::FittingScale(float aspect, float widest) {
    if (aspect > widest) return 0;
    return aspect * 0.34011626f + 0.26534885f - 0.05f;
}

// Clips of 2 s and 3 s with a duration of 1 give 1.7 + 2.7 + 1 = 5.4 s. The result includes the
// fade, which ShowPanel takes off its wait.
float ComicController::PanelSeconds(const ComicGroup& panel) const {
    float clips = 0;
    SoundManager* sounds = SoundManager::instance.get();
    for (const SoundEnum& clip : panel.soundEnums) clips += (sounds ? sounds->GetSoundLength(clip.soundItem) : 0.0f) - kClipTail;
    return clips + panel.duration;
}

void ComicController::awake() { instance = this; }

// Clears the shared handle only while it still points here, so a controller that has since taken
// its place stays registered.
void ComicController::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void ComicController::start() {
    const int height = engine::Screen::height();
    if (height > 0) {
        const float scale = FittingScale(static_cast<float>(engine::Screen::width()) / static_cast<float>(height), maxAspect);
        if (engine::GameObject* holder = comicHolder.get(); holder && scale > 0) holder->transform().setLocalScale({scale, scale, scale});
    }
    // The resting positions have to be recorded before a bubble is first zoomed: ZoomBubble adds
    // its offset to them and ReturnAllBubbles moves back to them.
    for (ComicPart& part : allComics)
        for (ComicGroup& panel : part.comicGroups)
            if (engine::GameObject* bubble = panel.speechBubble.get()) panel.startBubblePositionsLocal = bubble->transform().localPosition();
}

void ComicController::onEnable() {
    for (int part = 0; part < static_cast<int>(allComics.size()); ++part) HideAllPanels(part);
    if (settingsStore().getInt(kDiaryKey, 0) == 1) setActive(blinkingAnim, false);
    setActive(comicHolder, false);
    // listening_ keeps the back button handler from being added twice; onDisable removes it and
    // clears the flag, so the next enable can subscribe again.
    if (InputManager* hub = InputManager::instance.get(); hub && !listening_) {
        hub->systemBackButton.add(this, &ComicController::BackButton);
        listening_ = true;
    }
}

void ComicController::onDisable() {
    if (InputManager* hub = InputManager::instance.get(); hub && listening_) hub->systemBackButton.removeAll(this);
    listening_ = false;
}

void ComicController::BackButton() {
    // Only a running comic answers back: a finished one must not stop twice.
    engine::GameObject* holder = comicHolder.get();
    if (playing_ && holder && holder->activeSelf()) NextComicGroupButton();
}

void ComicController::LevelStarted() {
    ++levelStarts;
    LevelOrder* order = LevelOrder::instance.get();
    const int started = order ? order->startedLevelIndex : 0;
    const engine::GameObject* cover = blackScreen.get();
    if (started == 0 && cover && cover->activeSelf() && !blinking_ && !playing_) {
        PlayComicWithID(-1); // nothing opened the first room: its cover goes with the blink
        return;
    }
    // From here on only the mode without the story is served; with the story on, a level entry
    // does not open a comic by its number.
    if (Constants::storyEnabled) return;
    // The started index counts from 0 and comicLevels from 1: index 4 is level 5, which is in the
    // default list. The same number later serves as the comic's id in OpenDelay.
    currentLevelIndex = started + 1;
    if (std::find(comicLevels.begin(), comicLevels.end(), currentLevelIndex) != comicLevels.end() && !Constants::noComic) {
        UIManager::Show(DialogIDs::TutorialDialog);
        invoke("OpenDelay", 0.1f);
    } else if (currentLevelIndex > 1) {
        setActive(blackScreen, false);
    }
}

void ComicController::OpenDelay() { PlayComicWithID(currentLevelIndex); }

// Turns a part and panel index into a pointer, or null when either is out of range. The pointer
// goes into allComics, so it must not be kept while those vectors change size.
ComicController::ComicGroup* ComicController::Panel(int part, int panel) {
    if (part < 0 || part >= static_cast<int>(allComics.size())) return nullptr;
    std::vector<ComicGroup>& panels = allComics[static_cast<size_t>(part)].comicGroups;
    if (panel < 0 || panel >= static_cast<int>(panels.size())) return nullptr;
    return &panels[static_cast<size_t>(panel)];
}

void ComicController::HideAllPanels(int part) {
    if (part < 0 || part >= static_cast<int>(allComics.size())) return;
    for (ComicGroup& panel : allComics[static_cast<size_t>(part)].comicGroups)
        if (engine::CanvasGroup* group = panel.comicCanvasGroup.get()) group->alpha = 0;
}

void ComicController::PlayComicWithID(int id) {
    // The cover goes at 0.2 s, under the running blink, and EndBlink follows at 1.7 s. blinking_
    // stays true until then, which keeps LevelStarted from starting a second blink.
    if (id < 0) {
        blinking_ = true;
        setActive(blinkingAnim, true);
        setActive(comicHolder, false);
        logFtu(kBlinkStep);
        invoke("EndBlink", kBlinkSeconds);
        invoke("StartBlinkDelay", kBlinkCoverSeconds);
        return;
    }
    // Finds the first part with the id; later parts of the same comic are reached through
    // NextPartContinues. A first part without panels counts as no comic.
    const auto found = std::find_if(allComics.begin(), allComics.end(), [id](const ComicPart& p) { return p.comicIndex == id; });
    if (found == allComics.end() || found->comicGroups.empty()) {
        engine::Log::error(kTag, "no comic with id " + std::to_string(id) + ": nothing to play");
        UIManager::Close(DialogIDs::TutorialDialog);
        return;
    }
    // The routines of an earlier comic must stop before the indices change, or its ShowPanel would
    // wake up and advance the new comic.
    stopRoutine(tempCor_);
    stopRoutine(tempCorSound_);
    setActive(blinkingAnim, false);
    setActive(blackScreen, false);
    setActive(comicHolder, true);
    currentComicGroup = 0;
    currentComic = static_cast<int>(found - allComics.begin());
    for (int part = 0; part < static_cast<int>(allComics.size()); ++part) HideAllPanels(part); // an earlier comic's too
    comicIndex = id;
    playing_ = true;
    if (SoundManager* sounds = SoundManager::instance.get()) {
        // Silence comes first: stopping all sounds after the music has started would cut it off
        // too.
        sounds->StopAllSounds();
        sounds->PlaySound(SoundItem::Comic_Env_MusicEnv, true, 1, 0);
    }
    if (MixerController* mixer = MixerController::instance.get()) mixer->LevelDoneActive(true);
    PlayPageTurn();
    StartPanel();
}

void ComicController::StartPanel() {
    ComicGroup* panel = Panel(currentComic, currentComicGroup);
    if (!panel) return;
    tempCor_ = startRoutine(ShowPanel(PanelSeconds(*panel), panel->comicCanvasGroup));
    if (!panel->skipSound) tempCorSound_ = startRoutine(PlayClips(panel->soundEnums));
    ZoomBubble(*panel);
}

void ComicController::ZoomBubble(const ComicGroup& panel) {
    engine::GameObject* bubble = panel.speechBubble.get();
    if (!bubble) return;
    // Earlier bubbles are sent back before this one is listed, as ReturnAllBubbles moves each
    // listed bubble home and then empties the list.
    ReturnAllBubbles();
    scaledUpBubbles_.emplace_back(currentComic, currentComicGroup);
    startRoutine(MoveBubble(bubble, panel.startBubblePositionsLocal + panel.speechBubblePosition, panel.speechBubbleScaleValue));
}

void ComicController::PlayPageTurn() {
    static constexpr std::array<SoundItem, 3> kTurns{SoundItem::Next_Slide_1, SoundItem::Next_Slide_2, SoundItem::Next_Slide_3};
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlaySound(kTurns[levelRandom().below(kTurns.size())]);
}

bool ComicController::HasNextPanel() const {
    if (currentComic < 0 || currentComic >= static_cast<int>(allComics.size())) return false;
    return currentComicGroup + 1 < static_cast<int>(allComics[static_cast<size_t>(currentComic)].comicGroups.size());
}

// Parts of one comic must be neighbours in allComics. With ids 101, 101, 102 the first part runs
// on into the second, and the comic ends there because the third has another id. A part without
// panels ends it as well.
bool ComicController::NextPartContinues() const {
    const size_t next = static_cast<size_t>(currentComic) + 1;
    return next < allComics.size() && allComics[next].comicIndex == comicIndex && !allComics[next].comicGroups.empty();
}

void ComicController::ContinueComic() {
    // Taken before the indices move, since the clips of the panel being left are stopped further
    // down.
    const ComicGroup* previous = Panel(currentComic, currentComicGroup);
    if (HasNextPanel()) {
        ++currentComicGroup;
    } else if (NextPartContinues()) {
        ++currentComic;
        currentComicGroup = 0;
        HideAllPanels(currentComic);
        ReturnAllBubbles();
    } else {
        ReturnAllBubbles(); // the last panel waits for the next control
        return;
    }
    ComicGroup* panel = Panel(currentComic, currentComicGroup);
    tempCor_ = startRoutine(ShowPanel(PanelSeconds(*panel), panel->comicCanvasGroup));
    // A panel with skipSound leaves the clips and their routine as they are, so a voice-over can
    // run on across several panels. Otherwise the old clips and their routine are stopped before
    // the new ones start.
    if (!panel->skipSound) {
        if (!panel->skipPageSwipeSound) PlayPageTurn();
        if (SoundManager* sounds = SoundManager::instance.get(); sounds && previous)
            for (const SoundEnum& clip : previous->soundEnums) sounds->StopSound(clip.soundItem);
        stopRoutine(tempCorSound_);
        tempCorSound_ = startRoutine(PlayClips(panel->soundEnums));
    }
    ZoomBubble(*panel);
}

void ComicController::NextComicGroupButton() {
    if (!playing_) return;
    // Checked before the fade, so on the last panel the control ends the comic even if that panel
    // is still fading in.
    if (!HasNextPanel() && !NextPartContinues()) {
        StopComic(false);
        return;
    }
    if (!tempCor_.isRunning()) return;
    // Stopping ShowPanel can leave the fade halfway, so the panel's alpha is set to 1 by hand. It
    // also prevents the stopped routine from calling ContinueComic a second time after the call
    // below.
    stopRoutine(tempCor_);
    stopRoutine(tempCorSound_);
    if (engine::CanvasGroup* group = lastCanvasGroup_.get()) group->alpha = 1;
    tempCor_ = {};
    tempCorSound_ = {};
    ContinueComic();
}

void ComicController::StopComic(bool skip) {
    if (!playing_) return;
    // Cleared before anything else, so another call, including one caused by the reaction raised
    // below, returns at once and the step is not logged twice.
    playing_ = false;
    stopRoutine(tempCor_);
    stopRoutine(tempCorSound_);
    for (const ComicSteps& steps : kComicSteps)
        if (steps.id == comicIndex) logFtu(skip ? steps.skipped : steps.played);
    ReturnAllBubbles();
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->StopAllSounds();
    raise("Comic" + std::to_string(comicIndex));
    UIManager::Close(DialogIDs::TutorialDialog);
    setActive(comicHolder, false); // it goes with the tutorial dialog it plays over
    releaseMixer();
}

void ComicController::EndBlink() {
    blinking_ = false;
    UIManager::Close(DialogIDs::TutorialDialog);
    raise("BlinkDone");
    releaseMixer();
    // What follows is the opening of the tutorial, for room A1 only. The mere presence of the
    // completed key rules it out, whatever value it holds.
    if (!inFirstRoom() || settingsStore().hasKey(kTutorialCompletedKey)) return;
    if (Constants::storyEnabled) {
        UIManager::Show(DialogIDs::StoryDialog);
        return;
    }
    // Both flags are set before the hint hand and the hint manager are called, so these already
    // find the tutorial active.
    GameplayScreen::tutorialEnabled = true;
    Constants::tutorialActive = true;
    if (HintHandController* hand = HintHandController::instance.get()) hand->AllowHint();
    if (HintManager* hints = HintManager::instance.get()) hints->HintButtonClicked();
}

void ComicController::StartBlinkDelay() { setActive(blackScreen, false); }

// Moves the zoomed bubbles back to their recorded position and to scale 1. The list is emptied
// afterwards, so calling this again before another zoom does nothing.
void ComicController::ReturnAllBubbles() {
    for (const auto& [part, index] : scaledUpBubbles_) {
        ComicGroup* panel = Panel(part, index);
        if (!panel) continue;
        if (engine::GameObject* bubble = panel->speechBubble.get()) startRoutine(MoveBubble(bubble, panel->startBubblePositionsLocal, 1));
    }
    scaledUpBubbles_.clear();
}

// `delay` is the panel's whole time on screen. The fade starts from the group's current alpha, and
// the group is looked up again each frame because it may disappear between frames.
engine::Routine ComicController::ShowPanel(float delay, engine::Handle<engine::CanvasGroup> group) {
    lastCanvasGroup_ = group;
    const float from = group ? group->alpha : 0.0f;
    for (float t = 0; t < kFadeSeconds; t += engine::Time::deltaTime()) {
        if (engine::CanvasGroup* g = group.get()) g->alpha = from + (1 - from) * (t / kFadeSeconds);
        co_await engine::NextFrame{};
    }
    if (engine::CanvasGroup* g = group.get()) g->alpha = 1;
    // A panel of 5.4 s fades for 0.2 s and then waits 5.2 s.
    co_await engine::WaitSeconds{delay - kFadeSeconds};
    // Must come before ContinueComic, which stores the next panel's routine in the same handle;
    // clearing it afterwards would lose that routine. After the last panel the handle stays empty.
    tempCor_ = {};
    ContinueComic();
}

// The clips are taken by value because the routine outlives the call that started it and reads the
// list again after each wait.
engine::Routine ComicController::PlayClips(std::vector<SoundEnum> clips) {
    for (size_t i = 0; i < clips.size(); ++i) {
        const SoundEnum clip = clips[i];
        float length = 0;
        if (SoundManager* sounds = SoundManager::instance.get()) {
            sounds->PlaySound(clip.soundItem, false, 1, clip.startFrom);
            length = sounds->GetSoundLength(clip.soundItem);
        }
        if (clip.stopAfter > 0) {
            co_await engine::WaitSeconds{clip.stopAfter};
            if (SoundManager* sounds = SoundManager::instance.get()) sounds->StopSound(clip.soundItem);
        }
        if (i + 1 < clips.size()) co_await engine::WaitSeconds{length};
    }
    ReturnAllBubbles();
}

// Moves and scales in a straight line from the bubble's present state: going from scale 1 to 2, it
// is at 1.5 after 0.1 s.
engine::Routine ComicController::MoveBubble(engine::Handle<engine::GameObject> bubble, engine::Vec3 target, float scale) {
    engine::GameObject* start = bubble.get();
    if (!start) co_return;
    const engine::Vec3 fromPosition = start->transform().localPosition();
    const engine::Vec3 fromScale = start->transform().localScale();
    const engine::Vec3 toScale{scale, scale, scale};
    for (float t = 0; t < kFadeSeconds; t += engine::Time::deltaTime()) {
        const float k = t / kFadeSeconds;
        if (engine::GameObject* b = bubble.get()) {
            b->transform().setLocalPosition(fromPosition + (target - fromPosition) * k);
            b->transform().setLocalScale(fromScale + (toScale - fromScale) * k);
        }
        co_await engine::NextFrame{};
    }
    // The loop ends once t reaches kFadeSeconds, without writing the end values, so they are set
    // exactly here.
    if (engine::GameObject* b = bubble.get()) {
        b->transform().setLocalPosition(target);
        b->transform().setLocalScale(toScale);
    }
}

} // namespace game
