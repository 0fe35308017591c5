#pragma once
// A push-button code keypad: keys enter values into one code line (or two,
// chosen by select keys); the entry shows on the display, newest value on the
// line's first position (or its last, `rightAligned`). A full entry is judged
// at the release of the key that completed it: the right code finishes the
// mini-game, a wrong one plays the wrong-code sound, fades the red light from
// opaque to clear over 0.35 s while input is refused, then blanks the line.
// While the keypad hint plays, a wrong value wipes the entry at once.
//
// The sliding-window padlock (`slidingWindow`) has no display and no
// feedback: it opens on the press after which its last presses equal the
// code; after ActivateHint it takes only the code's next value.
//
// A keypad with `autoFinishTarget` becomes `instance` each time it is
// enabled (never cleared; a keypad that is gone counts as none): while it is
// enabled (its close-up open) it is the one the inventory bar's auto-finish
// button and the test adapter finish, and its finish hides that button.
//
// The finish is told to the hub once (FinishMinigameOnce): a solve while the
// keypad's mini-game is shut is held, input is refused, and the finish (keys
// lit, green light, win sound) runs once the mini-game opens.
//
// With two lines, the first half of the display belongs to the first line and
// the second half to the second; a code longer than its line's positions is
// reported when the keypad wakes.

#include "game/level/minigame/MiniGameInputController.h"
#include "game/puzzles/locks/KeypadDisplay.h"
#include "game/puzzles/locks/PushButtonKey.h"
#include "game/room/mechanics/FinishMinigameOnce.h"

#include "engine/render/SpriteRenderer.h"
#include "game/room/RoomStatics.h"

#include <string>
#include <vector>

namespace game {

class PushButtonKeypad : public MiniGameInputController {
public:
    static constexpr float kRejectSeconds = 0.35f;

    PushButtonKeypad() { actualMiniGameID = "PushButtonKeypad"; }

    static inline engine::Handle<PushButtonKeypad>& instance = roomStatics.autoFinishKeypad;
    // `instance` while it is enabled, else none.
    static PushButtonKeypad* OpenTarget();

    std::vector<engine::Handle<PushButtonKey>> wholeKeypad;
    std::vector<engine::Handle<KeypadDisplay>> displayPieces;
    std::vector<int> wantedList{0, 0, 0, 0};   // the code of the first line
    std::vector<int> wantedListTwo;            // the second line's code; empty: one line
    engine::Handle<engine::SpriteRenderer> keypadRedLightSpriteRenderer; // faded on a wrong code
    engine::Handle<engine::GameObject> redLightObject; // shown while a wrong code is refused
    engine::Handle<engine::GameObject> greenLight;     // shown at finish
    engine::Handle<engine::GameObject> upSelectSprite;   // shown while the first line is chosen
    engine::Handle<engine::GameObject> downSelectSprite; // shown while the second line is chosen

    // Variation points of the keypads.
    bool keySound = true;          // a press plays a key click
    bool wrongSound = true;        // a wrong full entry plays the negative sound
    bool winSound = true;          // finishing plays the win sound
    bool hintSteps = true;         // entered values mark the keypad-hint steps
    bool rightAligned = false;     // newest value on the line's last position
    std::string releaseReaction;   // raised at the release of a key; empty: none
    bool slidingWindow = false;    // judge the last presses at each press, silently
    bool hintActivated = false;    // sliding window: only the code's next value is taken
    bool autoFinishTarget = false; // enabling makes it `instance`

    void OnControllerEnabled() override;

    void awake() override;
    void update() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;

    void CheckFinish();
    void Finish();
    void AutoFinish();
    void ActivateHint();
    // The refusal of a wrong entry without its sound, for calls from data.
    void OnlyRestart();
    void Clear() { ClearLine(chosenLine()); }
    bool finished() const { return finish_.done(); } // the hub was told
    bool solved() const { return finish_.solved(); }  // told or held; input is refused
    bool rejecting() const { return rejecting_.isRunning(); }
    const std::vector<int>& entry(int line = 0) const { return entries_[static_cast<size_t>(line)]; }
    int lineCount() const { return wantedListTwo.empty() ? 1 : 2; }

private:
    const std::vector<int>& code(int line) const { return line == 0 ? wantedList : wantedListTwo; }
    int chosenLine() const;
    int firstPosition(int line) const;
    int positions(int line) const;
    int firstSlot(int line) const { return line == 0 ? 0 : static_cast<int>(wantedList.size()); }
    void Append(int value, int line);
    void Slide(int value);
    void ClearLine(int line);
    void MarkLineUndone(int line);
    void SetDisplayText(int line);
    void ResetDisplayText(int line);
    void ReleaseAll();
    void Reject(int line, bool withSound);
    engine::Routine RefreshButtons(int line);
    void PlayKeySound();
    void ShowFinish();

    engine::Handle<PushButtonKey> tempPiece_;
    std::vector<int> entries_[2];
    engine::RoutineHandle rejecting_;
    FinishMinigameOnce finish_;
};

} // namespace game
