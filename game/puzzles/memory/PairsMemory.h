#pragma once
// Pairs memory: covered cards under `piecesHolder`; the player uncovers two in
// turn. A pair stays open and its cards stop taking taps; any other second
// card covers both again, and tapping the first card again covers it. Only
// clicks turn cards, and a card whose cover is fading refuses taps.
//
// With `dealAtStart` the symbols under `symbolsHolder` (pair k at children 2k
// and 2k+1, equal names) are dealt to random cards when the puzzle starts and
// the cards get pair ids 0..n/2-1; otherwise each card already holds its
// symbol and its `pairingId`. With signs under `signsHolder` the pairs must be
// found in the signs' order: a sign names the symbol of the pair it asks for,
// and a right pair found while another sign shows is covered again. Finding
// every pair finishes the mini-game; a skip shows `skipObj` (when set),
// finishes it and leaves the cards.
//
// Options of the tile kind: `spriteIsFace` (the card's sprite is its face,
// faded in to show it), the fade times, `reactionOnEveryTap` (the tap
// reaction first, on every tap taken, the first card tapped again too),
// `lockWhileFading` (no tap is taken while any card fades) and
// `wrongPairSeconds`: a wrong pair stays open that long, taking no tap
// ("sameTypeBlock" held), and then both cards are covered. With
// `missCoversAll` a wrong pair (the open card tapped again too) covers every
// card instead, found pairs included, and they must all be found again.
//
// Data that cannot be solved (an odd symbol count, cards and symbols that do
// not match in number, a sign naming no pair) is reported at wake with the
// puzzle's path.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/memory/PairCard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace game {

class PairsMemory : public OnceFinishedController {
public:
    PairsMemory() : OnceFinishedController("Tablet game finished") { actualMiniGameID = "PairsMemory"; }

    engine::Handle<engine::GameObject> signsHolder;   // optional: the order of pairs
    engine::Handle<engine::GameObject> symbolsHolder; // dealt symbols
    engine::Handle<engine::GameObject> piecesHolder;  // the cards
    bool dealAtStart = true;
    std::string tapReaction = "tabletPieceRelease";
    engine::Handle<engine::GameObject> skipObj;
    bool spriteIsFace = false;
    float showSeconds = PairCard::kShowSeconds;
    float hideSeconds = PairCard::kHideSeconds;
    bool reactionOnEveryTap = false;
    bool lockWhileFading = false;
    float wrongPairSeconds = 0;
    bool missCoversAll = false;

    void awake() override;
    void start() override;
    void OnControllerDisabled() override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;

    void ChangeSighn(int index);
    void CheckFinish(int pairCompleted);
    void DisableColliderOnFinishedPieces(int index);

    std::string Unsolvable() const override;
    const std::vector<int>& solvedPairs() const { return solvedPairs_; }
    const std::string& signName() const { return signName_; }
    int pairCount() const { return numberOfSymbols_ / 2; }

private:
    std::vector<PairCard*> cards() const;
    void Deal();
    void Fire();
    bool AnyFading() const;
    void CoverAll();
    engine::Routine WrongPairPause();

    engine::Handle<PairCard> previousBlock_;
    int previuoslyClicked_ = -1;
    int numberOfSymbols_ = 0;
    std::vector<int> solvedPairs_;
    int signsCounter_ = 0;
    std::string signName_;
    bool paused_ = false;
};

} // namespace game
