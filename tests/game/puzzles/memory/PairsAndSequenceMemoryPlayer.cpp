/*
 * Ties SequenceMemory and PairsMemory to their solves, wrong moves and reaction lookups, and
 * registers the player during static initialisation.
 */
#include "game/puzzles/memory/PairsAndSequenceMemoryPlayer.h"

namespace room_puzzle_test {

const PairsAndSequenceMemoryPlayer::Design PairsAndSequenceMemoryPlayer::kDesigns[] = {
    {"SequenceMemory", &PairsAndSequenceMemoryPlayer::solveSequence, &PairsAndSequenceMemoryPlayer::pressAWrongButton,
     [](engine::GameObject* o) {
         auto* c = o->getComponent<game::SequenceMemory>();
         // The press reaction goes first; the release reaction is taken for a puzzle that has none
         // on press.
         return c->pressReaction.empty() ? c->releaseReaction : c->pressReaction;
     }},
    {"PairsMemory", &PairsAndSequenceMemoryPlayer::solvePairs, &PairsAndSequenceMemoryPlayer::turnTwoCardsOfDifferentPairs,
     [](engine::GameObject* o) { return o->getComponent<game::PairsMemory>()->tapReaction; }},
};

namespace {
[[maybe_unused]] const bool registered = PairsAndSequenceMemoryPlayer::registerPlaced("PairsAndSequenceMemoryPlayer");
}

} // namespace room_puzzle_test
