/*
 * Shows one letter of a set by switching its object on and the others off, and tints them all,
 * hidden ones included.
 */
#include "game/puzzles/letters/LetterDisplay.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

void LetterDisplay::SetLetter(int id) {
    // No index equals -1, so an id without a letter hides them all.
    currentID = hasLetter(id) ? id : -1;
    for (size_t k = 0; k < allLetters.size(); ++k)
        if (engine::GameObject* letter = allLetters[k].get()) letter->setActive(static_cast<int>(k) == currentID);
}

void LetterDisplay::SetAllLettersColor(engine::Color colour) {
    for (const auto& h : allLetters)
        if (engine::GameObject* letter = h.get())
            if (auto* sprite = letter->getComponent<engine::SpriteRenderer>()) sprite->color = colour;
}

} // namespace game
