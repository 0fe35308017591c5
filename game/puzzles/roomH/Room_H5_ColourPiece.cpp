/*
 * Steps a piece's counter around its four colours and shows the matching picture, with -1 matching
 * no picture and so hiding them all.
 */
#include "game/puzzles/roomH/Room_H5_ColourPiece.h"

namespace game {

void Room_H5_ColourPiece::Press() {
    counter = counter + 1 >= kButtonColours ? 0 : counter + 1;
    setColor(counter);
}

void Room_H5_ColourPiece::setColor(int index) {
    for (int k = 0; k < pictures(); ++k)
        if (engine::GameObject* o = colors[static_cast<size_t>(k)].get()) o->setActive(k == index);
}

void Room_H5_ColourPiece::ResetColor() { setColor(-1); }

} // namespace game
