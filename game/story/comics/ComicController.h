#pragma once
// Plays comics over the game screen by numeric id: consecutive parts of
// `allComics` with the same id form one comic, each part a list of panels
// that fade in (0.2 s) one after another. A panel stays for the sum of its
// clips' lengths less 0.3 s each, plus its `duration`, while its voice-over
// clips play and its speech bubble zooms forward. The next control (and the
// back button, only while a comic plays) shows a fading panel at once and
// moves on; on the last panel it stops the comic. Stopping raises the
// reaction "Comic" + id, sends the comic's first-time-user step for ids 101
// to 106 and closes the tutorial dialog. An id below 0 plays the eye blink
// that begins the first room ("BlinkDone" 1.7 s later); an id with no part
// is logged, closes the tutorial dialog and plays nothing. With the story
// mode off, entering a level whose number is in `comicLevels` plays the
// comic of that number. The first room's black cover is lifted by the blink;
// an entry of the first room that finds the cover still up and no blink
// running starts the blink itself, so the cover never stays.

#include "game/story/StoryStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/ui/CanvasGroup.h"
#include "game/level/audio/SoundItem.h"

#include <utility>
#include <vector>

namespace game {

class ComicController : public engine::Behaviour {
public:
    static inline engine::Handle<ComicController>& instance = storyStatics.comicController;

    static constexpr float kClipTail = 0.3f;   // seconds of each clip that overlap the next panel
    static constexpr float kFadeSeconds = 0.2f; // panel fade and bubble move
    static constexpr float kBlinkSeconds = 1.7f;
    static constexpr float kBlinkCoverSeconds = 0.2f;

    struct SoundEnum {
        SoundItem soundItem = SoundItem::ButtonArrow;
        float startFrom = 0;  // seconds into the clip
        float stopAfter = 0;  // seconds; 0 plays to the end
    };
    struct ComicGroup {
        float duration = 1; // seconds on top of the clips
        engine::Handle<engine::CanvasGroup> comicCanvasGroup;
        engine::Handle<engine::GameObject> speechBubble;
        float speechBubbleScaleValue = 2;
        engine::Vec3 speechBubblePosition{};
        engine::Vec3 startBubblePositionsLocal{}; // recorded at start
        std::vector<SoundEnum> soundEnums;
        bool skipSound = false;
        bool skipPageSwipeSound = false;
    };
    struct ComicPart {
        int comicIndex = 0;
        std::vector<ComicGroup> comicGroups;
    };

    engine::Handle<engine::GameObject> comicHolder;
    engine::Handle<engine::GameObject> blinkingAnim;
    engine::Handle<engine::GameObject> blackScreen;
    std::vector<ComicPart> allComics;
    float maxAspect = 2.16f;
    std::vector<int> comicLevels{5, 10, 15, 20, 25, 30};

    int currentComicGroup = 0; // panel within the current part
    int currentComic = 0;      // part within allComics
    int comicIndex = 0;        // id of the comic playing
    int currentLevelIndex = 0; // 1-based number of the level entered last
    int levelStarts = 0;       // level entries seen

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void PlayComicWithID(int id);
    void LevelStarted();
    void OpenDelay();
    void NextComicGroupButton();
    void StopComic(bool skip);
    void EndBlink();
    void StartBlinkDelay();
    void BackButton();

    bool IsPlaying() const { return playing_; }
    bool IsBlinking() const { return blinking_; }
    // A comic or the blink holds the tutorial dialog: it starts no dialogue.
    bool HostsTutorialDialog() const { return playing_ || blinking_; }
    // Seconds a panel stays before the next: its clips less the tail each, plus its duration.
    float PanelSeconds(const ComicGroup& panel) const;
    // The holder's scale for a screen aspect (width / height); 0 keeps the authored scale.
    static float FittingScale(float aspect, float maxAspect);

private:
    ComicGroup* Panel(int part, int panel);
    bool HasNextPanel() const;
    bool NextPartContinues() const;
    void HideAllPanels(int part);
    void ContinueComic();
    void StartPanel();
    void ZoomBubble(const ComicGroup& panel);
    void PlayPageTurn();
    void ReturnAllBubbles();
    engine::Routine ShowPanel(float delay, engine::Handle<engine::CanvasGroup> group);
    engine::Routine PlayClips(std::vector<SoundEnum> clips);
    engine::Routine MoveBubble(engine::Handle<engine::GameObject> bubble, engine::Vec3 target, float scale);

    engine::RoutineHandle tempCor_;
    engine::RoutineHandle tempCorSound_;
    engine::Handle<engine::CanvasGroup> lastCanvasGroup_;
    std::vector<std::pair<int, int>> scaledUpBubbles_; // (part, panel)
    bool playing_ = false;
    bool blinking_ = false;
    bool listening_ = false;
};

} // namespace game
