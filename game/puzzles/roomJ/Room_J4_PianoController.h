#pragma once
// The piano lasers of Room J4: three beams leave `startLinePos` (a point of
// the controller's own space, so that the board plays wherever its close-up
// opens), red to the controller's right, yellow down and green to its left,
// each drawn by its
// line renderer (its colour read from the renderer's object name: "Red",
// "Green" or "Yellow"). A beam is traced by 2D ray casts on
// `puzzleLayerMask` up to `maxLaserDistance`: a mirror it meets is lit (and
// moved to layer 0, so the next cast passes it) and turns the beam by the
// table of its heading and quarter turn, or stops it; a target of its
// colour is lit and ends it, one of another colour stops it short; no hit
// runs the beam out to its reach; a beam has at most 21 points. Every
// piece but the last three of `allMirrors` is put back unlit on layer 10
// before each beam, so those three keep the marks of earlier beams. After
// the beams, each piece of `finalMirrors` shows its mask while unlit, and
// all lit finish the puzzle.
//
// A tap on a mirror (not a target) turns it a quarter ("piecePress") in
// 0.25 s on the `easeType` curve, block "rotatePiece", then redraws;
// presses during a turn are ignored. With `showOnStart` the beams are drawn
// once the close-up stands still. A skip finishes and turns nothing. Missing beams or
// renderers, required pieces that are no piece of the board, and boards
// whose mirrors can be turned no way that lights every required piece are
// reported (the last once the close-up stands still).

#include "engine/core/Routine.h"
#include "engine/render/LineRenderer.h"
#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/roomJ/Room_J4_PianoRotatePiece.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class Room_J4_PianoController : public OnceFinishedController {
public:
    Room_J4_PianoController() { actualMiniGameID = "Room_J4_PianoController"; }

    enum class Heading { Right, Left, Up, Down, None };

    static constexpr int kUnlitLayer = 10;
    static constexpr int kLitLayer = 0;
    static constexpr size_t kMaxPoints = 21;
    static constexpr float kTurnSeconds = 0.25f;
    static constexpr int kSearchLimit = 1 << 16; // mirror states tried by the solvability check

    int easeType = 0;
    engine::Handle<engine::LineRenderer> redLineRenderer, yellowLineRenderer, greenLineRenderer;
    engine::Vec3 startLinePos{};
    std::vector<engine::Handle<Room_J4_PianoRotatePiece>> allMirrors;
    std::vector<engine::Handle<Room_J4_PianoRotatePiece>> finalMirrors;
    uint32_t puzzleLayerMask = 1u << kUnlitLayer;
    float maxLaserDistance = 100;
    bool showOnStart = false;

    // Where a beam going `heading` leaves a mirror turned `rotateID`; None: it stops there.
    static Heading Turn(Heading heading, int rotateID);
    // The colour of a renderer by its object's name: 0 red, 1 green, 2 yellow, -1 none.
    static int ColourOf(const engine::GameObject* renderer);

    void awake() override;
    void update() override;
    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void ShowLasers();
    void CheckFinish();
    bool turning() const { return tempCor_.isRunning(); }
    std::string Unsolvable() const override;
    // Mirror turns (one per piece of allMirrors, targets unchanged) that
    // light every required piece; empty when none does.
    std::vector<int> FindSolution();

private:
    engine::Routine rotatePiece(engine::Handle<Room_J4_PianoRotatePiece> piece);
    // `draw`: the line renderers take the beams' points.
    void CalculateLaser(engine::LineRenderer* line, Heading heading, engine::Vec3 direction, bool draw);
    void TraceAll(bool draw);
    bool AllLit() const;
    engine::Vec3 Axis(Heading heading) const;
    void Unlight(Room_J4_PianoRotatePiece& piece);

    engine::RoutineHandle tempCor_;
    engine::Handle<Room_J4_PianoRotatePiece> turningPiece_;
    engine::Vec3 lastPosition_{}, lastScale_{};
    bool settled_ = false, checked_ = false, drawn_ = false;
};

} // namespace game
