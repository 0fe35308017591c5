/*
 * Plays a sequence by pulsing its buttons, then checks presses against the same list. sequenceID_
 * is the sequence in play and currentID_ the number of right presses made in it. Playback runs in
 * the single tempSeqCor_ routine and sets closed_ while it pulses, which makes Pressed refuse
 * input. Whoever stops that routine without starting another has to clear closed_ and release the
 * block itself, as closing and skipping do.
 */
#include "game/puzzles/memory/SequenceMemory.h"

#include "game/puzzles/designs/PuzzleSupport.h"
#include "game/puzzles/memory/OverlayFade.h"

namespace game {

std::string SequenceMemory::Unsolvable() const {
    if (sequences.empty()) return "it has no sequence";
    if (sequencesToComplete > static_cast<int>(sequences.size()))
        return "it asks for " + std::to_string(sequencesToComplete) + " sequences of " +
               std::to_string(sequences.size());
    // Playback finds buttons by list index while Pressed compares IDs, so the two must agree for
    // the shown sequence to be the one accepted.
    for (size_t k = 0; k < allButtons.size(); ++k) {
        const SequenceButton* b = allButtons[k].get();
        if (!b) return "button " + std::to_string(k) + " is missing";
        if (b->ID != static_cast<int>(k))
            return "button " + std::to_string(k) + " has ID " + std::to_string(b->ID);
    }
    // Only the sequences the player has to complete are checked; later ones may hold anything.
    for (int s = 0; s < required(); ++s) {
        const std::vector<int>& list = sequences[static_cast<size_t>(s)].sequenceList;
        if (list.empty()) return "sequence " + std::to_string(s) + " is empty";
        for (int e : list)
            if (e < 0 || e >= static_cast<int>(allButtons.size()))
                return "sequence " + std::to_string(s) + " names button " + std::to_string(e) + " of " +
                       std::to_string(allButtons.size());
    }
    return {};
}

int SequenceMemory::required() const {
    const int all = static_cast<int>(sequences.size());
    // With three sequences, 0 and 5 both give 3, and 2 gives 2.
    return sequencesToComplete <= 0 || sequencesToComplete > all ? all : sequencesToComplete;
}

void SequenceMemory::start() {
    started_ = true;
    PlaySequence(sequenceID_);
}

void SequenceMemory::OnControllerEnabled() {
    MiniGameInputController::OnControllerEnabled();
    // Until start has run, the first playback is left to it.
    if (started_ && (replayOnOpen_ || playOnEveryOpen) && !solved()) PlaySequence(sequenceID_);
    replayOnOpen_ = false;
}

void SequenceMemory::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    // A playback cut short by the close never unblocks nor reopens input by
    // itself: it is played again at the next opening.
    replayOnOpen_ = closed_ || forgetOnClose;
    stopRoutine(tempSeqCor_);
    UnblockAnimation(kPlayBlock);
    // Reset only after replayOnOpen_ has read it, or a playback cut short would not be noticed.
    closed_ = false;
    if (forgetOnClose && !solved()) {
        sequenceID_ = 0;
        currentID_ = 0;
        for (const auto& b : allButtons)
            if (SequenceButton* button = b.get()) button->Clear();
    }
}

SequenceButton* SequenceMemory::button(int index) const {
    if (index < 0 || index >= static_cast<int>(allButtons.size())) return nullptr;
    return allButtons[static_cast<size_t>(index)].get();
}

const std::vector<int>* SequenceMemory::current() const {
    if (sequenceID_ < 0 || sequenceID_ >= static_cast<int>(sequences.size())) return nullptr;
    return &sequences[static_cast<size_t>(sequenceID_)].sequenceList;
}

void SequenceMemory::PlaySequence(int id) {
    stopRoutine(tempSeqCor_);
    if (id < 0 || id >= static_cast<int>(sequences.size())) return;
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    tempSeqCor_ = startRoutine(Playback(id), kPlayBlock);
}

// Three entries take 0.5 s plus three steps of 0.4 s, so presses open after about 1.7 s and,
// without a right press, the next round begins about 2 s later.
engine::Routine SequenceMemory::Playback(int id) {
    for (;;) {
        BlockAnimation(kPlayBlock);
        closed_ = true;
        co_await engine::WaitSeconds{kLeadInSeconds};
        for (int e : sequences[static_cast<size_t>(id)].sequenceList) {
            if (SequenceButton* b = button(e)) b->Pulse();
            puzzle::fire(pulseReaction);
            co_await engine::WaitSeconds{kStepSeconds};
        }
        closed_ = false;
        UnblockAnimation(kPlayBlock);
        co_await engine::WaitSeconds{kIdleSeconds};
        // Any right press in the idle time has raised currentID_ and ends the repeats. A replay
        // begun with presses already made therefore plays once.
        if (currentID_ != 0) co_return;
    }
}

void SequenceMemory::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (inputClosed()) return;
    engine::GameObject* target = hit.gameObject();
    if (!target) return;
    SequenceButton* pressed = target->getComponent<SequenceButton>();
    tempBoxButon_ = pressed;
    const std::vector<int>* list = current();
    if (!pressed || !list || list->empty()) return;
    // With the list 2, 0, 2 and currentID_ at 1, only the button with ID 0 goes on; another one
    // restarts the sequence. The size test comes first to keep the index in range.
    if (currentID_ >= static_cast<int>(list->size()) || pressed->ID != (*list)[static_cast<size_t>(currentID_)]) {
        Restart();
        return;
    }
    pressed->Press();
    puzzle::fire(pressReaction);
    if (++currentID_ < static_cast<int>(list->size())) return;
    // list still points at the sequence just completed, which the solved picture below needs after
    // this step.
    ++sequenceID_;
    puzzle::fire(sequenceFinishReaction);
    if (sequenceID_ >= required()) {
        // The solved picture: the buttons of the last sequence stay green even
        // when the hub hides the puzzle before their fades end.
        for (int e : *list)
            if (SequenceButton* each = button(e)) {
                setOverlay(each->green, 1);
                setOverlay(each->secondGreen, 1);
            }
        Finish();
        return;
    }
    PlaySequence(sequenceID_);
    // Resetting after the start is fine, as Playback first reads currentID_ when its idle wait
    // ends.
    currentID_ = 0;
    for (const auto& b : allButtons)
        if (SequenceButton* each = b.get()) each->Release();
}

void SequenceMemory::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (tempBoxButon_.get()) puzzle::fire(releaseReaction);
}

// Only the presses of the present sequence are lost; sequenceID_ stays, so completed sequences
// still count.
void SequenceMemory::Restart() {
    currentID_ = 0;
    for (const auto& b : allButtons)
        if (SequenceButton* each = b.get()) each->Error();
    PlaySequence(sequenceID_);
}

void SequenceMemory::RepeatClue() {
    if (!solved()) PlaySequence(sequenceID_);
}

void SequenceMemory::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    // A stopped playback never reaches its own lines that release the block and reopen input, so
    // both are done here before finishing.
    stopRoutine(tempSeqCor_);
    UnblockAnimation(kPlayBlock);
    closed_ = false;
    Finish();
}

} // namespace game
