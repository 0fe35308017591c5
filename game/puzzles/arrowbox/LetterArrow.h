#pragma once
// An arrow of the arrow box: it shows one of its positions (child objects,
// exactly the one at `currentID` active); a click turns it to the next,
// after the last back to the first. In a position of `finalIDs` it counts
// for the letter its position's ArrowLetter names; elsewhere for none.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/puzzles/arrowbox/ArrowLetter.h"

#include <string>
#include <vector>

namespace game {

class LetterArrow : public engine::Behaviour {
public:
    int currentID = 0;
    std::vector<int> finalIDs;
    std::vector<engine::Handle<engine::GameObject>> piecesSprites;

    void Click();
    bool isOnPos() const { return isOnPos(currentID); }
    bool isOnPos(int id) const;
    // The letter position `id` counts for; empty off position or without a letter.
    std::string LetterAt(int id) const;
    std::string SelectedLetter() const { return LetterAt(currentID); }
    int positions() const { return static_cast<int>(piecesSprites.size()); }
};

} // namespace game
