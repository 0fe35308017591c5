/*
 * Turns the pressed arrow, recounts the letters and finishes when the counts match. A press stores
 * the arrow, the release turns it, and CheckFinish recounts from nothing, so no running total can
 * drift. Counts, counters and goal are arrays in the order of kLetters, and that shared index ties
 * them together. Unsolvable searches the same letter choices without turning an arrow.
 */
#include "game/puzzles/arrowbox/ArrowBoxMinigame.h"

#include "game/puzzles/designs/PuzzleSupport.h"

#include <functional>
#include <set>

namespace game {

int ArrowBoxMinigame::LetterIndex(const std::string& letter) {
    for (size_t k = 0; k < kLetters.size(); ++k)
        if (letter == kLetters[k]) return static_cast<int>(k);
    return -1;
}

void ArrowBoxMinigame::start() { CheckFinish(); }

void ArrowBoxMinigame::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    // Overwritten even with null, so a press beside the arrows drops the one stored by an earlier
    // press.
    tempPiece_ = o ? o->getComponent<LetterArrow>() : nullptr;
}

void ArrowBoxMinigame::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    LetterArrow* arrow = tempPiece_.get();
    // The stored arrow is turned; the object hit at release is not consulted for it.
    if (solved() || !isClick || !arrow) return;
    arrow->Click();
    CheckFinish();
    puzzle::fire(releaseReaction);
}

void ArrowBoxMinigame::CheckFinish() {
    std::array<int, 4> counts{};
    // Missing arrows are passed over, and an arrow off its final positions gives an empty letter,
    // index -1, which adds to no count.
    for (const engine::Handle<LetterArrow>& h : allPieces)
        if (const LetterArrow* arrow = h.get())
            if (const int k = LetterIndex(arrow->SelectedLetter()); k >= 0) ++counts[static_cast<size_t>(k)];
    LetterA = counts[0];
    LetterZ = counts[1];
    LetterX = counts[2];
    LetterL = counts[3];
    const engine::Handle<LetterCounter>* counters[] = {&BrojacA, &BrojacZ, &BrojacX, &BrojacL};
    for (size_t k = 0; k < 4; ++k)
        if (LetterCounter* c = counters[k]->get()) c->ActivateNumber(counts[k]);
    // Equality is exact: with the default goal 2, 3, 0, 4, a third "a" keeps the box unsolved just
    // as a missing one does.
    if (counts == wanted()) Finish();
}

void ArrowBoxMinigame::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string ArrowBoxMinigame::Unsolvable() const {
    const engine::Handle<LetterCounter>* counters[] = {&BrojacA, &BrojacZ, &BrojacX, &BrojacL};
    const std::array<int, 4> goal = wanted();
    for (size_t k = 0; k < 4; ++k) {
        const LetterCounter* c = counters[k]->get();
        // Pictures start at 0, so a goal of 3 needs four of them. This is only reported, not
        // returned, since the counts can still be reached without the picture.
        if (c && goal[k] >= static_cast<int>(c->brojeviSprites.size()))
            puzzle::report(actualMiniGameID, gameObject(),
                           std::string("the counter of \"") + kLetters[k] + "\" has no picture for " +
                               std::to_string(goal[k]));
    }
    // Each arrow counts for one letter of its positions, or for none; the
    // wanted counts must come out of some choice (searched with the counts so far).
    std::vector<std::set<int>> choices; // per arrow: letter indexes it can count for, -1 for none
    for (size_t a = 0; a < allPieces.size(); ++a) {
        const LetterArrow* arrow = allPieces[a].get();
        if (!arrow) return "arrow " + std::to_string(a) + " is missing";
        std::set<int> can;
        // The set merges positions that count alike, which keeps the search narrow; -1 stands for
        // positions that count for nothing.
        for (int id = 0; id < arrow->positions(); ++id) can.insert(LetterIndex(arrow->LetterAt(id)));
        if (can.empty()) return "arrow " + arrow->gameObject()->name() + " has no positions";
        choices.push_back(std::move(can));
    }
    // Different choices often lead to the same counts at the same arrow. Remembering the pairs
    // that failed saves searching them again.
    std::set<std::pair<size_t, std::array<int, 4>>> dead;
    std::function<bool(size_t, std::array<int, 4>)> reach = [&](size_t a, std::array<int, 4> counts) {
        if (a == choices.size()) return counts == goal;
        if (dead.count({a, counts})) return false;
        for (int letter : choices[a]) {
            std::array<int, 4> next = counts;
            // Counts only grow along a branch, so one past its goal can be cut at once: with a
            // goal of 3, a fourth "z" is not followed.
            if (letter >= 0 && ++next[static_cast<size_t>(letter)] > goal[static_cast<size_t>(letter)]) continue;
            if (reach(a + 1, next)) return true;
        }
        dead.insert({a, counts});
        return false;
    };
    if (!reach(0, {})) return "no turn of the arrows shows the wanted counts";
    return {};
}

} // namespace game
