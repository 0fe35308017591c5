/*
 * Enters the memory puzzles in the type registry, one chain of calls per type, with each piece
 * type ahead of the puzzle that uses it. Strings are paired with member pointers, so renaming a
 * member in C++ leaves its registered name unchanged. The members have to be public, since this is
 * a free function.
 */
#include "game/puzzles/memory/MemoryTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/memory/CoverCard.h"
#include "game/puzzles/memory/CoveredCardsMemory.h"
#include "game/puzzles/memory/FlipKey.h"
#include "game/puzzles/memory/FlipPairsMemory.h"
#include "game/puzzles/memory/MarkerPairsMemory.h"
#include "game/puzzles/memory/PairCard.h"
#include "game/puzzles/memory/PairMarker.h"
#include "game/puzzles/memory/PairsMemory.h"
#include "game/puzzles/memory/SequenceButton.h"
#include "game/puzzles/memory/SequenceMemory.h"

namespace game {

void registerMemoryTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // The one plain record here; the other types are components.
    reg.addRecord<MemorySequence>("MemorySequence").field("sequenceList", &MemorySequence::sequenceList);
    reg.addComponent<SequenceButton, engine::Behaviour>("SequenceButton")
        .field("ID", &SequenceButton::ID)
        .field("yellow", &SequenceButton::yellow)
        .field("red", &SequenceButton::red)
        .field("green", &SequenceButton::green)
        .field("secondGreen", &SequenceButton::secondGreen)
        .field("switchedLights", &SequenceButton::switchedLights)
        .method("Press", &SequenceButton::Press)
        .method("Release", &SequenceButton::Release)
        .method("Pulse", &SequenceButton::Pulse)
        .method("Error", &SequenceButton::Error);
    // `Restart` and `RepeatClue` are the puzzle's only methods reachable by name through this
    // entry.
    reg.addComponent<SequenceMemory, MiniGameInputController>("SequenceMemory")
        .field("allButtons", &SequenceMemory::allButtons)
        .field("sequences", &SequenceMemory::sequences)
        .field("sequencesToComplete", &SequenceMemory::sequencesToComplete)
        .field("forgetOnClose", &SequenceMemory::forgetOnClose)
        .field("playOnEveryOpen", &SequenceMemory::playOnEveryOpen)
        .field("releaseReaction", &SequenceMemory::releaseReaction)
        .field("pulseReaction", &SequenceMemory::pulseReaction)
        .field("pressReaction", &SequenceMemory::pressReaction)
        .field("sequenceFinishReaction", &SequenceMemory::sequenceFinishReaction)
        .method("Restart", &SequenceMemory::Restart)
        .method("RepeatClue", &SequenceMemory::RepeatClue);
    reg.addComponent<PairCard, engine::Behaviour>("PairCard").field("pairingId", &PairCard::pairingId);
    // Fields only: nothing in this puzzle can be called by name through this entry.
    reg.addComponent<PairsMemory, MiniGameInputController>("PairsMemory")
        .field("signsHolder", &PairsMemory::signsHolder)
        .field("symbolsHolder", &PairsMemory::symbolsHolder)
        .field("piecesHolder", &PairsMemory::piecesHolder)
        .field("dealAtStart", &PairsMemory::dealAtStart)
        .field("tapReaction", &PairsMemory::tapReaction)
        .field("skipObj", &PairsMemory::skipObj)
        .field("spriteIsFace", &PairsMemory::spriteIsFace)
        .field("showSeconds", &PairsMemory::showSeconds)
        .field("hideSeconds", &PairsMemory::hideSeconds)
        .field("reactionOnEveryTap", &PairsMemory::reactionOnEveryTap)
        .field("lockWhileFading", &PairsMemory::lockWhileFading)
        .field("wrongPairSeconds", &PairsMemory::wrongPairSeconds)
        .field("missCoversAll", &PairsMemory::missCoversAll);
    // `done` is left out, as it is progress made during play and starts false.
    reg.addComponent<FlipKey, engine::Behaviour>("FlipKey")
        .field("ID", &FlipKey::ID)
        .field("symbolParent", &FlipKey::symbolParent)
        .method("SetSymbolActive", &FlipKey::SetSymbolActive);
    // `halfSeconds` covers half a flip: at 0.25 a key takes about 0.5 seconds to turn up, and a
    // wrong pair about as long again to turn back.
    reg.addComponent<FlipPairsMemory, MiniGameInputController>("FlipPairsMemory")
        .field("allKeys", &FlipPairsMemory::allKeys)
        .field("oddID", &FlipPairsMemory::oddID)
        .field("halfSeconds", &FlipPairsMemory::halfSeconds)
        .method("CheckFinish", &FlipPairsMemory::CheckFinish);
    // `coverIndex` is a position in the puzzle's `allCovers`, so reordering that list changes
    // which cover hides which card. `isMatched` is play state and is not registered.
    reg.addComponent<CoverCard, engine::Behaviour>("CoverCard")
        .field("ID", &CoverCard::ID)
        .field("coverIndex", &CoverCard::coverIndex);
    // `allCovers` and `allCards` need equal lengths, but their orders are independent because
    // `coverIndex` links them.
    reg.addComponent<CoveredCardsMemory, MiniGameInputController>("CoveredCardsMemory")
        .field("allCovers", &CoveredCardsMemory::allCovers)
        .field("allCards", &CoveredCardsMemory::allCards)
        .field("matchCheckDelay", &CoveredCardsMemory::matchCheckDelay);
    // `Id` and `pairId` are set separately on each marker and have to agree across the two
    // partners, which `MarkerPairsMemory::Unsolvable` checks.
    reg.addComponent<PairMarker, engine::Behaviour>("PairMarker")
        .field("Id", &PairMarker::Id)
        .field("pairId", &PairMarker::pairId)
        .field("pos1", &PairMarker::pos1)
        .field("pos2", &PairMarker::pos2)
        .field("duration", &PairMarker::duration)
        .field("cardImage", &PairMarker::cardImage)
        .method("MoveToCenter", &PairMarker::MoveToCenter)
        .method("ResetPos", &PairMarker::ResetPos);
    // `RestartAfterDelay` is also the string that `MarkerPairsMemory::Pressed` passes to `invoke`,
    // so a rename has to cover both places.
    reg.addComponent<MarkerPairsMemory, MiniGameInputController>("MarkerPairsMemory")
        .field("allPieces", &MarkerPairsMemory::allPieces)
        .field("wrongPairSeconds", &MarkerPairsMemory::wrongPairSeconds)
        .method("RestartAfterDelay", &MarkerPairsMemory::RestartAfterDelay)
        .method("CheckFinish", &MarkerPairsMemory::CheckFinish);
}

} // namespace game
