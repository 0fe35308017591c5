/*
 * Runs the pairs puzzle on taps: Released keeps at most one open card waiting for its partner, and
 * the second tap either settles the pair through CheckFinish or covers cards again. Card lists are
 * rebuilt from the holder's children at each use. The data check has to see the symbols before
 * start deals them out, since dealing moves them from their holder onto the cards. When signs are
 * used, signName_ follows the shown sign and decides which pair counts.
 */
#include "game/puzzles/memory/PairsMemory.h"

#include "engine/physics/Collider2D.h"
#include "game/level/LevelStatics.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>
#include <map>

namespace game {

namespace {
constexpr const char* kPauseBlock = "sameTypeBlock";

size_t childCount(const engine::Handle<engine::GameObject>& holder) {
    const engine::GameObject* o = holder.get();
    return o ? o->childCount() : 0;
}
} // namespace

// Keeps a null for a child without a PairCard, so indexes match the holder's children and callers
// have to test each entry.
std::vector<PairCard*> PairsMemory::cards() const {
    std::vector<PairCard*> out;
    if (const engine::GameObject* holder = piecesHolder.get())
        for (engine::GameObject* c : holder->children()) out.push_back(c->getComponent<PairCard>());
    return out;
}

void PairsMemory::awake() {
    for (PairCard* card : cards())
        if (card) card->owner = this;
    OnceFinishedController::awake();
}

// Returns the first problem found. Null cards are ruled out first because the later checks read
// the cards unguarded. With dealAtStart the answer only holds before Deal, which empties the
// symbol holder.
std::string PairsMemory::Unsolvable() const {
    const std::vector<PairCard*> all = cards();
    if (all.empty()) return "it has no cards";
    for (size_t k = 0; k < all.size(); ++k)
        if (!all[k]) return "card " + std::to_string(k) + " has no card component";
    // Pair id -> symbol names of its cards, as dealt or as placed.
    std::map<int, std::vector<std::string>> pairs;
    if (dealAtStart) {
        const engine::GameObject* symbols = symbolsHolder.get();
        const size_t n = childCount(symbolsHolder);
        if (n == 0 || n % 2 != 0) return "it has " + std::to_string(n) + " symbols, not an even number above 0";
        if (n != all.size())
            return std::to_string(n) + " symbols for " + std::to_string(all.size()) + " cards";
        // Integer division pairs neighbours: children 4 and 5 both go under id 2, the same ids
        // Deal gives.
        for (size_t k = 0; k < n; ++k) pairs[static_cast<int>(k / 2)].push_back(symbols->child(k)->name());
    } else {
        for (const PairCard* card : all) pairs[card->pairingId].push_back(card->SymbolName());
    }
    for (const auto& [id, names] : pairs) {
        if (names.size() != 2)
            return "pair " + std::to_string(id) + " has " + std::to_string(names.size()) + " cards";
        // Released compares the second card's symbol with the sign, so with signs both cards of a
        // pair need the same name.
        if (signsHolder.get() && names[0] != names[1])
            return "pair " + std::to_string(id) + " joins symbols " + names[0] + " and " + names[1];
    }
    const engine::GameObject* signs = signsHolder.get();
    if (!signs) return {};
    if (signs->childCount() == 0) return "its sign holder has no signs";
    // Sign k names the k-th pair to find, one no earlier sign named; the
    // pairs after the last sign all count as its pair.
    std::vector<std::string> left;
    for (const auto& [id, names] : pairs) left.push_back(names[0]);
    for (size_t k = 0; k < signs->childCount(); ++k) {
        const std::string& name = signs->child(k)->name();
        auto it = std::find(left.begin(), left.end(), name);
        if (it == left.end()) return "sign " + std::to_string(k) + " (" + name + ") names no pair left to find";
        // The last sign's pair stays in the list, because that sign goes on showing. Signs A, B
        // with pairs A, B, B pass: A is removed and both pairs left are B. With pairs A, B, C the
        // check below fails on C.
        if (k + 1 < signs->childCount()) left.erase(it);
    }
    const std::string& last = signs->child(signs->childCount() - 1)->name();
    if (std::any_of(left.begin(), left.end(), [&](const std::string& n) { return n != last; }))
        return "pairs are left that no sign asks for";
    return {};
}

void PairsMemory::start() {
    signsCounter_ = 0;
    if (signsHolder.get()) ChangeSighn(0);
    solvedPairs_.clear();
    if (dealAtStart) Deal();
    else numberOfSymbols_ = static_cast<int>(cards().size());
}

void PairsMemory::Deal() {
    engine::GameObject* symbols = symbolsHolder.get();
    // Counted before the deal, which lowers the holder's child count. A missing holder gives 0, so
    // the loops never touch the null symbols pointer.
    numberOfSymbols_ = static_cast<int>(childCount(symbolsHolder));
    const std::vector<PairCard*> all = cards();
    std::vector<int> free;
    for (int k = 0; k < numberOfSymbols_ && k < static_cast<int>(all.size()); ++k) free.push_back(k);
    for (int k = 0; k < numberOfSymbols_ / 2; ++k)
        for (int twice = 0; twice < 2 && !free.empty(); ++twice) {
            const int r = levelRandom().range(0, static_cast<int>(free.size()));
            PairCard* card = all[static_cast<size_t>(free[static_cast<size_t>(r)])];
            // Moving a symbol out makes the next one child 0. Six symbols therefore go out in
            // order with ids 0, 0, 1, 1, 2, 2, and only the receiving card is random.
            symbols->child(0)->setParent(card->gameObject(), true);
            card->pairingId = k;
            free.erase(free.begin() + r);
        }
    for (PairCard* card : all)
        if (card)
            if (engine::GameObject* symbol = card->gameObject()->child(0))
                symbol->transform().setLocalPosition({0, 0, -0.01f});
}

// An index out of range changes nothing, so the present sign and signName_ stay as they are.
void PairsMemory::ChangeSighn(int index) {
    engine::GameObject* signs = signsHolder.get();
    if (!signs || index < 0 || index >= static_cast<int>(signs->childCount())) return;
    for (engine::GameObject* s : signs->children()) s->setActive(false);
    engine::GameObject* shown = signs->child(static_cast<size_t>(index));
    shown->setActive(true);
    signName_ = shown->name();
}

// previuoslyClicked_ is -1 while no card waits for a partner, and otherwise holds the waiting
// card's pair id. Each branch below that settles a second tap puts it back to -1, so the next tap
// opens a new try.
void PairsMemory::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (solved() || !isClick) return;
    engine::GameObject* target = hit.gameObject();
    PairCard* card = target ? target->getComponent<PairCard>() : nullptr;
    if (!card || card->BlockClick() || paused_ || (lockWhileFading && AnyFading())) return;
    if (reactionOnEveryTap) Fire();
    if (previuoslyClicked_ == -1) {
        previousBlock_ = card;
        previuoslyClicked_ = card->pairingId;
        card->ImageShow(showSeconds, spriteIsFace);
        if (!reactionOnEveryTap) Fire();
        return;
    }
    if (previousBlock_.get() == card && !missCoversAll) {
        previousBlock_ = nullptr;
        previuoslyClicked_ = -1;
        card->ImageHide(hideSeconds, spriteIsFace);
        return;
    }
    const bool signed_ = signsHolder.get() != nullptr;
    const bool again = previousBlock_.get() == card; // only with missCoversAll: a miss
    // The pair ids must match and, with signs, the symbol must be the one asked for. The test
    // comes before the sign changes, as ChangeSighn overwrites signName_.
    if (!again && card->pairingId == previuoslyClicked_ && (!signed_ || card->SymbolName() == signName_)) {
        // The last sign stays up: with two signs the counter goes from 0 to 1 and stops, and
        // further pairs are tested against the second sign.
        if (signed_ && signsCounter_ + 1 < static_cast<int>(childCount(signsHolder))) ChangeSighn(++signsCounter_);
        const int pair = previuoslyClicked_;
        previuoslyClicked_ = -1;
        previousBlock_ = nullptr;
        card->ImageShow(showSeconds, spriteIsFace);
        DisableColliderOnFinishedPieces(card->pairingId);
        if (!reactionOnEveryTap) Fire();
        CheckFinish(pair);
        return;
    }
    previuoslyClicked_ = -1;
    if (wrongPairSeconds > 0) {
        // The second card has to be opened for the pause to show both. A repeated tap on the first
        // card skips this, since that card is open already.
        if (!again) card->ImageShow(showSeconds, spriteIsFace);
        startRoutine(WrongPairPause(), kPauseBlock);
    }
    if (missCoversAll) {
        if (wrongPairSeconds <= 0) CoverAll();
    } else {
        // The delay equals the length of the pause, which runs beside it, so the covers start to
        // return about when taps are accepted again. At 0 the fade starts without a wait.
        card->ImageHide(hideSeconds, spriteIsFace, wrongPairSeconds);
        if (PairCard* first = previousBlock_.get()) first->ImageHide(hideSeconds, spriteIsFace, wrongPairSeconds);
    }
    previousBlock_ = nullptr;
    if (!reactionOnEveryTap) Fire();
}

bool PairsMemory::AnyFading() const {
    for (const PairCard* card : cards())
        if (card && card->BlockClick()) return true;
    return false;
}

engine::Routine PairsMemory::WrongPairPause() {
    paused_ = true;
    BlockAnimation(kPauseBlock);
    co_await engine::WaitSeconds{wrongPairSeconds};
    if (missCoversAll) CoverAll();
    paused_ = false;
    UnblockAnimation(kPauseBlock);
}

void PairsMemory::CoverAll() {
    for (PairCard* card : cards()) {
        if (!card) continue;
        // ImageHide starts from the open look, so a card already covered would flash its symbol if
        // it were hidden again.
        if (card->Shown(spriteIsFace)) card->ImageHide(hideSeconds, spriteIsFace);
        if (engine::Collider2D* c = card->gameObject()->getComponent<engine::Collider2D>()) c->setEnabled(true);
    }
    // Found pairs count no longer, so their colliders come back on above and the signs restart
    // from the first.
    solvedPairs_.clear();
    signsCounter_ = 0;
    if (signsHolder.get()) ChangeSighn(0);
}

void PairsMemory::OnControllerDisabled() {
    MiniGameInputController::OnControllerDisabled();
    paused_ = false; // a pause cut short by the close
    UnblockAnimation(kPauseBlock);
}

void PairsMemory::Fire() { puzzle::fire(tapReaction); }

// Six symbols need three entries. Repeats are not filtered here: a pair is kept from counting
// twice by the disabled colliders of its cards.
void PairsMemory::CheckFinish(int pairCompleted) {
    solvedPairs_.push_back(pairCompleted);
    if (static_cast<int>(solvedPairs_.size()) == numberOfSymbols_ / 2) Finish();
}

void PairsMemory::DisableColliderOnFinishedPieces(int index) {
    for (PairCard* card : cards())
        if (card && card->pairingId == index)
            if (engine::Collider2D* c = card->gameObject()->getComponent<engine::Collider2D>()) c->setEnabled(false);
}

void PairsMemory::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    SkipToSolvedPicture(nullptr, skipObj.get());
}

} // namespace game
