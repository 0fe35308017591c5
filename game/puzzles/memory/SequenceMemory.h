#pragma once
// Sequence memory: the puzzle plays a sequence of its buttons (each pulses
// 0.4 s after the last, after a 0.5 s lead-in; presses are refused and the
// back button waits meanwhile) and the player presses the same buttons in the
// same order. A wrong press flashes every button red and plays the sequence
// again from its start. While no right press follows a playback, the sequence
// is played again 2 s after it. Completing `sequencesToComplete` sequences
// (in list order; 0 means all of them) finishes the mini-game with the last
// buttons still green; a skip finishes it at once.
//
// A playback cut short by closing the close-up is played again at the next
// opening. `forgetOnClose`: closing drops all progress and the next opening
// plays the first sequence again. `playOnEveryOpen`: every opening shows the
// present sequence again, and the presses already made in it still count;
// RepeatClue (a scene call) does the same while the puzzle is shown. Each
// pulse of a playback fires `pulseReaction`, each right press
// `pressReaction`, each sequence repeated whole `sequenceFinishReaction`
// (the last one before the finish). A skip stops a playback. Data that cannot be solved (no
// sequence, an entry that names no button, a button whose ID is not its
// index) is reported at wake with the puzzle's path; such entries are skipped
// in playback and only a skip finishes the puzzle.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/memory/SequenceButton.h"

#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace game {

struct MemorySequence {
    std::vector<int> sequenceList; // button indexes in playing and pressing order
};

class SequenceMemory : public OnceFinishedController {
public:
    static constexpr const char* kPlayBlock = "PlaySequenceCor";
    static constexpr float kLeadInSeconds = 0.5f;
    static constexpr float kStepSeconds = 0.4f;
    static constexpr float kIdleSeconds = 2.0f;

    SequenceMemory() : OnceFinishedController("Minigame finished!") { actualMiniGameID = "SequenceMemory"; }

    std::vector<engine::Handle<SequenceButton>> allButtons;
    std::vector<MemorySequence> sequences;
    int sequencesToComplete = 1;
    bool forgetOnClose = false;
    bool playOnEveryOpen = false;
    std::string releaseReaction = "pieceRelease";
    std::string pulseReaction;
    std::string pressReaction;
    std::string sequenceFinishReaction;

    void start() override;
    void OnControllerEnabled() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;

    void PlaySequence(int id);
    void RepeatClue();
    void Restart();

    // Why the data cannot be solved; empty when it can.
    std::string Unsolvable() const override;
    int required() const;
    bool inputClosed() const { return closed_ || solved(); }
    int sequenceID() const { return sequenceID_; }
    int currentID() const { return currentID_; }

private:
    engine::Routine Playback(int id);
    SequenceButton* button(int index) const;
    const std::vector<int>* current() const;

    engine::Handle<SequenceButton> tempBoxButon_;
    engine::RoutineHandle tempSeqCor_;
    int sequenceID_ = 0;
    int currentID_ = 0;
    bool closed_ = false;
    bool started_ = false;
    bool replayOnOpen_ = false;
};

} // namespace game
