/*
 * Turns rings of three coins and tests the arrangement after each turn. A click picks a ring, Turn
 * slides its coins, EndTurn makes the result final in `coins`, and CheckFinish compares that list
 * with `finalList`. `turning_` links these steps: it names the ring being turned, refuses further
 * turns while set, and is -1 at rest.
 */
#include "game/puzzles/coinrings/CoinRings.h"

#include "engine/core/Time.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>
#include <map>

namespace game {

namespace {
constexpr const char* kReleaseReaction = "pieceRelease";
} // namespace

void CoinRings::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    pressed_ = o ? o->getComponent<CoinRingButton>() : nullptr;
    if (CoinRingButton* button = pressed_.get())
        button->transform().setLocalScale({kPressedScale, kPressedScale, kPressedScale});
}

void CoinRings::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (solved()) return;
    CoinRingButton* button = pressed_.get();
    if (!button) return;
    if (isClick && !turning()) {
        if (const int ring = RingOf(*button); ring >= 0) {
            // Set before the routine starts, because Turn reads its ring from here.
            turning_ = ring;
            startRoutine(Turn(), "Turn");
        }
    }
    button->transform().setLocalScale({1, 1, 1});
    puzzle::fire(kReleaseReaction);
}

// The results are rows of kRings, where the up rings come first, although the down flags are
// tested first: a button with upRight and downLeft set turns ring 2.
int CoinRings::RingOf(const CoinRingButton& button) {
    if (button.downLeft) return 2;
    if (button.downRight) return 3;
    if (button.upLeft) return 0;
    if (button.upRight) return 1;
    return -1;
}

engine::Routine CoinRings::Turn() {
    const auto& places = kRings[static_cast<size_t>(turning_)];
    // The start positions are kept because each coin's target is where its neighbour stood, and
    // that neighbour moves too.
    for (size_t s = 0; s < 3; ++s)
        if (engine::GameObject* coin = coins[places[s]].get()) from_[s] = coin->transform().position();
    for (float elapsed = 0; elapsed <= time; elapsed += engine::Time::deltaTime()) {
        const float f = time > 0 ? std::clamp(elapsed / time, 0.0f, 1.0f) : 1.0f;
        for (size_t s = 0; s < 3; ++s)
            if (engine::GameObject* coin = coins[places[s]].get())
                coin->transform().setPosition(from_[s] + (from_[(s + 1) % 3] - from_[s]) * f);
        co_await engine::NextFrame{};
    }
    // The last frame rarely falls exactly on `time`, so EndTurn puts the coins on their exact
    // targets.
    EndTurn();
    CheckFinish();
}

// Needs a ring in `turning_` and the positions Turn stored in `from_`.
void CoinRings::EndTurn() {
    const auto& places = kRings[static_cast<size_t>(turning_)];
    for (size_t s = 0; s < 3; ++s)
        if (engine::GameObject* coin = coins[places[s]].get()) coin->transform().setPosition(from_[(s + 1) % 3]);
    // The last coin is saved before its entry is overwritten. For up-left (places 2, 4, 3) holding
    // A, B, C, the places then hold C, A, B.
    const engine::Handle<engine::GameObject> last = coins[places[2]];
    coins[places[2]] = coins[places[1]];
    coins[places[1]] = coins[places[0]];
    coins[places[0]] = last;
    turning_ = -1;
}

void CoinRings::OnControllerDisabled() {
    // Closing in mid-turn completes the turn, so that pictures and `coins` agree and `turning_`
    // does not stay set and block later taps.
    if (turning()) EndTurn();
    if (CoinRingButton* button = pressed_.get()) button->transform().setLocalScale({1, 1, 1});
    OnceFinishedController::OnControllerDisabled();
}

void CoinRings::CheckFinish() {
    if (coins.size() != kPlaces || finalList.size() != kPlaces) return;
    // Coins are compared as objects, not by looks; the null test keeps two empty entries from
    // counting as a match.
    for (size_t p = 0; p < kPlaces; ++p)
        if (!coins[p].get() || coins[p].get() != finalList[p].get()) return;
    Finish();
}

void CoinRings::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    if (finished()) return;
    Finish();
    if (engine::GameObject* o = finalObj.get()) o->setActive(true);
    if (engine::GameObject* o = puzleObj.get()) o->setActive(false);
}

std::string CoinRings::Unsolvable() const {
    // A wrong button is only reported and does not affect the returned reason, which stays empty
    // when no problem is found.
    for (size_t k = 0; k < buttons.size(); ++k)
        if (const CoinRingButton* b = buttons[k].get(); b && b->flags() != 1)
            puzzle::report(actualMiniGameID, b->gameObject(), "a ring button should turn exactly one ring");
    if (coins.size() != kPlaces || finalList.size() != kPlaces) return "six coins and six wanted coins are needed";
    std::map<const engine::GameObject*, size_t> placeOf;
    for (size_t p = 0; p < kPlaces; ++p) {
        if (!coins[p].get()) return "the coin of place " + std::to_string(p) + " is missing";
        if (!placeOf.emplace(coins[p].get(), p).second) return "a coin stands on two places";
    }
    // Where each place's coin must go; turns are 3-cycles, so only even arrangements can be reached.
    std::vector<size_t> to(kPlaces);
    for (size_t p = 0; p < kPlaces; ++p) {
        auto at = placeOf.find(finalList[p].get());
        if (at == placeOf.end()) return "place " + std::to_string(p) + " wants a coin that is not on the board";
        // `to` maps the place where a coin stands to the place that wants it.
        to[at->second] = p;
    }
    std::vector<bool> seen(kPlaces, false);
    size_t transpositions = 0;
    // Each cycle of n places adds n - 1 swaps: two exchanged coins give 1, which is odd and out of
    // reach, while three coins in rotation give 2.
    for (size_t p = 0; p < kPlaces; ++p)
        for (size_t c = p, length = 0; !seen[c]; c = to[c], ++length) {
            seen[c] = true;
            if (length > 0) ++transpositions;
        }
    if (transpositions % 2 != 0) return "the wanted coins stand in an arrangement that no turns reach";
    return {};
}

} // namespace game
