#pragma once
// The colour mixer: two buttons of four colours each and a mixing field that
// shows the mixture of the pair. Four lamps, blue, purple, orange and green,
// are lit in this order, each by its mixture while a confirmation waits
// (`colorCheck`): a tap on the field confirms the mixture on show, and a
// confirmation of the wrong mixture stays pending until a button makes the
// right one or a plain mixture withdraws it. The fourth lamp finishes. A
// tap is a click release; after each the mixture is judged and
// "PieceRelease" fires. A skip hides `normalObj`, shows `skipObj` and
// finishes. A field of fewer than ten pictures or a missing button is
// reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/roomH/Room_H5_ColourPiece.h"

#include <array>
#include <string>

namespace game {

class Room_H5_ColourMixerMinigame : public OnceFinishedController {
public:
    Room_H5_ColourMixerMinigame() { actualMiniGameID = "Room_H5_ColourMixerMinigame"; }

    static constexpr int kFieldPictures = 10;
    static constexpr int kLamps = 4;

    engine::Handle<Room_H5_ColourPiece> ButtonLeft;
    engine::Handle<Room_H5_ColourPiece> ButtonRight;
    engine::Handle<Room_H5_ColourPiece> PresekStanje; // the mixing field
    engine::Handle<engine::GameObject> normalObj;
    engine::Handle<engine::GameObject> skipObj;
    engine::Handle<engine::GameObject> bulb1blue;
    engine::Handle<engine::GameObject> bulb2orange;
    engine::Handle<engine::GameObject> bulb3purple;
    engine::Handle<engine::GameObject> bulb4green;
    engine::Handle<engine::GameObject> blinkingBulb1blue;
    engine::Handle<engine::GameObject> blinkingBulb2orange;
    engine::Handle<engine::GameObject> blinkingBulb3purple;
    engine::Handle<engine::GameObject> blinkingBulb4green;
    int counter = 0; // lamps lit so far
    std::string releaseReaction = "PieceRelease";

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void SetColorCheck();
    void CheckFinish();
    bool colorCheck() const { return colorCheck_; }
    std::string Unsolvable() const override;

    // The field's picture for a pair of button colours and the lamp it lights
    // (0 blue, 1 purple, 2 orange, 3 green; -1 none); picture -1: no picture.
    struct Mixture {
        int picture;
        int step;
    };
    static Mixture Mix(int left, int right);

private:
    void Step(int step);

    engine::Handle<Room_H5_ColourPiece> tempPiece_;
    bool colorCheck_ = false;
};

} // namespace game
