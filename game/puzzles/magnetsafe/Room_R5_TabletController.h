#pragma once
// A close-up that takes no input: only the skip finishes it.

#include "game/puzzles/designs/OnceFinishedController.h"

namespace game {

class Room_R5_TabletController : public OnceFinishedController {
public:
    Room_R5_TabletController() { actualMiniGameID = "Room_R5_TabletController"; }

    void MiniGameSkipped() override;
};

} // namespace game
