// The puzzles of rooms H4 to J5 as placed in the shipped rooms: each is
// loaded headless, opened by a tap on its room object, refused one wrong
// move, solved by taps and drags worked out from its authored data, and
// skipped. Below the table, the rules the table's walk does not reach.
#include "RoomPuzzleTable.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/roomH/Room_H4_GramophoneMinigame.h"
#include "game/puzzles/roomH/Room_H5_ColourMixerMinigame.h"
#include "game/puzzles/roomH/Room_H5_FuseBoxMinigame.h"
#include "game/puzzles/roomI/Room_I2_TherapyDeviceMinigame.h"
#include "game/puzzles/roomI/Room_I3_BoceMinigame.h"
#include "game/puzzles/roomI/Room_I3_BoxMinigame.h"
#include "game/room/input/NewInputController.h"
#include "game/puzzles/roomI/Room_I5_RemoteMinigame.h"
#include "game/puzzles/roomI/Room_I5_RingTowerMinigame.h"
#include "game/puzzles/roomJ/Room_J2_TestTubesMinigame.h"
#include "game/puzzles/roomJ/Room_J3_RadioMinigame.h"
#include "game/puzzles/roomJ/Room_J4_AquariumController.h"
#include "game/puzzles/roomJ/Room_J4_CoinMinigame.h"
#include "game/puzzles/roomJ/Room_J4_LaserController.h"
#include "game/puzzles/roomJ/Room_J4_PianoController.h"
#include "game/puzzles/swap/SwapBoardMinigame.h"
#include "game/puzzles/tiles/CycleTilesMinigame.h"
#include "game/puzzles/turning/Room_J5_DiscMinigame.h"
#include "game/puzzles/turning/SteppingPiecesMinigame.h"
#include "game/puzzles/turning/TurningDialsMinigame.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace room_puzzle_test;

namespace {

// The reaction names are named arrays because fixed<...> in the table takes one as a template
// argument, and a string literal cannot be one. kPieceRelease and kPieceReleaseLow differ in the
// case of their first letter alone, and the comparison is by exact name, so a row has to use the
// spelling its own puzzle fires.
constexpr char kPieceRelease[] = "PieceRelease", kPieceReleaseLow[] = "pieceRelease", kPiecePress[] = "piecePress",
               kTubeRelease[] = "EpruvetaRelease", kNone[] = "", kLastPour[] = "cetirisedamtri",
               kCoinRelease[] = "pieceReleaseCoin", kPieceMove[] = "pieceMove";
using Tip = game::Room_I3_Boca::Tip;

// Brings an angle into the range from 0 up to 360. fmod keeps the sign of its first argument, so a
// negative rest gets one full turn added: -315 stays -315 after fmod and becomes 45, while 725
// becomes 5.
float wrap(float degrees) {
    const float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}
// The signed turn that leads from one angle to the other by the short way, above -180 and at most
// 180. From 350 to 10 the wrapped difference is 20 and stays; from 10 to 350 it is 340 and becomes
// -20. A half turn keeps its plus sign.
float shorter(float from, float to) {
    const float d = wrap(to - from);
    return d > 180 ? d - 360 : d;
}
// The solve and wrong-move functions report in text: an empty string means the step went as
// wanted, anything else is the reason it did not. Note the sense of the first argument: it is the
// condition that must hold, not the failure.
std::string failed(bool ok, const std::string& why) { return ok ? "" : why; }

// Holds a pair of functions for each puzzle design, one that solves it and one that tries a move
// it must refuse. Both read the wanted state from the puzzle's own component, so a change of the
// authored data mostly needs no change here. The static helpers are public because the rule tests
// further down, which have another fixture, call them by the class name.
class RoomPuzzlesH4J5Test : public RoomPuzzleTable<RoomPuzzlesH4J5Test> {
public:
    static const Design kDesigns[];

    // --- H4 gramophone -----------------------------------------------------------------------

    // Turns the knob (which points at the finger) to `degrees` and lets go.
    void turnKnob(game::Room_H4_GramophoneKnob& knob, float degrees) {
        // The drag has to begin at the angle the knob shows now: the knob points at the finger, so
        // a grip elsewhere on the circle would make it jump. The sweep is relative and takes the
        // short way, so from 0 to 310 the finger goes 50 degrees back, not 310 on.
        const float from = knob.Angle();
        turn(xy(knob.gameObject()), 0.8f, from, shorter(from, degrees));
    }
    std::string solveGramophone(engine::GameObject* o) {
        game::Room_H4_GramophoneKnob& knob = *o->getComponentInChildren<game::Room_H4_GramophoneKnob>();
        // The three angles are the middles of the windows for red (40 to 70), yellow (345 to 15)
        // and blue (295 to 325). A release in a window enters its mark, and the third release has
        // the group judged.
        for (float mark : {55.0f, 0.0f, 310.0f}) turnKnob(knob, mark);
        return failed(knob.solved(), "red, yellow, blue did not solve the knob");
    }
    std::string enterTheMarksInAWrongOrder(engine::GameObject* o) {
        game::Room_H4_GramophoneKnob& knob = *o->getComponentInChildren<game::Room_H4_GramophoneKnob>();
        // The first two marks of the solution are swapped, so three valid marks are entered and
        // the refusal can come from their order alone.
        for (float mark : {0.0f, 55.0f, 310.0f}) turnKnob(knob, mark);
        if (knob.solved()) return "yellow, red, blue solved the knob";
        if (knob.zelena1->activeSelf() || knob.zelena2->activeSelf() || knob.zelena3->activeSelf())
            return "a lamp stays lit after three wrong marks";
        // After a wrong group both the count and the list of entries must be back at their start.
        // A leftover entry would shift the next group of three, and a right sequence after it
        // would be judged wrong.
        return failed(knob.counter == 0 && knob.entries().empty(), "the entry did not start again");
    }

    // --- H5 colour mixer ---------------------------------------------------------------------

    static void tapUntil(RoomPuzzlesH4J5Test& t, game::Room_H5_ColourPiece& button, int colour) {
        // A button steps through the colours 0 to 3 and back to 0, so three taps reach any of
        // them. The limit of four ends the loop if the button does not answer; the caller then
        // notices the wrong mixture through the lamp.
        for (int k = 0; k < 4 && button.counter != colour; ++k) t.tap(button.gameObject());
    }
    // Both buttons are set before the field is tapped. The mixtures passed on the way count for
    // nothing as long as no confirmation is pending; with one pending, a passing mixture could
    // light a lamp before the tap.
    void mixAndConfirm(game::Room_H5_ColourMixerMinigame& mixer, int left, int right) {
        tapUntil(*this, *mixer.ButtonLeft, left);
        tapUntil(*this, *mixer.ButtonRight, right);
        tap(mixer.PresekStanje->gameObject());
    }
    std::string solveMixer(engine::GameObject* o) {
        auto& mixer = *o->getComponent<game::Room_H5_ColourMixerMinigame>();
        // The numbers are button counters, and the order of the rows is the order in which the
        // lamps must be lit. From 1 and 3 to 0 and 3 the left button is tapped three times,
        // through 2 and 3 back to 0; from there to 0 and 1 the right one is tapped twice, 3 to 0
        // to 1.
        const int pairs[4][2] = {{1, 2}, {1, 3}, {0, 3}, {0, 1}}; // blue, purple, orange, green
        for (int k = 0; k < 4; ++k) {
            mixAndConfirm(mixer, pairs[k][0], pairs[k][1]);
            // The mixer's counter is the number of lamps lit so far, so it has to be k + 1 after
            // round k. Testing it in each round names the lamp that failed instead of a puzzle
            // left unsolved at the end.
            if (mixer.counter != k + 1) return "lamp " + std::to_string(k) + " did not light";
        }
        return {};
    }
    std::string confirmTheGreenMixtureFirst(engine::GameObject* o) {
        auto& mixer = *o->getComponent<game::Room_H5_ColourMixerMinigame>();
        // Green is a true mixture but the last of the four wanted, so it tests the order of the
        // lamps. The confirmation stays pending afterwards. A solve that goes on from here first
        // taps the left button to 1 and 1, a plain mixture, which withdraws it before blue is
        // made.
        mixAndConfirm(mixer, 0, 1);
        if (mixer.counter != 0 || mixer.bulb4green->activeSelf()) return "green lit before blue";
        return failed(mixer.colorCheck(), "the confirmation of the wrong mixture was not kept pending");
    }

    // --- H5 fuse box -------------------------------------------------------------------------

    std::string solveFuses(engine::GameObject* o) {
        // Taps the terminals of one colour one after the other: the first is selected, the second
        // connects the wire and both leave the box. The colours are numbered from 1 because 0
        // stands for no selection. Each of the three colours needs a terminal in the data, since
        // pair.front() is read without a test.
        auto& box = *o->getComponent<game::Room_H5_FuseBoxMinigame>();
        for (int colour = 1; colour <= 3; ++colour) {
            std::vector<engine::GameObject*> pair;
            for (const auto& h : box.allPieces)
                if (h->ID == colour) pair.push_back(h->gameObject());
            for (engine::GameObject* terminal : pair) tap(terminal);
            if (pair.front()->activeSelf()) return "a connected terminal stays in the box";
        }
        return {};
    }
    std::string tapTwoColours(engine::GameObject* o) {
        auto& box = *o->getComponent<game::Room_H5_FuseBoxMinigame>();
        game::Room_H5_FuseTerminal& a = *box.allPieces.at(0);
        game::Room_H5_FuseTerminal* b = nullptr;
        // The loop does not stop at the first hit, so b ends as the last terminal of another
        // colour. The data must hold at least two colours, or b stays null.
        for (const auto& h : box.allPieces)
            if (h->ID != a.ID) b = h.get();
        tap(a.gameObject());
        if (!a.gameObject()->child(0)->activeSelf()) return "the selected terminal shows no highlight";
        tap(b->gameObject());
        if (box.redWireConect->activeSelf() || box.greenWireConect->activeSelf() || box.blueWireConect->activeSelf())
            return "two colours connected a wire";
        // A refused pair must leave nothing selected: colour 0 and no highlight on the first
        // terminal. If the first colour stayed selected, the next tap would be taken as the second
        // half of a pair.
        return failed(box.selectedColour() == 0 && !a.gameObject()->child(0)->activeSelf(),
                      "the selection was not cleared");
    }

    // --- I5 ring tower -----------------------------------------------------------------------

    game::Room_I5_TowerPeg& pegWithTop(game::Room_I5_RingTowerMinigame& tower, int top) {
        for (const auto& h : tower.allPieces)
            if (h->maxElementId() == top) return *h;
        // The function returns a reference, so there is no null to hand back when the data has no
        // such peg. The exception ends the test with the number that was looked for.
        throw std::runtime_error("no peg has top ring " + std::to_string(top));
    }
    void dropPeg(game::Room_I5_TowerPeg& from, game::Room_I5_TowerPeg& onto) {
        // The peg is gripped one unit above its own position, and the same offset is kept at the
        // drop: the finger travels by the exact difference between the two pegs. The dragged peg
        // therefore arrives on the other one, not one unit beside it.
        const Vec2 grip = xy(from.gameObject()) + Vec2{0, 1};
        drag(grip, grip + (xy(onto.gameObject()) - xy(from.gameObject())));
        // Covers both outcomes: the restacking, which comes 0.1 s after an accepted drop, and the
        // way home after a refused one.
        wait(0.4);
    }
    // Moves the rings onto the peg of the lowest ring, smallest top first.
    std::string solveTower(engine::GameObject* o) {
        // Ring 1 can lie on no other ring, so the peg that holds it is the one the tower has to
        // grow on. With pegs holding 1 to 5, 6 and 7, the base is the first of them, then 6 is
        // moved and then 7. Moving 7 first would block 6, as a ring may not land on a larger
        // number.
        auto& tower = *o->getComponent<game::Room_I5_RingTowerMinigame>();
        game::Room_I5_TowerPeg* base = nullptr;
        for (const auto& h : tower.allPieces)
            for (auto* r : h->Rings())
                if (r->number == 1) base = h.get();
        if (!base) return "no peg holds ring 1";
        // A refused drop leaves the pegs as they were, and the same peg would be picked again
        // without end. Eight rounds are more than the seven rings could need, so the loop stops
        // and the count below reports the failure.
        for (int guard = 0; guard < 8 && !tower.finished(); ++guard) {
            game::Room_I5_TowerPeg* next = nullptr;
            for (const auto& h : tower.allPieces)
                if (h.get() != base && !h->Rings().empty() && (!next || h->maxElementId() < next->maxElementId()))
                    next = h.get();
            // No peg but the base holds rings any more, so there is nothing left to move, whether
            // or not the tower has finished.
            if (!next) break;
            dropPeg(*next, *base);
        }
        return failed(base->currentRings.size() == 7, "the base peg does not hold all seven rings");
    }
    std::string dropALargerTopOntoASmallerOne(engine::GameObject* o) {
        auto& tower = *o->getComponent<game::Room_I5_RingTowerMinigame>();
        game::Room_I5_TowerPeg& big = pegWithTop(tower, 7);
        game::Room_I5_TowerPeg* small = nullptr;
        // Picks the peg with several rings whose top is below 7, which is the stack of five. Its
        // top ring has a smaller number than the 7 it is dropped on, and that is the case the
        // tower refuses.
        for (const auto& h : tower.allPieces)
            if (h->maxElementId() < 7 && h->Rings().size() > 1) small = h.get();
        const Vec2 home = xy(small->gameObject());
        dropPeg(*small, big);
        // Both counts are tested, since a hand-over of a single ring or of the whole stack would
        // change one of them: the target keeps its one ring and the dragged peg its five.
        if (big.Rings().size() != 1 || small->Rings().size() != 5) return "a ring moved onto a larger number";
        return failed(xy(small->gameObject()) == home, "the dragged peg did not go back");
    }

    // --- I5 remote ---------------------------------------------------------------------------

    std::string setTemperature(game::Room_I5_RemoteMinigame& remote, int to) {
        // Taps up or down until the number shown is the wanted one. The limit of 40 taps matters
        // when `to` lies beyond the remote's range: the number then stops at the limit, and the
        // loop ends instead of tapping on.
        for (int k = 0; k < 40 && remote.currentNum != to; ++k)
            tap(remote.currentNum < to ? remote.increaseNum.get() : remote.decreaseNum.get());
        // The confirmation is tapped whatever number was reached, and the result is empty in any
        // case. Whether the number was right is left to the caller, which lets the same function
        // enter a wrong one.
        tap(remote.confirmNum.get());
        return {};
    }
    std::string solveRemote(engine::GameObject* o) {
        auto& remote = *o->getComponent<game::Room_I5_RemoteMinigame>();
        return setTemperature(remote, remote.wantedNum);
    }
    std::string confirmOneDegreeTooLow(engine::GameObject* o) {
        auto& remote = *o->getComponent<game::Room_I5_RemoteMinigame>();
        setTemperature(remote, remote.wantedNum - 1);
        return failed(remote.currentNum == 17, "a wrong temperature did not fall back to 17");
    }

    // --- turning dials (J4 safe, J5 discs) and stepping pieces (J5 pyramid) ------------------

    template <class Piece> void tapAndSettle(const Piece& piece, bool (*moving)(engine::GameObject*), engine::GameObject* o) {
        // A tap made while a piece still turns is ignored, so a series of taps has to wait for
        // each turn to end. `moving` asks the board for that; the limit of 60 frames keeps a board
        // that never settles from holding the test. Two more frames pass before the next tap.
        tap(piece.gameObject());
        for (int k = 0; k < 60 && moving(o); ++k) step();
        step(2);
    }
    static bool dialsTurning(engine::GameObject* o) { return o->getComponent<game::TurningDialsMinigame>()->turning(); }
    static bool piecesMoving(engine::GameObject* o) { return o->getComponent<game::SteppingPiecesMinigame>()->moving(); }

    std::string solveDials(engine::GameObject* o) {
        // Serves both the safe and the discs of J5, so the object of the discs must also be found
        // under the component type TurningDialsMinigame.
        for (const auto& h : o->getComponent<game::TurningDialsMinigame>()->allPieces) {
            // The number of taps forward, as a tap turns one way only. The remainder is taken
            // twice because % keeps the sign in C++: from state 7 to 0 of 8, -7 % 8 is -7, adding
            // 8 gives 1, and one tap is right. From 2 to 5 it is 3, then 11, then 3 again.
            const int taps = ((h->finalID - h->currentID) % h->states + h->states) % h->states;
            for (int t = 0; t < taps; ++t) tapAndSettle(*h, dialsTurning, o);
            if (!h->isOnPlace()) return h->gameObject()->name() + " is not on its place";
        }
        return {};
    }
    std::string tapADialTwiceQuickly(engine::GameObject* o) {
        game::TurningDial& dial = *o->getComponent<game::TurningDialsMinigame>()->allPieces.at(0);
        const int before = dial.currentID;
        tap(dial.gameObject());
        tap(dial.gameObject());
        wait(0.5);
        // Two taps follow each other with no wait, so the second falls into the turn of the first.
        // The state may have moved by one step alone, with the last state followed by 0; two steps
        // mean that the turn did not block the tap.
        return failed(dial.currentID == (before + 1) % dial.states, "a tap during a turn advanced the dial");
    }
    std::string solvePyramid(engine::GameObject* o) {
        for (const auto& h : o->getComponent<game::SteppingPiecesMinigame>()->allPieces) {
            const int n = static_cast<int>(h->customPositions.size());
            // As for the dials, but the number of states is the number of positions authored for
            // the piece. A piece needs at least one, since n divides here.
            const int taps = ((h->finalID - h->currentID) % n + n) % n;
            for (int t = 0; t < taps; ++t) tapAndSettle(*h, piecesMoving, o);
            if (!h->isOnPlace()) return h->gameObject()->name() + " is not on its place";
        }
        return {};
    }
    std::string tapAPieceTwiceQuickly(engine::GameObject* o) {
        game::SteppingPiece& piece = *o->getComponent<game::SteppingPiecesMinigame>()->allPieces.at(0);
        const int before = piece.currentID;
        tap(piece.gameObject());
        tap(piece.gameObject());
        wait(0.5);
        const int n = static_cast<int>(piece.customPositions.size());
        // The index is tested before the place, because customPositions is read with it next. A
        // piece that took both taps would stand two positions on and be named here instead of as a
        // piece in a wrong place.
        if (piece.currentID != (before + 1) % n) return "a tap during a move advanced the piece";
        const Vec3 at = piece.customPositions[static_cast<size_t>(piece.currentID)];
        return failed(xy(piece.gameObject()) == Vec2{at.x, at.y}, "the piece did not end on its position");
    }

    // --- I2 therapy device -------------------------------------------------------------------

    // Turns the knob until the needle's wheel angle is `mapped`.
    void driveTo(game::Room_I2_TherapyKnob& knob, float mapped) {
        // The wheel's 0 to 360 degrees are spread evenly over the needle's way from its lower to
        // its upper stop. A mapped angle of 180 therefore asks for the needle halfway between the
        // two stops.
        const float needle = knob.minKazaljkaAngle + mapped / 360.0f * (knob.maxKazaljkaAngle - knob.minKazaljkaAngle);
        engine::GameObject* pivot = knob.PrekidacDolePivot.get();
        // The needle moves by a tenth of the knob, hence the factor 10: 5 degrees more on the
        // needle take 50 on the knob. The drag begins at the pivot's present angle so that the
        // grip itself turns nothing, and its length is counted from where the needle already is.
        turn(xy(pivot), 0.7f, wrap(pivot->transform().eulerAngles().z), 10.0f * (needle - knob.limitedAngle2));
    }
    std::string solveTherapy(engine::GameObject* o) {
        game::Room_I2_TherapyKnob& knob = *o->getComponent<game::Room_I2_TherapyDeviceMinigame>()->donjiPrekidac;
        // The upper switch chooses which wheel the knob drives. The device may have been left with
        // the right one chosen, so the switch is tapped only if it is not on the left; from here
        // on its side is known and a single tap changes it.
        if (!knob.prekidacGore->levo) tap(knob.prekidacGore->gameObject());
        driveTo(knob, 254);
        if (!knob.simbolLevoNaPoziciji) return "the left wheel is not on position";
        tap(knob.prekidacGore->gameObject());
        // The needle still stands where the left wheel needed it. driveTo works from its present
        // angle, so no way back to a stop is needed before the second wheel is set.
        driveTo(knob, 327.5f);
        return failed(knob.simbolDesnoNaPoziciji, "the right wheel is not on position");
    }
    std::string driveTheLeftWheelToTheRightWindow(engine::GameObject* o) {
        game::Room_I2_TherapyKnob& knob = *o->getComponent<game::Room_I2_TherapyDeviceMinigame>()->donjiPrekidac;
        // The angle is right for the other wheel, which shows that each wheel has its own window.
        // The switch has to pick the left wheel as the puzzle opens, as no tap sets it here.
        driveTo(knob, 327.5f);
        if (knob.simbolLevoNaPoziciji || knob.simbolDesnoNaPoziciji) return "a wheel counts outside its window";
        // The right wheel must still stand at 0. The angle is measured as a signed distance, so
        // one that reads 359.999 counts as close to 0 and not as almost a full turn away.
        return failed(std::abs(shorter(wrap(knob.SimboliDesno->transform().eulerAngles().z), 0)) < 0.01f,
                      "the right wheel turned while the switch picks the left");
    }

    // --- J2 test tubes -----------------------------------------------------------------------

    void pour(game::Room_J2_TestTubesMinigame& rack, game::Room_J2_TestTube& tube) {
        // A tube pours when it is let go on the mixer's place. The wait lets the pour end and the
        // tube come back into sight, since the recipe may ask for the same tube again straight
        // away.
        drag(xy(tube.gameObject()), xy(rack.emptyPos.get()));
        wait(1.6);
    }
    std::string solveTubes(engine::GameObject* o) {
        auto& rack = *o->getComponent<game::Room_J2_TestTubesMinigame>();
        // The recipe is a list of counts found by the tube's ID, so a tube with count 0 is not
        // touched and one with count 2 is poured twice in a row. The tubes may go in list order
        // because the mix is a set of counts and not a sequence.
        for (const auto& h : rack.sveEpruvete)
            for (int k = 0; k < rack.finalMix.at(static_cast<size_t>(h->ID)); ++k) {
                // Asked before each pour, so that a rack which finishes one pour too early is
                // caught. After the last pour nothing is asked here.
                if (rack.solved()) return "finished before the recipe was met";
                pour(rack, *h);
            }
        return {};
    }
    std::string dropATubeBesideTheMixer(engine::GameObject* o) {
        auto& rack = *o->getComponent<game::Room_J2_TestTubesMinigame>();
        game::Room_J2_TestTube& tube = *rack.sveEpruvete.at(0);
        const Vec2 home = xy(tube.gameObject());
        // The drop goes 1.6 to the right of the mixer's place, outside its reach. The checks below
        // read reaction epruveta0 and count 0, so the first tube in the list has to be the one
        // with ID 0.
        drag(home, xy(rack.emptyPos.get()) + Vec2{1.6f, 0});
        wait(0.4);
        if (heardCount("epruveta0") != 0 || rack.currentMix.at(0) != 0) return "a drop 1.6 away poured";
        return failed(xy(tube.gameObject()) == home, "the tube did not ease back");
    }

    // --- J3 radio ----------------------------------------------------------------------------

    void enter(game::Room_J3_RadioMinigame& radio, int station) {
        engine::GameObject* slider = radio.dragObj.get();
        const Vec3 to = radio.allPoints.at(static_cast<size_t>(station));
        // The entry is made by the release, not by the movement: the stations the slider passes on
        // its way do not count. A station can be entered again from its own place, with a drag of
        // no length.
        drag(xy(slider), {to.x, to.y});
        wait(0.25);
    }
    std::string solveRadio(engine::GameObject* o) {
        auto& radio = *o->getComponent<game::Room_J3_RadioMinigame>();
        for (size_t k = 0; k < radio.memortPattern.size(); ++k) {
            for (int station : radio.memortPattern[k].memoryPatternArray) enter(radio, station);
            // The index moves on when the last station of a pattern is taken, so after pattern k
            // it has to be k + 1. This also holds after the final pattern, where the index equals
            // the number of patterns.
            if (radio.currentPatternIndex() != static_cast<int>(k) + 1) return "pattern " + std::to_string(k) + " was not taken";
        }
        return {};
    }
    std::string enterAWrongStation(engine::GameObject* o) {
        auto& radio = *o->getComponent<game::Room_J3_RadioMinigame>();
        const std::vector<int>& first = radio.memortPattern.at(0).memoryPatternArray;
        // One right station goes first, so that there is progress and a lit lamp to lose. A wrong
        // station at the very start would leave the guess index at 0 either way and show nothing.
        enter(radio, first.at(0));
        if (radio.currentGuessIndex() != 1 || !radio.correctState.at(static_cast<size_t>(first[0]))->activeSelf())
            return "the right first station was not taken";
        // One station further than the wanted one, so it is wrong but still in the list. The
        // remainder keeps it there: with five stations and station 4 wanted, station 0 is entered.
        enter(radio, (first.at(1) + 1) % static_cast<int>(radio.allPoints.size()));
        if (radio.currentGuessIndex() != 0) return "a wrong station did not start the pattern over";
        if (radio.correctState.at(static_cast<size_t>(first[0]))->activeSelf()) return "the lamps stayed lit";
        if (!radio.wrongState->activeSelf()) return "the error lamp did not flash";
        wait(0.6);
        return failed(!radio.wrongState->activeSelf(), "the error lamp stayed on");
    }

    // --- I3 bottles ----------------------------------------------------------------------------

    static game::Room_I3_Boca& bocaOf(engine::GameObject* o, Tip tip) {
        for (const auto& h : o->getComponent<game::Room_I3_BoceMinigame>()->sveBoce)
            if (h->tip == tip) return *h;
        // Kinds are looked up, not list places, so the order in which the objects are listed does
        // not matter. The result is a reference, and a kind the board lacks ends the test with its
        // number.
        throw std::runtime_error("no object of kind " + std::to_string(static_cast<int>(tip)));
    }
    // Drops `held` on `target` and waits out the pour and the solve test.
    void dropOn(game::Room_I3_Boca& held, game::Room_I3_Boca& target) {
        drag(xy(held.gameObject()), xy(target.gameObject()));
        // A pour locks the input for 1.8 s and the big bottle is judged at 2 s. With 2.1 s the
        // next drag is taken, and a solve by the last pour is already known when the caller looks.
        wait(2.1);
    }
    std::string solveBottles(engine::GameObject* o) {
        // Litres in the bottles of 4, 5 and 7 after each drop: 4 0 0, then 0 4 0, 4 4 0, 3 5 0, 0
        // 5 3, 4 5 3 and 0 5 7. The name tap means the water tap here and hides the fixture's
        // tap() within this function.
        game::Room_I3_Boca &four = bocaOf(o, Tip::cetiri), &five = bocaOf(o, Tip::pet),
                           &seven = bocaOf(o, Tip::sedam), &tap = bocaOf(o, Tip::Slavina);
        // fill 4, into 5, fill 4, top 5 up (3 left), 3 into 7, fill 4, into 7
        for (game::Room_I3_Boca* target : {&tap, &five, &tap, &five, &seven, &tap, &seven}) dropOn(four, *target);
        return failed(seven.trenutnoLitara == 7, "the 7-litre bottle holds " + std::to_string(seven.trenutnoLitara));
    }
    std::string pourTheEmptyBottleIntoTheBigOne(engine::GameObject* o) {
        game::Room_I3_Boca &four = bocaOf(o, Tip::cetiri), &seven = bocaOf(o, Tip::sedam);
        const Vec2 home = xy(four.gameObject());
        // Empties the list of reactions heard, so that the loop below sees those of this one drop.
        // An empty bottle has nothing to pour, and a press and a release are all that may be
        // heard.
        take();
        drag(home, xy(seven.gameObject()));
        wait(2.1);
        if (four.trenutnoLitara != 0 || seven.trenutnoLitara != 0) return "litres changed";
        for (const std::string& h : heard)
            if (h != "piecePress/Normal" && h != "pieceRelease/Normal") return "the drop fired " + h;
        return failed(xy(four.gameObject()) == home, "the bottle did not go back");
    }

    // --- I3 box ----------------------------------------------------------------------------------

    std::string solveBox(engine::GameObject* o) {
        auto& box = *o->getComponent<game::Room_I3_BoxMinigame>();
        // the piece wanted last goes to the front first, so the wanted first ends in front
        for (int place = static_cast<int>(box.allObjects.size()) - 1; place >= 0; --place)
            for (const auto& h : box.allObjects)
                if (h->finalID == place) {
                    // A tapped piece goes to the front and those before it move back by one.
                    // Tapping the pieces wanted third, second and first in that order leaves
                    // first, second, third at the front. Each piece is tapped once, even if it
                    // already stands right.
                    tap(h->gameObject());
                    // The move takes 1 s and the box takes the next tap 0.2 s later. A shorter
                    // wait would lose a tap, and the row would end in a wrong order.
                    wait(1.3);
                }
        return failed(box.solved(), "the row is not in its wanted order");
    }
    std::string tapDuringAMove(engine::GameObject* o) {
        auto& box = *o->getComponent<game::Room_I3_BoxMinigame>();
        game::Room_I3_BoxPiece& first = *box.allObjects.at(2);
        game::Room_I3_BoxPiece& second = *box.allObjects.at(3);
        // The pieces tapped are those listed at 2 and 3. Bringing the one at place 2 to the front
        // pushes back the two before it but not the one at place 3, which must therefore still
        // have ID 3. Had the second tap counted, that piece would be in front with ID 0.
        tap(first.gameObject());
        tap(second.gameObject());
        wait(1.3);
        if (box.row().front().get() != &first) return "the first tap did not bring its piece to the front";
        return failed(second.currentID == 3 && box.canClick(), "the tap during the move moved its piece");
    }

    // --- J4 aquarium -----------------------------------------------------------------------------

    static engine::GameObject* reelButton(engine::GameObject* o) {
        return o->getComponentInChildren<game::Room_J4_AquariumClickPiece>()->gameObject();
    }
    // Keeps the bar on the fish: the button held while the bar is below it, let go above.
    std::string solveAquarium(engine::GameObject* o) {
        auto& tank = *o->getComponent<game::Room_J4_AquariumController>();
        const Vec2 button = xy(reelButton(o));
        bool down = false;
        // The limit is 40 seconds of frames at 60 a second, so a fish that cannot be caught ends
        // in a message and not in an endless loop.
        for (int frame = 0; frame < 60 * 40 && !tank.solved(); ++frame) {
            const float barY = tank.mainObj->transform().position().y, fishY = tank.fishObj->transform().position().y;
            // The button changes only when the bar is more than 0.1 away from the fish. Without
            // this band the bar would sit on the border and the button would be pressed and let go
            // in almost every frame.
            if (!down && barY < fishY - 0.1f) {
                press(button);
                down = true;
            } else if (down && barY > fishY + 0.1f) {
                release(button);
                down = false;
            } else {
                // A held button has to be reported to the input in each frame, as a finger resting
                // on the screen would be; the press alone does not keep it down for the frames
                // that follow.
                if (down) hub->Holding(screen(button));
                step();
            }
        }
        // The catch can complete while the button is down. The release ends the press, so no
        // finger stays on the screen for whatever is played next.
        if (down) release(button);
        return failed(tank.lerpValueFish == 1, "the catch did not reach its end");
    }
    std::string holdTheFishInsteadOfTheButton(engine::GameObject* o) {
        auto& tank = *o->getComponent<game::Room_J4_AquariumController>();
        const Vec2 fish = xy(tank.fishObj.get());
        press(fish);
        for (int k = 0; k < 60; ++k) {
            // The fish is held for a second in the same way as the button would be. The bar has to
            // stay at 0 and the catch at its floor, which shows that holding counts on the button
            // alone and not anywhere in the close-up.
            hub->Holding(screen(fish));
            step();
        }
        release(fish);
        if (tank.lerpValue != 0) return "the bar rose without the button";
        return failed(tank.lerpValueFish == game::Room_J4_AquariumController::kLowestCatch, "the catch moved");
    }

    // --- J4 coin tray ----------------------------------------------------------------------------

    static bool near(Vec2 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y) < 0.05f; }
    std::string solveCoins(engine::GameObject* o) {
        auto& tray = *o->getComponent<game::Room_J4_CoinMinigame>();
        // A copy, because spots are struck from it as they are found covered. Coins that already
        // lie on a spot stay where they are, and the loose ones are dealt to the remaining spots
        // in list order, which relies on any coin being good for any spot.
        std::vector<engine::Vec3> free = tray.finalPositions;
        std::vector<game::NearestPointTile*> loose;
        for (const auto& h : tray.allPieces) {
            const auto covered = std::find_if(free.begin(), free.end(), [&](engine::Vec3 s) { return near(xy(h->gameObject()), s); });
            if (covered != free.end()) free.erase(covered);
            else loose.push_back(h.get());
        }
        // Stops at the shorter of the two lists, so spare coins or spare spots are left as they
        // are. Whether the tray is then solved is not judged here.
        for (size_t k = 0; k < loose.size() && k < free.size(); ++k) {
            drag(xy(loose[k]->gameObject()), {free[k].x, free[k].y});
            wait(0.3);
        }
        return {};
    }
    std::string dropACoinOnACoveredSpot(engine::GameObject* o) {
        auto& tray = *o->getComponent<game::Room_J4_CoinMinigame>();
        engine::GameObject* a = tray.allPieces.at(0)->gameObject();
        engine::GameObject* b = tray.allPieces.at(1)->gameObject();
        const engine::Vec3 spot = tray.finalPositions.at(0);
        // The first coin is put on the spot by a valid move, so that it is covered when the second
        // coin comes. The spot must be free at the start. The first coin stays there, and
        // solveCoins later finds it on its spot and leaves it.
        drag(xy(a), {spot.x, spot.y});
        wait(0.3);
        const Vec2 home = xy(b);
        drag(home, {spot.x, spot.y});
        wait(0.3);
        if (!near(xy(a), spot)) return "the occupant was moved";
        return failed(xy(b) == home, "the coin dropped on a covered spot did not go back");
    }

    // --- J4 laser pieces -------------------------------------------------------------------------

    static game::Room_J4_LaserPiece* pieceOn(game::Room_J4_LaserController& c, int node) {
        for (const auto& h : c.allPieces)
            if (h->currentPosID == node) return h.get();
        // Null means that the node is free, which the callers use as a question of its own; it is
        // not a failure.
        return nullptr;
    }
    void tapNode(game::Room_J4_LaserController& c, int node) {
        // The tap goes to the node's place on the board and not to an object, since a free node
        // has no piece to tap. The wait lets the move to it end before the next tap.
        const engine::Vec3 at = c.allPositions.at(static_cast<size_t>(node)).laserPos;
        tap(Vec2{at.x, at.y});
        wait(0.25);
    }
    std::string solveLasers(engine::GameObject* o) {
        auto& c = *o->getComponent<game::Room_J4_LaserController>();
        game::laser_graph::Board board(c.allPositions.size(), 0);
        // The board for the solver has one number for each node: 0 for empty, 1 for a blue piece,
        // 2 for one of the other colour. Pieces of a colour are interchangeable in it, so a
        // solution names nodes and not pieces.
        for (const auto& h : c.allPieces) board.at(static_cast<size_t>(h->currentPosID)) = h->blue ? 1 : 2;
        bool solvable = false;
        const auto moves = game::laser_graph::solve(board, c.Joined(), c.kBlueNodes, c.kOtherNodes, &solvable);
        // The flag decides, not the length of the list, because a board whose pieces already stand
        // right needs no moves either.
        if (!solvable) return "the graph has no solution";
        for (const auto& m : moves) {
            // Looked up anew for each move, as the earlier moves have changed who stands where. A
            // node found empty here means that an earlier move did not go as the solver planned.
            game::Room_J4_LaserPiece* piece = pieceOn(c, m.from);
            if (!piece) return "no piece on node " + std::to_string(m.from);
            // A piece stays selected after it has moved. When the next move is by the same piece,
            // no tap on it is needed, and the node can be tapped at once.
            if (c.selected() != piece) tap(piece->gameObject());
            tapNode(c, m.to);
            if (piece->currentPosID != m.to) return "the piece did not move to node " + std::to_string(m.to);
        }
        return {};
    }
    std::string tapANodeNotJoined(engine::GameObject* o) {
        auto& c = *o->getComponent<game::Room_J4_LaserController>();
        game::Room_J4_LaserPiece& piece = *c.allPieces.at(0);
        const int from = piece.currentPosID;
        const auto joined = c.Joined().at(static_cast<size_t>(from));
        int away = -1;
        for (int n = 0; n < static_cast<int>(c.allPositions.size()) && away < 0; ++n)
            if (n != from && !pieceOn(c, n) && std::find(joined.begin(), joined.end(), n) == joined.end()) away = n;
        if (away < 0) return "every free node is joined to the piece's";
        tap(piece.gameObject());
        tapNode(c, away);
        // Makes sure that the piece was really selected. Without this, a tap that missed the piece
        // would leave it in place too, and the refusal would look right for a wrong reason.
        if (heardCount("pieceSelect") != 1) return "the piece was not selected";
        return failed(piece.currentPosID == from && heardCount(kPieceMove) == 0, "the piece moved along no line");
    }

    // --- J4 piano lasers -------------------------------------------------------------------------

    void turnTo(game::Room_J4_PianoRotatePiece& mirror, int quarter) {
        // A mirror has four quarters, numbered 0 to 3, and a tap turns it on by one. Three taps
        // reach any quarter; the fourth round ends the loop on a mirror that does not turn. The
        // wait is needed because a tap during a turn is ignored.
        for (int k = 0; k < 4 && mirror.rotateID != quarter; ++k) {
            tap(mirror.gameObject());
            wait(0.3);
        }
    }
    std::string solvePiano(engine::GameObject* o) {
        auto& piano = *o->getComponent<game::Room_J4_PianoController>();
        // The answer has one quarter for each entry of allMirrors, in the same order, and an empty
        // list stands for no solution. Main pieces are part of the list but do not turn, so their
        // entries are skipped below.
        const std::vector<int> turns = piano.FindSolution();
        if (turns.empty()) return "no turns of the mirrors light every target";
        for (size_t k = 0; k < piano.allMirrors.size(); ++k)
            if (!piano.allMirrors[k]->mainPiece) turnTo(*piano.allMirrors[k], turns[k]);
        return failed(piano.solved(), "the mirrors are turned, the targets are not all lit");
    }
    std::string tapATargetAndAMirrorTwice(engine::GameObject* o) {
        auto& piano = *o->getComponent<game::Room_J4_PianoController>();
        game::Room_J4_PianoRotatePiece* target = piano.finalMirrors.at(0).get();
        game::Room_J4_PianoRotatePiece* mirror = piano.allMirrors.at(0).get();
        tap(target->gameObject());
        wait(0.3);
        // Targets share their class with the mirrors, so it has to be shown that a tap leaves them
        // alone: no press is heard and the quarter stays 0. The count of 0 is also the base for
        // the count of 1 at the end.
        if (heardCount(kPiecePress) != 0 || target->rotateID != 0) return "a target turned";
        const int before = mirror->rotateID;
        tap(mirror->gameObject());
        tap(mirror->gameObject());
        wait(0.3);
        // The state and the sound are both tested: a second tap that was heard but did not turn
        // the mirror, or the other way round, would pass one of them.
        return failed(mirror->rotateID == (before + 1) % 4 && heardCount(kPiecePress) == 1, "a tap during a turn counted");
    }
};

// A row has the class name of the component, the solving function, the refused move and a reaction
// name. Puzzles with one picture for the normal state and one for the skipped state add a function
// that finds both. The dials' functions stand in two rows. The array is defined after the class
// because its rows point at the class's members.
const RoomPuzzlesH4J5Test::Design RoomPuzzlesH4J5Test::kDesigns[] = {
    {"Room_I3_BoceMinigame", &RoomPuzzlesH4J5Test::solveBottles, &RoomPuzzlesH4J5Test::pourTheEmptyBottleIntoTheBigOne,
     fixed<kLastPour>},
    {"Room_I3_BoxMinigame", &RoomPuzzlesH4J5Test::solveBox, &RoomPuzzlesH4J5Test::tapDuringAMove,
     fixed<kPieceReleaseLow>},
    {"Room_J4_AquariumController", &RoomPuzzlesH4J5Test::solveAquarium,
     &RoomPuzzlesH4J5Test::holdTheFishInsteadOfTheButton, fixed<kNone>},
    {"Room_J4_CoinMinigame", &RoomPuzzlesH4J5Test::solveCoins, &RoomPuzzlesH4J5Test::dropACoinOnACoveredSpot,
     fixed<kCoinRelease>},
    {"Room_J4_LaserController", &RoomPuzzlesH4J5Test::solveLasers, &RoomPuzzlesH4J5Test::tapANodeNotJoined,
     fixed<kPieceMove>},
    {"Room_J4_PianoController", &RoomPuzzlesH4J5Test::solvePiano, &RoomPuzzlesH4J5Test::tapATargetAndAMirrorTwice,
     fixed<kPiecePress>},
    {"Room_H4_GramophoneMinigame", &RoomPuzzlesH4J5Test::solveGramophone,
     &RoomPuzzlesH4J5Test::enterTheMarksInAWrongOrder, fixed<kPieceRelease>},
    {"Room_H5_ColourMixerMinigame", &RoomPuzzlesH4J5Test::solveMixer, &RoomPuzzlesH4J5Test::confirmTheGreenMixtureFirst,
     fixed<kPieceRelease>, [](engine::GameObject* o) {
         auto* c = o->getComponent<game::Room_H5_ColourMixerMinigame>();
         return Pictures{c->normalObj.get(), c->skipObj.get()};
     }},
    {"Room_H5_FuseBoxMinigame", &RoomPuzzlesH4J5Test::solveFuses, &RoomPuzzlesH4J5Test::tapTwoColours,
     fixed<kPieceRelease>, [](engine::GameObject* o) {
         auto* c = o->getComponent<game::Room_H5_FuseBoxMinigame>();
         return Pictures{c->normalObj.get(), c->skipObj.get()};
     }},
    {"Room_I5_RingTowerMinigame", &RoomPuzzlesH4J5Test::solveTower, &RoomPuzzlesH4J5Test::dropALargerTopOntoASmallerOne,
     fixed<kPieceReleaseLow>, [](engine::GameObject* o) {
         // The two picture fields begin with a capital in this class and with a small letter in
         // the other two, so the three functions cannot share one body.
         auto* c = o->getComponent<game::Room_I5_RingTowerMinigame>();
         return Pictures{c->NormalObj.get(), c->SkipObj.get()};
     }},
    {"Room_I5_RemoteMinigame", &RoomPuzzlesH4J5Test::solveRemote, &RoomPuzzlesH4J5Test::confirmOneDegreeTooLow,
     fixed<kPieceReleaseLow>},
    {"TurningDialsMinigame", &RoomPuzzlesH4J5Test::solveDials, &RoomPuzzlesH4J5Test::tapADialTwiceQuickly,
     fixed<kPiecePress>},
    {"Room_J5_DiscMinigame", &RoomPuzzlesH4J5Test::solveDials, &RoomPuzzlesH4J5Test::tapADialTwiceQuickly,
     fixed<kPieceReleaseLow>},
    {"SteppingPiecesMinigame", &RoomPuzzlesH4J5Test::solvePyramid, &RoomPuzzlesH4J5Test::tapAPieceTwiceQuickly,
     fixed<kPiecePress>},
    {"Room_I2_TherapyDeviceMinigame", &RoomPuzzlesH4J5Test::solveTherapy,
     &RoomPuzzlesH4J5Test::driveTheLeftWheelToTheRightWindow, fixed<kPieceReleaseLow>},
    {"Room_J2_TestTubesMinigame", &RoomPuzzlesH4J5Test::solveTubes, &RoomPuzzlesH4J5Test::dropATubeBesideTheMixer,
     fixed<kTubeRelease>},
    {"Room_J3_RadioMinigame", &RoomPuzzlesH4J5Test::solveRadio, &RoomPuzzlesH4J5Test::enterAWrongStation,
     fixed<kPieceReleaseLow>},
};

TEST_F(RoomPuzzlesH4J5Test, EachPlacedPuzzleRefusesAWrongMoveAndIsSolvedFromItsAuthoredData) { playEachPlaced(); }

TEST_F(RoomPuzzlesH4J5Test, ASkipFinishesEachPlacedPuzzle) { skipEachPlaced(); }

TEST_F(RoomPuzzlesH4J5Test, ThePuzzlesOfTheRoomsAreFoundWithTheirTriggers) { expectEachDesignPlaced(); }

// --- rules the walk does not reach --------------------------------------------------------------

class RoomH4J5RulesTest : public RoomPuzzleTable<RoomPuzzlesH4J5Test> {
protected:
    // Goes through the puzzles of one room and opens the one with the given object name.
    // ADD_FAILURE does not end the test, so a caller has to assert the result before using it. The
    // helpers of the other fixture that need an instance are out of reach here; that is why some
    // tests repeat a drag or a tap as a lambda.
    engine::GameObject* openIn(const std::string& roomName, const std::string& name) {
        for (const Placed& p : placedPuzzles([](const std::string&) { return true; }, roomName))
            if (p.room == roomName && p.name == name) return open(p);
        ADD_FAILURE() << "Room " << roomName << " holds no " << name;
        return nullptr;
    }
};

// Both ends of a window belong to it: 15 and 345 snap to 0, while 15.1 enters nothing and keeps
// its angle. The knob stands alone in the world, without a room, and its angle is set directly
// instead of by a drag.
TEST_F(RoomH4J5RulesTest, TheGramophoneKnobSnapsOntoTheMarkWhoseWindowHoldsItsAngle) {
    auto* knob = world().createObject("Knob")->addComponent<game::Room_H4_GramophoneKnob>();
    const struct {
        float angle;
        const char* entered; // none: nothing
        float snap;
    } cases[] = {{15, "zuta", 0},   {345, "zuta", 0},    {15.1f, nullptr, 15.1f}, {40, "crvena", 55},
                 {70, "crvena", 55}, {39.9f, nullptr, 39.9f}, {295, "plava", 310}, {325, "plava", 310},
                 {326, nullptr, 326}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        // The counter is set back for each case, so a mark that is entered has to give exactly 1.
        // The entries are not cleared, so their number is compared with the one read just before.
        knob->counter = 0;
        knob->transform().setEulerAngles({0, 0, c.angle});
        const size_t before = knob->entries().size();
        knob->CheckPosition();
        EXPECT_NEAR(knob->Angle(), c.snap, 1e-3);
        if (c.entered) {
            ASSERT_EQ(knob->entries().size(), before + 1);
            EXPECT_EQ(knob->entries().back(), c.entered);
            EXPECT_EQ(knob->counter, 1);
        } else {
            EXPECT_EQ(knob->entries().size(), before);
            EXPECT_EQ(knob->counter, 0);
        }
        // Comes after the checks because it may judge the marks and empty the entries, which the
        // lines above still compare.
        knob->CheckFinish();
    }
}

// The marks are judged in groups of three: the fourth mark starts a new group.
TEST_F(RoomH4J5RulesTest, TheGramophoneJudgesItsMarksInGroupsOfThree) {
    // Uses a new knob for each list, so no marks are carried over from one list to the next. A
    // mark is first entered and then judged, in the order a release needs.
    auto enter = [&](std::initializer_list<float> marks) {
        auto* knob = world().createObject("Knob")->addComponent<game::Room_H4_GramophoneKnob>();
        for (float m : marks) {
            knob->transform().setEulerAngles({0, 0, m});
            knob->CheckPosition();
            knob->CheckFinish();
        }
        return knob->solved();
    };
    EXPECT_TRUE(enter({55, 0, 310}));
    // The last three marks would be right, but the groups are 0 55 0 and then 310 alone. A knob
    // that looked at the latest three marks would be solved here.
    EXPECT_FALSE(enter({0, 55, 0, 310}));
    EXPECT_FALSE(enter({55, 55, 0}));
    // A wrong group of three is dropped whole, so the right group directly after it counts from
    // its first mark and solves.
    EXPECT_TRUE(enter({0, 0, 0, 55, 0, 310}));
}

TEST_F(RoomH4J5RulesTest, TheMixtureOfAPairDoesNotDependOnWhichButtonShowsWhichColour) {
    // The range goes one past the colours 0 to 3 on either side, so that pairs with a number that
    // is no colour are also the same both ways round.
    for (int a = -1; a <= 4; ++a)
        for (int b = -1; b <= 4; ++b) {
            const auto ab = game::Room_H5_ColourMixerMinigame::Mix(a, b);
            const auto ba = game::Room_H5_ColourMixerMinigame::Mix(b, a);
            EXPECT_EQ(ab.picture, ba.picture) << a << " " << b;
            EXPECT_EQ(ab.step, ba.step) << a << " " << b;
        }
    // The blue pair given the other way round still belongs to the first lamp, step 0. The line
    // after it fixes the answer for 4, which is no colour: -1, no picture.
    EXPECT_EQ(game::Room_H5_ColourMixerMinigame::Mix(2, 1).step, 0);
    EXPECT_EQ(game::Room_H5_ColourMixerMinigame::Mix(0, 4).picture, -1);
}

// A confirmation of the wrong mixture stays pending: the button tap that
// makes the right one lights the lamp without a further tap on the field,
// and a plain mixture withdraws it.
TEST_F(RoomH4J5RulesTest, APendingConfirmationLightsTheLampAtTheNextRightMixture) {
    engine::GameObject* o = openIn("H5", "ColourMixer");
    ASSERT_TRUE(o);
    auto& mixer = *o->getComponent<game::Room_H5_ColourMixerMinigame>();
    auto tapLeft = [&] { tap(mixer.ButtonLeft->gameObject()); };
    auto tapRight = [&] { tap(mixer.ButtonRight->gameObject()); };
    auto confirm = [&] { tap(mixer.PresekStanje->gameObject()); };
    tapLeft(); // 1 and 0: green, not the next lamp
    confirm();
    EXPECT_TRUE(mixer.colorCheck());
    tapRight(); // 1 and 1: a plain mixture withdraws it
    EXPECT_FALSE(mixer.colorCheck());
    // Had the plain mixture not withdrawn the confirmation, this tap would light the blue lamp by
    // itself and the counter would be 1.
    tapRight(); // 1 and 2: blue, but nothing is pending
    EXPECT_EQ(mixer.counter, 0);
    confirm();
    EXPECT_EQ(mixer.counter, 1);
    EXPECT_TRUE(mixer.bulb1blue->activeSelf());
    // The blinking bulb marks the lamp that is wanted next, so it moves on from blue to purple as
    // blue is lit.
    EXPECT_FALSE(mixer.blinkingBulb1blue->activeSelf());
    EXPECT_TRUE(mixer.blinkingBulb3purple->activeSelf());
    tapRight(); // 1 and 3: purple, not confirmed
    // The taps take the left button from 1 through 2 and 3 to 0. Nothing is pending, so none of
    // the mixtures on the way can light a lamp.
    for (int k = 0; k < 3; ++k) tapLeft(); // 0 and 3: orange
    EXPECT_EQ(mixer.counter, 1);
    confirm(); // orange is not the next lamp: pending
    EXPECT_TRUE(mixer.colorCheck());
    tapLeft(); // 1 and 3: purple lights without a tap on the field
    EXPECT_EQ(mixer.counter, 2);
    EXPECT_TRUE(mixer.bulb3purple->activeSelf());
    EXPECT_FALSE(mixer.colorCheck());
}

TEST_F(RoomH4J5RulesTest, AFuseTerminalTappedTwiceConnectsNothing) {
    engine::GameObject* o = openIn("H5", "FuseBox");
    ASSERT_TRUE(o);
    auto& box = *o->getComponent<game::Room_H5_FuseBoxMinigame>();
    engine::GameObject* t = box.allPieces.at(0)->gameObject();
    tap(t);
    // The second tap is of the right colour, as it is the same terminal, but a wire needs two of
    // them. The tap has to take the selection back, with the terminal still in the box.
    tap(t);
    EXPECT_TRUE(t->activeSelf());
    EXPECT_EQ(box.selectedColour(), 0);
    EXPECT_FALSE(box.redWireConect->activeSelf() || box.greenWireConect->activeSelf() ||
                 box.blueWireConect->activeSelf());
}

// The pipes light their green lamps at the finish, before "PieceRelease".
TEST_F(RoomH4J5RulesTest, ThePipesLightTheirLampsAsTheyFinish) {
    engine::GameObject* o = openIn("H4", "Pipes");
    ASSERT_TRUE(o);
    auto& pipes = *o->getComponent<game::CycleTilesMinigame>();
    // The loop over the lamps below would pass without testing anything if the list were empty.
    ASSERT_FALSE(pipes.greenLights.empty());
    // Taps each pipe until its state is one of the right ones. A pipe has to reach such a state by
    // taps, as the loop has no other end. A pipe with two right states is left at the first one it
    // meets.
    for (const auto& h : pipes.allPieces)
        while (!h->isIDGood()) tap(h->gameObject());
    EXPECT_TRUE(pipes.solved());
    for (const auto& light : pipes.greenLights) EXPECT_TRUE(light->activeSelf());
    // a straight pipe is right either way round: one more half turn keeps it right
    EXPECT_TRUE(std::any_of(pipes.allPieces.begin(), pipes.allPieces.end(),
                            [](const auto& h) { return h->finalIDs.size() == 2; }));
}

TEST_F(RoomH4J5RulesTest, AHeldJigsawPieceShowsItsFrameAndTheSolvedPiecesCannotBeGrabbed) {
    engine::GameObject* o = openIn("I4", "FramedJigsaw");
    ASSERT_TRUE(o);
    auto& board = *o->getComponent<game::SwapBoardMinigame>();
    game::SwapPiece& piece = *board.allObjects.at(0);
    const Vec2 at = xy(piece.gameObject());
    press(at);
    EXPECT_TRUE(piece.selectedState->activeSelf());
    // Let go where it was grabbed, the piece swaps with nothing: the frame goes out and the piece
    // is back on its place.
    release(at);
    EXPECT_FALSE(piece.selectedState->activeSelf());
    EXPECT_EQ(xy(piece.gameObject()), at);
    // The skip is called on the board itself. A frame runs before the colliders are read; with
    // them off, a press finds no piece to grab.
    board.MiniGameSkipped();
    step();
    for (const auto& h : board.allObjects) EXPECT_FALSE(h->gameObject()->getComponent<engine::Collider2D>()->enabled());
}

// The tower restacks the receiving peg 0.1 s after the hand-over, 0.65 apart.
TEST_F(RoomH4J5RulesTest, TheReceivingPegRestacksItsRingsAfterTheHandOver) {
    engine::GameObject* o = openIn("I5", "RingTower");
    ASSERT_TRUE(o);
    auto& tower = *o->getComponent<game::Room_I5_RingTowerMinigame>();
    game::Room_I5_TowerPeg* from = nullptr;
    game::Room_I5_TowerPeg* onto = nullptr;
    for (const auto& h : tower.allPieces) {
        // The peg with ring 6 on top goes onto the stack of 1 to 5, a drop that is allowed since 6
        // is larger than the top 5.
        if (h->maxElementId() == 6) from = h.get();
        if (h->Rings().size() == 5) onto = h.get();
    }
    ASSERT_TRUE(from && onto);
    // The same grip as in dropPeg, but without its wait, because the state straight after the
    // release is looked at first: the rings have changed hands, while their places are set later.
    const Vec2 grip = xy(from->gameObject()) + Vec2{0, 1};
    drag(grip, grip + (xy(onto->gameObject()) - xy(from->gameObject())));
    EXPECT_TRUE(from->Rings().empty());
    ASSERT_EQ(onto->Rings().size(), 6u);
    wait(0.2);
    ASSERT_EQ(onto->currentRings.size(), 6u);
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(onto->currentRings[k]->number, static_cast<int>(k) + 1);
        // The lowest ring lies at 0 and the others follow at 0.65 each, so the third is at 1.3 and
        // the sixth at 3.25. The height is local, counted from the holder the rings hang under.
        EXPECT_NEAR(onto->currentRings[k]->transform().localPosition().y, 0.65f * static_cast<float>(k), 1e-4);
    }
}

TEST_F(RoomH4J5RulesTest, TheRemoteStopsAtItsLimits) {
    engine::GameObject* o = openIn("I5", "Remote");
    ASSERT_TRUE(o);
    auto& remote = *o->getComponent<game::Room_I5_RemoteMinigame>();
    // Twenty taps are meant to be more than the way to the limit. The second loop crosses the
    // whole range, so the distance from minNum to maxNum must not exceed 20.
    for (int k = 0; k < 20; ++k) tap(remote.decreaseNum.get());
    EXPECT_EQ(remote.currentNum, remote.minNum);
    for (int k = 0; k < 20; ++k) tap(remote.increaseNum.get());
    EXPECT_EQ(remote.currentNum, remote.maxNum);
    EXPECT_FALSE(remote.isAnimationActive) << "a release left the press block held";
}

// A safe dial turns from state 7 to 0 the short way, one eighth of a turn.
TEST_F(RoomH4J5RulesTest, ASafeDialTurnsTheShortWayFromItsLastStateToItsFirst) {
    engine::GameObject* o = openIn("J4", "SafeDials");
    ASSERT_TRUE(o);
    auto& safe = *o->getComponent<game::TurningDialsMinigame>();
    game::TurningDial& dial = *safe.allPieces.at(0);
    // Taps the dial on to its last state, with a wait that lets each turn end, as a tap during a
    // turn would be lost. The state 7 has to exist, or the loop does not end.
    while (dial.currentID != 7) {
        tap(dial.gameObject());
        wait(0.3);
    }
    const float start = wrap(dial.transform().localEulerAngles().z);
    EXPECT_NEAR(start, 45.0f, 0.01f); // -315
    tap(dial.gameObject());
    float widest = 0;
    for (int k = 0; k < 15; ++k) {
        // Records how far the dial gets from its start during the turn. The short way goes from 45
        // to 0 and stays within 45 degrees; the long way round would pass through a half turn and
        // show up as about 180.
        widest = std::max(widest, std::abs(shorter(start, wrap(dial.transform().localEulerAngles().z))));
        step();
    }
    EXPECT_EQ(dial.currentID, 0);
    EXPECT_LE(widest, 45.01f);
    // Taken as a signed distance from 0, so that an end angle of 359.995 is as good as 0.005.
    EXPECT_NEAR(shorter(0, wrap(dial.transform().localEulerAngles().z)), 0, 0.01f);
}

// The lamps of the discs follow which discs are home.
TEST_F(RoomH4J5RulesTest, TheDiscLampsShowWhichDiscsAreHome) {
    engine::GameObject* o = openIn("J5", "IconDiscs");
    ASSERT_TRUE(o);
    auto& discs = *o->getComponent<game::Room_J5_DiscMinigame>();
    // A row lists the discs at home and the lamps they light. Lamps 10 and 11 belong to disc 2,
    // and 5, 6 and 9 to disc 3; lamp 0 appears only when both are home, so some lamps depend on a
    // pair and the rows cannot be added up.
    const struct {
        std::vector<int> home;
        std::vector<size_t> lit;
    } cases[] = {{{}, {}},
                 {{2}, {10, 11}},
                 {{3}, {5, 6, 9}},
                 {{2, 3}, {0, 5, 6, 9, 10, 11}},
                 {{3, 4, 6}, {1, 2, 3, 4, 5, 6, 7, 9}}};
    for (const auto& c : cases) {
        // State 0 is home and 1 stands for any other state. The states are written directly and
        // the lamps asked for by hand, which tests the rule without turning the discs.
        for (size_t k = 0; k < discs.allPieces.size(); ++k)
            discs.allPieces[k]->currentID =
                std::find(c.home.begin(), c.home.end(), static_cast<int>(k)) != c.home.end() ? 0 : 1;
        discs.SetFeedbacks();
        for (size_t lamp = 0; lamp < discs.feedbacks.size(); ++lamp)
            EXPECT_EQ(discs.feedbacks[lamp]->activeSelf(),
                      std::find(c.lit.begin(), c.lit.end(), lamp) != c.lit.end())
                << "lamp " << lamp << " with " << c.home.size() << " discs home";
    }
}

// The needle turns a tenth of the knob's turn the short way, within its stops.
TEST_F(RoomH4J5RulesTest, TheTherapyNeedleFollowsTheKnobAtATenth) {
    engine::GameObject* o = openIn("I2", "TherapyDevice");
    ASSERT_TRUE(o);
    game::Room_I2_TherapyKnob& knob = *o->getComponent<game::Room_I2_TherapyDeviceMinigame>()->donjiPrekidac;
    const Vec2 c = xy(knob.PrekidacDolePivot.get());
    // The last two arguments of turn are the start angle and the sweep. One full turn of the knob
    // gives 36 degrees on the needle.
    turn(c, 0.7f, 0, 360);
    EXPECT_NEAR(knob.limitedAngle2, 36, 0.01);
    // The knob's angle goes from 0 to 358. Read as a step of 358 forward it would put the needle
    // at 71.8; the short way is -2, a tenth of which takes it from 36 to 35.8.
    turn(c, 0.7f, 0, -2); // across the knob's 0: two degrees back, not 358 on
    EXPECT_NEAR(knob.limitedAngle2, 35.8, 0.01);
    // Two more turns would add 72 degrees, to 107.8, which is beyond the upper stop, so the needle
    // has to stand exactly on it.
    turn(c, 0.7f, 358, 720);
    EXPECT_FLOAT_EQ(knob.limitedAngle2, knob.maxKazaljkaAngle);
    // Fixes the scale that driveTo turns round: a needle at 10 degrees stands 210/360, or seven
    // twelfths, of the way from the lower to the upper stop.
    EXPECT_FLOAT_EQ(knob.Mapped(10), 210);
}

// A spoiled mix waits for the scene: "ClearClick" comes 3 s later, the
// room's answer clears the counts, and the recipe can be met again.
TEST_F(RoomH4J5RulesTest, ASpoiledMixIsClearedByTheRoomAndCanBeMixedAgain) {
    engine::GameObject* o = openIn("J2", "TestTubes");
    ASSERT_TRUE(o);
    auto& rack = *o->getComponent<game::Room_J2_TestTubesMinigame>();
    game::Room_J2_TestTube* spoiler = nullptr;
    for (const auto& h : rack.sveEpruvete)
        if (rack.finalMix.at(static_cast<size_t>(h->ID)) == 0) spoiler = h.get();
    ASSERT_TRUE(spoiler) << "the recipe leaves out no tube";
    drag(xy(spoiler->gameObject()), xy(rack.emptyPos.get()));
    EXPECT_EQ(heardCount("wrongMix"), 1);
    EXPECT_EQ(heardCount("epruveta" + std::to_string(spoiler->ID)), 1);
    EXPECT_FALSE(spoiler->gameObject()->activeSelf()) << "a poured tube stays in sight";
    // The two waits lie on either side of the 3 s: at 2.5 s nothing has been asked for yet, at 3.5
    // s the clearing has been heard once and answered.
    wait(2.5);
    EXPECT_EQ(heardCount("ClearClick"), 0);
    EXPECT_TRUE(rack.isAnimationActive) << "the spoil does not hold the back button";
    wait(1.0);
    EXPECT_EQ(heardCount("ClearClick"), 1);
    EXPECT_FALSE(rack.isAnimationActive);
    EXPECT_TRUE(std::all_of(rack.currentMix.begin(), rack.currentMix.end(), [](int c) { return c == 0; }));
    EXPECT_TRUE(spoiler->gameObject()->activeSelf());
    // Mixes the recipe from zero. A count left over from the spoiled mix would make it wrong
    // again, so the solve shows that the clearing was complete.
    for (const auto& h : rack.sveEpruvete)
        for (int k = 0; k < rack.finalMix.at(static_cast<size_t>(h->ID)); ++k) {
            drag(xy(h->gameObject()), xy(rack.emptyPos.get()));
            wait(1.6);
        }
    EXPECT_TRUE(rack.solved());
}

// A station twice in a row is entered by two releases on it, and the next
// pattern is shown at once; the slider resting on the first station at the
// first switch-on counts.
TEST_F(RoomH4J5RulesTest, TheRadioTakesEachReleaseAsOneEntry) {
    engine::GameObject* o = openIn("J3", "Radio");
    ASSERT_TRUE(o);
    auto& radio = *o->getComponent<game::Room_J3_RadioMinigame>();
    auto enterAt = [&](int station) {
        const Vec3 to = radio.allPoints.at(static_cast<size_t>(station));
        drag(xy(radio.dragObj.get()), {to.x, to.y});
        wait(0.25);
    };
    for (int station : radio.memortPattern.at(0).memoryPatternArray) enterAt(station);
    ASSERT_EQ(radio.currentPatternIndex(), 1);
    const std::vector<int>& second = radio.memortPattern.at(1).memoryPatternArray;
    // Finds the first of two equal neighbours. In a pattern 2 4 4 1 it points at index 1, the
    // first 4.
    const auto twice = std::adjacent_find(second.begin(), second.end());
    ASSERT_NE(twice, second.end()) << "the second pattern has no station twice in a row";
    // Enters the stations up to and including the first of the two equal ones. In the pattern 2 4
    // 4 1 these are 2 and 4, so the guess index must be 2: one release on the 4 has not counted
    // for both.
    for (auto it = second.begin(); it != twice + 1; ++it) enterAt(*it);
    EXPECT_EQ(radio.currentGuessIndex(), static_cast<int>(twice - second.begin()) + 1);
    // Goes on with the second of the two, where the slider already rests, so this entry is a press
    // and a release without a way between them.
    for (auto it = twice + 1; it != second.end(); ++it) enterAt(*it);
    EXPECT_TRUE(radio.solved()) << "the second release on the repeated station did not count";


    // A radio without a room, with stations at 0, 1 and 2 and a single pattern of 1 then 2, so
    // that the position of the slider at the switch-on can be chosen freely.
    auto* lone = world().createObject("Radio")->addComponent<game::Room_J3_RadioMinigame>();
    lone->dragObj = world().createObject("Slider");
    lone->allPoints = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    lone->memortPattern = {{{1, 2}}};
    for (int k = 0; k < 3; ++k) lone->correctState.push_back(world().createObject("Lamp" + std::to_string(k)));
    // The lamps are put out first. A lit lamp after the switch-on then shows that the station was
    // taken.
    for (auto& lamp : lone->correctState) lamp->setActive(false);
    // The slider rests 0.1 beside station 1, so being close to a station is enough to count as
    // resting on it.
    lone->dragObj->transform().setPosition({1.1f, 0, 0});
    lone->StartMemoryCoroutine();
    EXPECT_EQ(lone->currentGuessIndex(), 1);
    EXPECT_TRUE(lone->correctState[1]->activeSelf());
    // Station 2 would be the right next one. The index staying at 1 therefore shows that the
    // second switch-on does not count the slider, and not that the station was wrong.
    lone->dragObj->transform().setPosition({2, 0, 0});
    lone->StartMemoryCoroutine(); // only the first switch-on counts the resting slider
    EXPECT_EQ(lone->currentGuessIndex(), 1);
}

// Broken data is reported with the room and the object, and the puzzle waits for a skip.
TEST_F(RoomH4J5RulesTest, DataThatCannotBeSolvedIsReportedWithItsObject) {
    engine::LogCapture log;
    auto* root = world().createObject("Room Test");
    auto* safe = world().createObject("Safe", root)->addComponent<game::TurningDialsMinigame>();
    auto* dial = world().createObject("Dial", root)->addComponent<game::TurningDial>();
    dial->finalID = 9;
    safe->allPieces = {dial};
    // awake is called by hand, after the fields have been filled, because it is what checks the
    // data. The dial keeps its default of 8 states, so state 9 cannot be reached.
    safe->awake();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Room Test/Safe"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "wants state 9 of 8"));

    auto* remote = world().createObject("Remote", root)->addComponent<game::Room_I5_RemoteMinigame>();
    // A wanted number of 40 lies outside the remote's limits, so no number of taps would reach it.
    remote->wantedNum = 40;
    remote->awake();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Room Test/Remote"));

    auto* tower = world().createObject("Tower", root)->addComponent<game::Room_I5_RingTowerMinigame>();
    // The holder and the pegs are given, which leaves the missing rings as the thing to report.
    tower->tempRingHolder = world().createObject("Holder", root);
    tower->allPieces = {world().createObject("Peg0", root)->addComponent<game::Room_I5_TowerPeg>(),
                        world().createObject("Peg1", root)->addComponent<game::Room_I5_TowerPeg>()};
    tower->awake();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "0 rings, 7 are needed"));

    auto* fuses = world().createObject("Fuses", root)->addComponent<game::Room_H5_FuseBoxMinigame>();
    fuses->awake();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Room Test/Fuses"));
}

} // namespace

// --- Room I3 and Room J4 ------------------------------------------------------------------------

// The edges of the bottles' move table.
TEST(RoomI3BottleMoves, OnlyTheMovesOfTheTableChangeLitres) {
    using M = game::Room_I3_BoceMinigame;
    // One row is one drop: what is held, on what, and the litres after it. A targetAfter of -1
    // stands where the target is the tap, which has no litres to set. Held 4 onto a 5-litre bottle
    // with 4 gives 5 there and 3 left, as one litre is all that fits.
    const struct {
        Tip held;
        int heldLitres;
        Tip target;
        int targetLitres;
        int heldAfter, targetAfter; // -2: no move
        const char* reaction;
        bool poured;
    } cases[] = {
        {Tip::cetiri, 3, Tip::Slavina, 0, 4, -1, "cetirislavina", true},
        {Tip::cetiri, 4, Tip::Slavina, 0, -2, -2, "", false}, // already full
        {Tip::pet, 4, Tip::Slavina, 0, 5, -1, "", false},     // topped up silently
        {Tip::cetiri, 4, Tip::pet, 4, 3, 5, "cetiripetpuna", true},
        {Tip::cetiri, 4, Tip::pet, 1, -2, -2, "", false},     // not empty, not 4
        {Tip::cetiri, 3, Tip::sedam, 4, 0, 7, "trisedamcetiri", true},
        {Tip::pet, 5, Tip::sedam, 3, -2, -2, "", false},
        {Tip::sedam, 7, Tip::Slavina, 0, -2, -2, "", false},  // the big bottle is never held
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.held)) + " with " + std::to_string(c.heldLitres) + " onto " +
                     std::to_string(static_cast<int>(c.target)) + " with " + std::to_string(c.targetLitres));
        const M::Move* m = M::MoveFor(c.held, c.heldLitres, c.target, c.targetLitres);
        // A refused move is a null pointer, so these rows end here, before anything is read
        // through it.
        if (c.heldAfter == -2) {
            EXPECT_EQ(m, nullptr);
            continue;
        }
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->heldAfter, c.heldAfter);
        EXPECT_EQ(m->targetAfter, c.targetAfter);
        // The reactions are C strings, so the text is compared; EXPECT_EQ would compare the two
        // addresses.
        EXPECT_STREQ(m->reaction, c.reaction);
        EXPECT_EQ(m->poured, c.poured);
    }
}

// A pour locks all input for 1.8 s, shows the new fill pictures only when
// it ends and judges the big bottle at 2 s; a silent top-up does none of it.
TEST_F(RoomH4J5RulesTest, APourLocksInputAndShowsItsFillAfterTheAnimation) {
    engine::GameObject* o = openIn("I3", "Bottles");
    ASSERT_TRUE(o);
    game::Room_I3_Boca &four = RoomPuzzlesH4J5Test::bocaOf(o, Tip::cetiri),
                       &five = RoomPuzzlesH4J5Test::bocaOf(o, Tip::pet), &tap = RoomPuzzlesH4J5Test::bocaOf(o, Tip::Slavina);
    drag(xy(four.gameObject()), xy(tap.gameObject()));
    // The litres change with the drop, while the pictures follow after the pour. Code that reads
    // the litres sees the new amount all through the animation. The picture for 4 litres has index
    // 3.
    EXPECT_EQ(four.trenutnoLitara, 4);
    EXPECT_EQ(heardCount("cetirislavina"), 1);
    EXPECT_FALSE(four.tecnost.at(3)->activeSelf()) << "the fill shows before the pour ends";
    EXPECT_FALSE(four.gameObject()->getComponentInChildren<engine::SpriteRenderer>()->enabled())
        << "the poured bottle stays in sight";
    const Vec2 home = xy(five.gameObject());
    EXPECT_FALSE(game::NewInputController::inputEnabled) << "input is taken during the pour";
    // The first wait ends 0.1 s before the lock is lifted at 1.8 s, the second 0.1 s after it, so
    // the two checks enclose the end of the pour.
    wait(1.7);
    EXPECT_FALSE(four.tecnost.at(3)->activeSelf());
    wait(0.2);
    EXPECT_TRUE(game::NewInputController::inputEnabled);
    EXPECT_TRUE(four.tecnost.at(3)->activeSelf());
    EXPECT_TRUE(four.gameObject()->getComponentInChildren<engine::SpriteRenderer>()->enabled());

    // 4 into the empty 5, fill again, then the full 4 onto the 4 in the 5: 3 left
    drag(xy(four.gameObject()), home);
    // Waits past the 2 s at which the big bottle is judged, so that the next drag starts with the
    // input free and no check outstanding.
    wait(2.1);
    drag(xy(four.gameObject()), xy(tap.gameObject()));
    wait(2.1);
    drag(xy(four.gameObject()), home);
    wait(2.1);
    ASSERT_EQ(five.trenutnoLitara, 5);
    ASSERT_EQ(four.trenutnoLitara, 3);
    // the reset button empties everything at once, with no pour
    game::Room_I3_Boca& reset = RoomPuzzlesH4J5Test::bocaOf(o, Tip::Reset);
    auto& bottles = *o->getComponent<game::Room_I3_BoceMinigame>();
    press(xy(reset.gameObject()));
    EXPECT_TRUE(bottles.resetPress->activeSelf());
    // The picture of the pressed button shows between press and release. The litres and pictures
    // are read directly after the release with no wait, because the reset has no animation.
    release(xy(reset.gameObject()));
    EXPECT_FALSE(bottles.resetPress->activeSelf());
    for (const auto& h : bottles.sveBoce) EXPECT_EQ(h->trenutnoLitara, 0);
    for (const auto& picture : five.tecnost) EXPECT_FALSE(picture->activeSelf());
    EXPECT_FALSE(bottles.isAnimationActive);
}

// The solving pour's check comes 2 s later; a skip in between finishes the
// puzzle once, and the delayed check does not tell the hub again.
TEST_F(RoomH4J5RulesTest, ASkipBeforeTheDelayedCheckFinishesTheBottlesOnce) {
    engine::GameObject* o = openIn("I3", "Bottles");
    ASSERT_TRUE(o);
    auto& bottles = *o->getComponent<game::Room_I3_BoceMinigame>();
    game::Room_I3_Boca &four = RoomPuzzlesH4J5Test::bocaOf(o, Tip::cetiri), &seven = RoomPuzzlesH4J5Test::bocaOf(o, Tip::sedam);
    // The litres are written directly to stand one pour before the solve: 4 held and 3 in the big
    // bottle make 7.
    four.trenutnoLitara = 4;
    seven.trenutnoLitara = 3;
    drag(xy(four.gameObject()), xy(seven.gameObject()));
    EXPECT_EQ(seven.trenutnoLitara, 7);
    wait(1.0);
    EXPECT_FALSE(bottles.solved()) << "judged before the pour ended";
    // The skip falls between the pour and its check, one second after the drop. The two seconds
    // that follow take the clock past the check, which then finds the puzzle already finished; the
    // room must have heard BottlesOpened once.
    game::MinigameController::instance->Skip();
    wait(2.0);
    EXPECT_EQ(heardCount("BottlesOpened"), 1);
}

// A bottle is dragged within the box about the puzzle, in world space.
TEST_F(RoomH4J5RulesTest, ADraggedBottleStaysInTheBoxAboutThePuzzle) {
    engine::GameObject* o = openIn("I3", "Bottles");
    ASSERT_TRUE(o);
    game::Room_I3_Boca& four = RoomPuzzlesH4J5Test::bocaOf(o, Tip::cetiri);
    const Vec2 home = xy(four.gameObject()), centre = xy(o);
    press(home);
    // The finger goes far beyond the box, to the right and down. The bottle stops 6 to the right
    // of the puzzle's centre and 5 below it, and each axis is held back by itself.
    moveTo(home + Vec2{30, -30});
    EXPECT_NEAR(xy(four.gameObject()).x, centre.x + 6, 1e-3);
    EXPECT_NEAR(xy(four.gameObject()).y, centre.y - 5, 1e-3);
    release(home + Vec2{30, -30});
    // Read without a wait: a bottle let go over nothing is back on its place at once.
    EXPECT_EQ(xy(four.gameObject()), home);
}

TEST_F(RoomH4J5RulesTest, BottlesThatCannotMakeSevenLitresAreReported) {
    engine::LogCapture log;
    auto* root = world().createObject("Room Test");
    auto make = [&](const char* name, Tip tip) {
        auto* b = world().createObject(name, root)->addComponent<game::Room_I3_Boca>();
        b->tip = tip;
        return b;
    };
    auto* bottles = world().createObject("Bottles", root)->addComponent<game::Room_I3_BoceMinigame>();
    game::Room_I3_Boca* seven = make("Seven", Tip::sedam);
    bottles->sveBoce = {make("Five", Tip::pet), seven, make("Tap", Tip::Slavina)}; // no 4-litre bottle
    // The judged bottle is set, so the report must come from the search for moves and not from a
    // missing field. No pictures are given either, which is a second message from the same awake.
    bottles->finalnaBoca = seven;
    bottles->awake();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Room Test/Bottles"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no moves bring the judged bottle to 7 litres"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "fill pictures")) << "bottles without pictures pass";
}

// A tap takes 1 s and the next is taken 0.2 s after; the puzzle finishes
// between the two, not at the solving tap; the front piece tapped again
// keeps the row.
TEST_F(RoomH4J5RulesTest, TheBoxFinishesAsTheSolvingMoveEnds) {
    engine::GameObject* o = openIn("I3", "SortingBox");
    ASSERT_TRUE(o);
    auto& box = *o->getComponent<game::Room_I3_BoxMinigame>();
    // A copy of the row, as the box changes its own. It is compared after the tap on the front
    // piece, which must change neither the order nor the IDs.
    const auto before = box.row();
    tap(before.front()->gameObject());
    wait(1.3);
    EXPECT_EQ(box.row(), before) << "the front piece tapped changed the row";
    for (size_t k = 0; k < before.size(); ++k) EXPECT_EQ(before[k]->currentID, static_cast<int>(k));

    std::vector<game::Room_I3_BoxPiece*> byWanted(box.allObjects.size());
    // Sorts the pieces by the place they are wanted at. The wanted places must run from 0 to one
    // less than the number of pieces, since at() throws for a larger one.
    for (const auto& h : box.allObjects) byWanted.at(static_cast<size_t>(h->finalID)) = h.get();
    // The condition tests k before lowering it, so with five pieces the body runs for 4, 3, 2 and
    // 1. The piece wanted first is left for the tap that solves, whose timing is looked at below.
    for (size_t k = byWanted.size(); k-- > 1;) {
        tap(byWanted[k]->gameObject());
        wait(1.3);
    }
    tap(byWanted[0]->gameObject());
    EXPECT_TRUE(box.isAnimationActive);
    // At 0.9 s the move of 1 s is still going on; after the second wait, at 1.2 s, the puzzle has
    // to be finished.
    wait(0.9);
    EXPECT_FALSE(box.solved()) << "finished before the move ended";
    wait(0.3);
    EXPECT_TRUE(box.solved());
}

// Shutting the close-up mid-move ends the move in its final order, and the box takes taps again.
TEST_F(RoomH4J5RulesTest, TheBoxShutMidMoveEndsTheMove) {
    engine::GameObject* o = openIn("I3", "SortingBox");
    ASSERT_TRUE(o);
    auto& box = *o->getComponent<game::Room_I3_BoxMinigame>();
    game::Room_I3_BoxPiece& last = *box.row().back();
    tap(last.gameObject());
    wait(0.3);
    // Shutting the close-up 0.3 s into a move of 1 s leaves the piece between two places. It has
    // to be put on the first place at full size, with the row and the IDs already in their new
    // order.
    o->setActive(false);
    EXPECT_EQ(box.row().front().get(), &last);
    EXPECT_EQ(last.currentID, 0);
    EXPECT_TRUE(RoomPuzzlesH4J5Test::near(xy(last.gameObject()), box.pozicije.at(0)->transform().position()));
    EXPECT_EQ(last.transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_FALSE(box.isAnimationActive);
    o->setActive(true);
    step();
    // A move that was cut off without being ended would keep the box waiting, and no tap would be
    // taken after it is opened again.
    EXPECT_TRUE(box.canClick());
}

// The first frame lifts the catch to its floor; the bar climbs while the
// button is held, also once the finger has left it, and the finish stops
// everything; a release afterwards still lifts the press block.
TEST_F(RoomH4J5RulesTest, TheAquariumBarClimbsWhileHeldAndStopsAtTheCatch) {
    engine::GameObject* o = openIn("J4", "Aquarium");
    ASSERT_TRUE(o);
    auto& tank = *o->getComponent<game::Room_J4_AquariumController>();
    EXPECT_FLOAT_EQ(tank.lerpValueFish, game::Room_J4_AquariumController::kLowestCatch);
    const Vec2 button = xy(RoomPuzzlesH4J5Test::reelButton(o));
    press(button);
    for (int k = 0; k < 30; ++k) {
        // The finger is reported 3 units beside the button, and the bar has to climb on: what
        // counts is where the press began.
        hub->Holding(screen(button + Vec2{3, 0})); // off the button
        step();
    }
    // The press takes a frame of its own, so 30 steps make 31 frames of climbing at 60 a second.
    // The tolerance leaves room for about a frame more or less at a modest speed.
    EXPECT_NEAR(tank.lerpValue, tank.speed * 31 / 60, 0.02);
    EXPECT_TRUE(tank.isAnimationActive);
    release(button);
    EXPECT_FALSE(tank.isAnimationActive);
    const float top = tank.lerpValue;
    wait(0.5);
    // The bar sinks at the speed at which it climbs, so half a second takes off half of the speed
    // value.
    EXPECT_NEAR(tank.lerpValue, top - tank.speed * 0.5f, 0.02) << "the bar does not sink";

    // Puts the catch close to its end, so that a short press completes it and the long chase is
    // not needed.
    tank.lerpValueFish = 0.97f;
    const float barY = tank.fishStartPos.y + (tank.fishEndPos.y - tank.fishStartPos.y) * 0.97f;
    // Turns a height into the bar's own value from 0 to 1, since bar and fish have different ways.
    // With a fish going from 0 to 4 its height at 0.97 is 3.88; a bar going from 0 to 5 reaches
    // that at 0.776.
    tank.lerpValue = (barY - tank.startPosMain.y) / (tank.endPosMain.y - tank.startPosMain.y);
    press(button);
    wait(0.3);
    EXPECT_TRUE(tank.solved());
    EXPECT_TRUE(RoomPuzzlesH4J5Test::near(xy(tank.fishObj.get()), tank.fishEndPos));
    EXPECT_TRUE(RoomPuzzlesH4J5Test::near(xy(tank.hookObj.get()), tank.hookEndPos));
    // The finish comes while the button is down. The release must still clear the flag, although
    // the puzzle no longer plays, or the back button would stay blocked.
    release(button);
    EXPECT_FALSE(tank.isAnimationActive);
}

TEST_F(RoomH4J5RulesTest, AnAquariumThatCannotCatchIsReported) {
    engine::LogCapture log;
    auto* root = world().createObject("Room Test");
    auto* tank = world().createObject("Tank", root)->addComponent<game::Room_J4_AquariumController>();
    tank->mainObj = world().createObject("Bar", root);
    tank->fishObj = world().createObject("Fish", root);
    tank->speed = 0;
    tank->awake();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Room Test/Tank"));
    // With a working speed the data fails for another reason: the bar ends at height 1, while the
    // fish is at 3 or above. Unsolvable is asked directly and answers with the reason as text.
    tank->speed = 1;
    tank->endPosMain = {0, 1, 0};
    tank->fishStartPos = {0, 3, 0};
    tank->fishEndPos = {0, 4, 0};
    EXPECT_NE(tank->Unsolvable().find("never comes"), std::string::npos);
}

// A coin let go on its own spot lands there; one let go on a covered spot goes back.
TEST_F(RoomH4J5RulesTest, ACoinReturnsFromACoveredSpotAndLandsOnItsOwn) {
    engine::GameObject* o = openIn("J4", "CoinTray");
    ASSERT_TRUE(o);
    auto& tray = *o->getComponent<game::Room_J4_CoinMinigame>();
    engine::GameObject* coin = tray.allPieces.at(0)->gameObject();
    const Vec2 home = xy(coin);
    // The coin is let go about 0.22 from its own place, near enough to land there. The release
    // sound is counted as well, to tell a landing from a press that did nothing.
    drag(home, home + Vec2{0.2f, 0.1f});
    wait(0.3);
    EXPECT_EQ(xy(coin), home);
    EXPECT_EQ(heardCount("piecePressCoin"), 1);
    EXPECT_EQ(heardCount(kCoinRelease), 1);
    EXPECT_FALSE(tray.isAnimationActive);
}

// A press on a node joined to the selected piece's moves it unless the node
// is taken; another piece selected drops the first one's pulse at once.
TEST_F(RoomH4J5RulesTest, ALaserPieceMovesOnlyAlongALineOntoAFreeNode) {
    engine::GameObject* o = openIn("J4", "LaserPieces");
    ASSERT_TRUE(o);
    auto& c = *o->getComponent<game::Room_J4_LaserController>();
    auto tapNode = [&](int node) {
        const Vec3 at = c.allPositions.at(static_cast<size_t>(node)).laserPos;
        tap(Vec2{at.x, at.y});
        wait(0.25);
    };
    game::Room_J4_LaserPiece* first = RoomPuzzlesH4J5Test::pieceOn(c, 3);
    game::Room_J4_LaserPiece* other = RoomPuzzlesH4J5Test::pieceOn(c, 0);
    ASSERT_TRUE(first && other);
    tapNode(6); // nothing selected
    EXPECT_EQ(heardCount(kPieceMove), 0);
    tap(first->gameObject());
    wait(0.2);
    EXPECT_GT(first->transform().localScale().x, 1.0f) << "the selected piece does not pulse";
    // Node 0 is joined to node 3, so the line is there, and the piece standing on it is the one
    // reason left for the refusal.
    tapNode(0); // joined, but taken
    EXPECT_EQ(first->currentPosID, 3);
    tap(other->gameObject());
    // Read without a wait after the tap: the first piece must drop back to its full size at once
    // and not at the end of its pulse.
    EXPECT_EQ(first->transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(c.selected(), other);
    tapNode(1); // joined and free
    EXPECT_EQ(other->currentPosID, 1);
    EXPECT_TRUE(RoomPuzzlesH4J5Test::near(xy(other->gameObject()), c.allPositions[1].laserPos));
    EXPECT_EQ(heardCount(kPieceMove), 1);
    EXPECT_EQ(c.selected(), other) << "the selection did not survive the move";
    // shut mid-move: the piece ends on its node and the back button is free
    tap(Vec2{c.allPositions[6].laserPos.x, c.allPositions[6].laserPos.y});
    // The tap is made without the wait that tapNode has, so the piece is still on its way from
    // node 1 to node 6 when the close-up is shut.
    EXPECT_TRUE(c.moving());
    o->setActive(false);
    EXPECT_EQ(other->currentPosID, 6);
    EXPECT_TRUE(RoomPuzzlesH4J5Test::near(xy(other->gameObject()), c.allPositions[6].laserPos));
    EXPECT_EQ(other->transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_FALSE(c.isAnimationActive);
}

TEST_F(RoomH4J5RulesTest, LaserBoardsThatCannotBeSolvedAreReported) {
    engine::LogCapture log;
    auto* root = world().createObject("Room Test");
    auto piece = [&](const char* name, bool blue, int node) {
        auto* p = world().createObject(name, root)->addComponent<game::Room_J4_LaserPiece>();
        p->blue = blue;
        p->currentPosID = node;
        return p;
    };
    std::vector<game::LaserPosition> nodes;
    // Eight nodes in a row at x 0 to 7, with no lines between them. A line is given by the
    // position of its other end, so the {2, 0, 0} below leads to node 2.
    for (int n = 0; n < 8; ++n) nodes.push_back({{static_cast<float>(n), 0, 0}, {}});
    nodes[0].connectedPositions = {{2, 0, 0}}; // one way: 0 to 2, never back
    auto* oneWay = world().createObject("OneWay", root)->addComponent<game::Room_J4_LaserController>();
    oneWay->allPositions = nodes;
    oneWay->allPieces = {piece("Red", false, 0)};
    oneWay->awake();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Room Test/OneWay"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no moves bring the pieces onto their nodes"));

    auto* stacked = world().createObject("Stacked", root)->addComponent<game::Room_J4_LaserController>();
    stacked->allPositions = nodes;
    // Two pieces on one node could not both be entered in a board that has one number for each
    // node, so this has to be reported before any search.
    stacked->allPieces = {piece("A", true, 0), piece("B", true, 0)};
    stacked->awake();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "two pieces stand on node 0"));
    auto* off = world().createObject("Off", root)->addComponent<game::Room_J4_LaserController>();
    off->allPositions = nodes;
    // The nodes are numbered 0 to 7, so 9 would index past the end of the list.
    off->allPieces = {piece("C", true, 9)};
    off->awake();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "stands on node 9 of 8"));
}

// The beams as drawn: a mirror met from a blocking side stops its beam but
// is lit, a target of another colour stops a beam short of it, and the
// right turns light every target.
TEST_F(RoomH4J5RulesTest, ThePianoBeamsFollowTheMirrors) {
    engine::GameObject* o = openIn("J4", "PianoLasers");
    ASSERT_TRUE(o);
    auto& piano = *o->getComponent<game::Room_J4_PianoController>();
    auto points = [](const engine::Handle<engine::LineRenderer>& line) {
        std::vector<Vec2> out;
        // Rounded to hundredths, so that points worked out in floating point can be compared
        // exactly with the ones written in the tests.
        for (const Vec3& p : line->points) out.push_back({std::round(p.x * 100) / 100, std::round(p.y * 100) / 100});
        return out;
    };
    game::Room_J4_PianoRotatePiece& m1 = *piano.allMirrors.at(0); // (1.5, 0), starts blocking red
    ASSERT_EQ(m1.rotateID, 1);
    EXPECT_EQ(points(piano.redLineRenderer), (std::vector<Vec2>{{0, 0}, {1.5f, 0}})) << "drawn as it opens";
    EXPECT_FALSE(m1.mirrorHit) << "a mirror's mark outlived the later beams";
    // three taps: down onto the yellow target, which stops red short of it
    for (int k = 0; k < 2; ++k) {
        // Two taps take the mirror from quarter 1 to quarter 3, and the third tap, further down,
        // to quarter 0. The line has the same points in quarters 1 and 3, though for different
        // reasons: first the mirror blocks, then the target of another colour does.
        tap(m1.gameObject());
        wait(0.3);
    }
    ASSERT_EQ(m1.rotateID, 3);
    EXPECT_EQ(points(piano.redLineRenderer), (std::vector<Vec2>{{0, 0}, {1.5f, 0}}));
    EXPECT_FALSE(piano.finalMirrors.at(1)->mirrorHit);
    tap(m1.gameObject());
    wait(0.3);
    EXPECT_EQ(points(piano.redLineRenderer), (std::vector<Vec2>{{0, 0}, {1.5f, 0}, {1.5f, 1.5f}}));
    // The beam now ends on the red target at (1.5, 1.5). A lit target has its mask off and an
    // unlit one has it on, so the two mask checks read the opposite way from mirrorHit.
    EXPECT_TRUE(piano.finalMirrors.at(0)->mirrorHit);
    EXPECT_FALSE(piano.finalMirrors.at(0)->lightMask->activeSelf());
    EXPECT_TRUE(piano.finalMirrors.at(1)->lightMask->activeSelf());
    // a lit target stands on layer 0 with its children, an unlit one on 10
    EXPECT_EQ(piano.finalMirrors.at(0)->gameObject()->layer(), 0);
    EXPECT_EQ(piano.finalMirrors.at(0)->gameObject()->child(0)->layer(), 0);
    EXPECT_EQ(piano.finalMirrors.at(1)->gameObject()->layer(), 10);
    // The number of points of a line is limited, so a beam that runs in a circle between mirrors
    // comes to an end.
    EXPECT_LE(piano.greenLineRenderer->points.size(), game::Room_J4_PianoController::kMaxPoints);
}

// A shut mid-turn ends the turn on its quarter; a board no turns can solve is reported.
TEST_F(RoomH4J5RulesTest, APianoTurnCutShortEndsOnItsQuarter) {
    engine::GameObject* o = openIn("J4", "PianoLasers");
    ASSERT_TRUE(o);
    auto& piano = *o->getComponent<game::Room_J4_PianoController>();
    game::Room_J4_PianoRotatePiece& m = *piano.allMirrors.at(1);
    tap(m.gameObject());
    step(3);
    o->setActive(false);
    // The quarter counts from the tap on, while the angle follows over several frames. Shutting
    // the board has to bring the angle to the one of the quarter. Both are wrapped, so that -90
    // and 270 are the same.
    EXPECT_NEAR(wrap(m.transform().localEulerAngles().z), wrap(m.Angle()), 0.01f);
    EXPECT_FALSE(piano.isAnimationActive);

    // The capture starts here, so errors logged before the board was changed are not in it.
    engine::LogCapture log;
    game::Room_J4_PianoRotatePiece* target = piano.finalMirrors.at(0).get();
    target->colorID = 2; // the red target now wants yellow, which never comes its way
    o->setActive(true);
    // A second controller over the same mirrors, targets and lines, because the first one already
    // looked at its board when it still had a solution. It has the same parent as the first. The
    // new one gets a few frames to make its own check.
    auto* copy = world().createObject("Copy", o->parent())->addComponent<game::Room_J4_PianoController>();
    copy->redLineRenderer = piano.redLineRenderer;
    copy->yellowLineRenderer = piano.yellowLineRenderer;
    copy->greenLineRenderer = piano.greenLineRenderer;
    copy->allMirrors = piano.allMirrors;
    copy->finalMirrors = piano.finalMirrors;
    copy->puzzleLayerMask = piano.puzzleLayerMask;
    EXPECT_TRUE(copy->FindSolution().empty());
    step(3);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no turns of the mirrors light every required piece"));
}
