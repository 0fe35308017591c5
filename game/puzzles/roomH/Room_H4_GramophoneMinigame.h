#pragma once
// The gramophone: a press on the knob takes it, holds turn it, and at the
// release "PieceRelease" fires and the knob snaps and judges its entries
// (Room_H4_GramophoneKnob); its `checkFinishEvent` finishes the puzzle. A
// skip finishes without touching the knob or its lamps. Data without a knob is
// reported unsolvable at wake, a knob without its three lamps as faulty.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/roomH/Room_H4_GramophoneKnob.h"

#include <string>

namespace game {

class Room_H4_GramophoneMinigame : public OnceFinishedController {
public:
    Room_H4_GramophoneMinigame() { actualMiniGameID = "Room_H4_GramophoneMinigame"; }

    engine::Handle<Room_H4_GramophoneKnob> dugme; // the knob; replaced at each press by the one under the finger
    std::string releaseReaction = "PieceRelease";

    void awake() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void CheckFinish();
    std::string Unsolvable() const override;

private:
    engine::Handle<Room_H4_GramophoneKnob> listened_;
};

} // namespace game
