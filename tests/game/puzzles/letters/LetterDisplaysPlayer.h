#pragma once
// The player of the placed LetterDisplaysMinigame: its solve and its wrong move, worked out from
// its authored data, with the reaction its solving input fires and the pictures a skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/letters/LetterDisplaysMinigame.h"
#include <optional>

namespace room_puzzle_test {

class LetterDisplaysPlayer : public PlacedPuzzleTable<LetterDisplaysPlayer> {
public:
    static const Design kDesigns[];

    static constexpr char kNone[] = "";

    static game::LetterKey* key(const game::LetterDisplaysMinigame& entry, bool enter, int id = -1) {
        for (const auto& h : entry.allButtons)
            if (h->enterButton == enter && (enter || h->ID == id)) return h.get();
        return nullptr;
    }
    std::string solveLetters(engine::GameObject* o) {
        auto& entry = *o->getComponent<game::LetterDisplaysMinigame>();
        game::LetterKey* answer = key(entry, false, entry.answerID);
        if (!answer) return "no key writes the answer";
        for (size_t k = 0; k < entry.displays.size(); ++k) tap(answer->gameObject());
        tap(key(entry, true)->gameObject());
        return {};
    }
    // A wrong word turns red, then the displays clear and only the first shows.
    std::string enterAWrongWord(engine::GameObject* o) {
        auto& entry = *o->getComponent<game::LetterDisplaysMinigame>();
        game::LetterKey* other = key(entry, false, entry.answerID == 0 ? 1 : 0);
        for (size_t k = 0; k < entry.displays.size(); ++k) tap(other->gameObject());
        tap(key(entry, true)->gameObject());
        if (!entry.blockWaitReset) return "the wrong word was not refused";
        const auto* letter = entry.displays[0]->allLetters.at(static_cast<size_t>(other->ID))->getComponent<engine::SpriteRenderer>();
        if (letter->color.g > 0.01f) return "the letters did not turn to the bad colour";
        wait(0.6);
        for (size_t k = 0; k < entry.displays.size(); ++k) {
            const game::LetterDisplay& d = *entry.displays[k];
            if (d.currentID != -1) return "a display kept its letter";
            if (d.gameObject()->activeSelf() != (k == 0)) return "display " + std::to_string(k) + " shows wrongly";
        }
        return entry.blockWaitReset ? "input stays refused" : "";
    }
};

} // namespace room_puzzle_test
