#pragma once
// Two turning mirrors of a light path, driven by scene events. Each click
// moves a mirror to its next position (mirror 1: 0, 1, 2; mirror 2: 0, 1) and
// shows only that position's picture; at its right position (2 and 1) the
// level's collection "ogledalo1Click" / "ogledalo2Click" is finished, at any
// other it is opened again. Once the missing mirror is placed, CheckLight
// shows the one beam the mirrors give (0 and 1 for mirror 1 at 0 and 1, then
// 2 or 3 for mirror 2 at 0 or 1); beam 3 reaches the goal and fires
// "LasersDone", each time it is found. Before the placing the beams keep the
// state the scene gives them. Picture lists shorter than the positions are
// reported at wake and the missing pictures left out.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

class Room_R2_MirrorMG : public engine::Behaviour {
public:
    static constexpr int kMirrorOnePositions = 3;
    static constexpr int kMirrorTwoPositions = 2;
    static constexpr int kMirrorOneRight = 2;
    static constexpr int kMirrorTwoRight = 1;
    static constexpr int kBeams = 4;

    int mirrorOneIndex = 0;
    int mirrorTwoIndex = 0;
    std::vector<engine::Handle<engine::GameObject>> mirrorOnePieces;
    std::vector<engine::Handle<engine::GameObject>> mirrorTwoPieces;
    std::vector<engine::Handle<engine::GameObject>> lightBeams;
    bool mirrorPlaced = false;

    void awake() override;

    void MirrorOneClicked();
    void MirrorTwoClicked();
    void MirrorPlaced();
    void CheckLight();
    // The beam the mirrors' positions give.
    int BeamIndex() const;

private:
    void Advance(int& index, int positions, int right, const char* collection,
                 const std::vector<engine::Handle<engine::GameObject>>& pieces);
};

} // namespace game
