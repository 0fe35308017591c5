#pragma once
// A typewriter on which a five-letter word is written. A left key and a right
// key (`buttons` 0-4 and 5-9, one per tilting needle of `kazaljke`) tilt two
// needles; the pair makes a letter (LetterOf) written in the slot the
// carriage (`mainKazaljka`) points at. Input is closed while a letter is
// written: 0.5 s later the keys come up and the needles return upright. A
// letter that is not the word's letter for its slot clears the whole line
// 0.5 s after it appeared and brings the carriage back to slot 0; a run of
// right slots from slot 0 carries it on to the first slot after them, and
// all five right finish. The carriage is dragged sideways (at most `minX`
// left and `maxX` right of the controller, 0.75 of that on 4:3 screens) and
// settles on the nearest slot in 0.15 s; while it settles only a press on it
// is taken. Reactions: "pieceRelease" for each accepted key and each key
// coming up, "KazaljkaPress" and "KazaljkaRelease" for the carriage.
// A skip shows the word and finishes. A finished typewriter stays closed.
// Closed while a letter is written, it puts its keys and needles back at
// once, drops a wrong letter as the check would have, and when opened again
// finishes if the word stands written.
// Keys, needles, lights and slots that do not fit the word (ten keys in
// their rows, five needles and slots of twenty letters, twenty lights, a
// word of five letters 0 to 19) are reported at wake.

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/typewriter/TypewriterButton.h"
#include "game/puzzles/typewriter/TypewriterCarriage.h"

#include <array>
#include <vector>

namespace game {

class TypewriterMinigame : public OnceFinishedController {
public:
    TypewriterMinigame() : OnceFinishedController("Minigame finished!") { actualMiniGameID = "TypewriterMinigame"; }

    static constexpr int kSlots = 5;
    static constexpr int kNeedles = 5;
    static constexpr int kLetters = 20;
    static constexpr float kTiltDegrees = 40.0f;
    static constexpr float kTiltSeconds = 0.1f;
    static constexpr float kSettleSeconds = 0.15f;
    static constexpr float kFadeSeconds = 0.15f;
    static constexpr float kResetDelay = 0.5f;
    static constexpr float kCheckDelay = 0.5f;
    static constexpr float kLightHold = 0.2f;

    engine::Handle<TypewriterCarriage> mainKazaljka;
    std::vector<engine::Handle<TypewriterButton>> buttons;
    std::vector<engine::Handle<engine::GameObject>> kazaljke;
    std::vector<engine::Handle<engine::SpriteRenderer>> lettersLight;
    std::vector<engine::Handle<engine::GameObject>> lettersGroup;
    float minX = 4.02f;
    float maxX = 0.5f;
    std::vector<float> points{-4.02f, -2.884f, -1.75f, -0.653f, 0.5f}; // the carriage's local x per slot
    std::vector<int> finalLettersList{1, 2, 3, 4, 5};

    // The letter of the left needle `left` and the right needle `right`
    // (0 to 19), or -1 when they are the same or out of range.
    static int LetterOf(int left, int right);

    void OnControllerEnabled() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void ResetAll();
    std::string Unsolvable() const override;

    int leftKazaljkaID() const { return leftKazaljkaID_; }
    int rightKazaljkaID() const { return rightKazaljkaID_; }
    const std::array<int, kSlots>& lettersID() const { return lettersID_; }
    // A letter is being written: input is closed.
    bool writing() const { return writing_; }

private:
    void PressButton(const TypewriterButton& button);
    void ReleaseButton(size_t index);
    void StartSettle();
    void AdvancePast(int slot);
    void CheckFinish();
    void ClearLine();
    engine::GameObject* Needle(int k) const;
    engine::Routine RotateKazaljka(int needle, bool right);
    engine::Routine ReturnKazaljka(int needle);
    engine::Routine returnToClosestPoint();
    engine::Routine WriteLetter(int letter, int slot);
    engine::Routine PulseLight(int letter);

    bool writing_ = false;
    engine::Handle<TypewriterCarriage> tempKazaljka_;
    int leftKazaljkaID_ = -1;
    int rightKazaljkaID_ = -1;
    engine::Vec3 tempStartPosition_{};
    engine::Vec2 dragStartPosition_{};
    std::array<int, kSlots> lettersID_{-1, -1, -1, -1, -1};
    int lastIndex_ = -1;
    engine::RoutineHandle tempCor_;
};

// Fades every letter of `slot` out (0.15 s), then letter `letter` in
// (0.15 s); a routine that needs nothing of the typewriter, so that the hub
// can run it too.
engine::Routine showTypedLetter(engine::Handle<engine::GameObject> slot, int letter);

} // namespace game
