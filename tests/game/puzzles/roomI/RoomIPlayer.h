/*
 * Plays five puzzles by dragging, tapping and turning as a user would, then checks the state of
 * their components. The methods named in the design table share one signature: they get the opened
 * puzzle's object and return an empty string, or a sentence about what failed. Helpers below them
 * carry out one complete action and, where the puzzle animates, wait until it takes input again.
 * Those waits matter, since input given during a move or a pour is ignored.
 */
#pragma once
// The player of the placed Room_I3_BoceMinigame, Room_I3_BoxMinigame, Room_I5_RingTowerMinigame,
// Room_I5_RemoteMinigame and Room_I2_TherapyDeviceMinigame: the solve and the wrong move of each,
// worked out from its authored data, with the reaction its solving input fires and the pictures a
// skip swaps.

#include "game/puzzles/rooms/PlacedPuzzleTable.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/roomI/Room_I2_TherapyDeviceMinigame.h"
#include "game/puzzles/roomI/Room_I3_BoceMinigame.h"
#include "game/puzzles/roomI/Room_I3_BoxMinigame.h"
#include "game/puzzles/roomI/Room_I5_RemoteMinigame.h"
#include "game/puzzles/roomI/Room_I5_RingTowerMinigame.h"
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace room_puzzle_test {

class RoomIPlayer : public PlacedPuzzleTable<RoomIPlayer> {
public:
    static const Design kDesigns[];

    // Starts with a small p, so it is a different string from the one RoomHPlayer uses.
    static constexpr char kPieceReleaseLow[] = "pieceRelease";
    // The reaction of pouring 4 litres onto 3 in the big bottle, the last step of solveBottles.
    static constexpr char kLastPour[] = "cetirisedamtri";
    using Tip = game::Room_I3_Boca::Tip;

    game::Room_I5_TowerPeg& pegWithTop(game::Room_I5_RingTowerMinigame& tower, int top) {
        for (const auto& h : tower.allPieces)
            if (h->maxElementId() == top) return *h;
        // Throws instead of returning null, so callers can use the reference without a test.
        throw std::runtime_error("no peg has top ring " + std::to_string(top));
    }
    void dropPeg(game::Room_I5_TowerPeg& from, game::Room_I5_TowerPeg& onto) {
        // Grip and drop point are both one unit above the origins, so the dragged peg lands
        // exactly on the other.
        const Vec2 grip = xy(from.gameObject()) + Vec2{0, 1};
        drag(grip, grip + (xy(onto.gameObject()) - xy(from.gameObject())));
        // Leaves time for the receiving peg to restack, which happens 0.1 s after the drop.
        wait(0.4);
    }
    // Moves the rings onto the peg of the lowest ring, smallest top first.
    std::string solveTower(engine::GameObject* o) {
        auto& tower = *o->getComponent<game::Room_I5_RingTowerMinigame>();
        game::Room_I5_TowerPeg* base = nullptr;
        // Ring 1 belongs at the bottom, so the peg that holds it never has to be moved.
        for (const auto& h : tower.allPieces)
            for (auto* r : h->Rings())
                if (r->number == 1) base = h.get();
        if (!base) return "no peg holds ring 1";
        // The guard ends the loop if a drop is refused and the same peg would be chosen again and
        // again.
        for (int guard = 0; guard < 8 && !tower.finished(); ++guard) {
            game::Room_I5_TowerPeg* next = nullptr;
            for (const auto& h : tower.allPieces)
                if (h.get() != base && !h->Rings().empty() && (!next || h->maxElementId() < next->maxElementId()))
                    next = h.get();
            // Nothing is left outside the base peg. With tops 5, 6 and 7 this takes two drops: 6
            // first, then 7.
            if (!next) break;
            dropPeg(*next, *base);
        }
        return failed(base->currentRings.size() == 7, "the base peg does not hold all seven rings");
    }
    std::string dropALargerTopOntoASmallerOne(engine::GameObject* o) {
        auto& tower = *o->getComponent<game::Room_I5_RingTowerMinigame>();
        // The peg with ring 7 holds that ring alone, so any smaller ring dropped on it has to be
        // refused.
        game::Room_I5_TowerPeg& big = pegWithTop(tower, 7);
        game::Room_I5_TowerPeg* small = nullptr;
        for (const auto& h : tower.allPieces)
            if (h->maxElementId() < 7 && h->Rings().size() > 1) small = h.get();
        const Vec2 home = xy(small->gameObject());
        dropPeg(*small, big);
        // The counts must be as before, 1 and 5, whichever way a ring might have moved.
        if (big.Rings().size() != 1 || small->Rings().size() != 5) return "a ring moved onto a larger number";
        return failed(xy(small->gameObject()) == home, "the dragged peg did not go back");
    }

    std::string setTemperature(game::Room_I5_RemoteMinigame& remote, int to) {
        // The number is read again before each tap, so the direction follows from where it stands.
        // The bound stops the loop if the target lies outside the remote's limits.
        for (int k = 0; k < 40 && remote.currentNum != to; ++k)
            tap(remote.currentNum < to ? remote.increaseNum.get() : remote.decreaseNum.get());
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
        // A confirmed wrong number does not stay on the display: the remote goes back to 17.
        return failed(remote.currentNum == 17, "a wrong temperature did not fall back to 17");
    }

    // Turns the knob until the needle's wheel angle is `mapped`.
    void driveTo(game::Room_I2_TherapyKnob& knob, float mapped) {
        // The inverse of the knob's mapping: a wheel angle of 180 asks for a needle halfway
        // between its stops.
        const float needle = knob.minKazaljkaAngle + mapped / 360.0f * (knob.maxKazaljkaAngle - knob.minKazaljkaAngle);
        engine::GameObject* pivot = knob.PrekidacDolePivot.get();
        // The needle moves a tenth of the knob's turn, so the finger has to turn ten times the
        // missing angle: 3 degrees of needle need 30 of knob. It starts at the knob's present
        // angle.
        turn(xy(pivot), 0.7f, wrap(pivot->transform().eulerAngles().z), 10.0f * (needle - knob.limitedAngle2));
    }
    std::string solveTherapy(engine::GameObject* o) {
        game::Room_I2_TherapyKnob& knob = *o->getComponent<game::Room_I2_TherapyDeviceMinigame>()->donjiPrekidac;
        // The switch decides which wheel the knob drives, and it is tapped only if it does not
        // already pick the left one.
        if (!knob.prekidacGore->levo) tap(knob.prekidacGore->gameObject());
        driveTo(knob, 254);
        if (!knob.simbolLevoNaPoziciji) return "the left wheel is not on position";
        // The left wheel has to be in place before this tap, because from here on the knob moves
        // the right one.
        tap(knob.prekidacGore->gameObject());
        driveTo(knob, 327.5f);
        return failed(knob.simbolDesnoNaPoziciji, "the right wheel is not on position");
    }
    std::string driveTheLeftWheelToTheRightWindow(engine::GameObject* o) {
        game::Room_I2_TherapyKnob& knob = *o->getComponent<game::Room_I2_TherapyDeviceMinigame>()->donjiPrekidac;
        // The angle that is right for the other wheel. The switch is not touched, so the knob
        // still drives the left one.
        driveTo(knob, 327.5f);
        if (knob.simbolLevoNaPoziciji || knob.simbolDesnoNaPoziciji) return "a wheel counts outside its window";
        // Measured as the short way to 0, so an angle of 359.995 counts as unturned too.
        return failed(std::abs(shorter(wrap(knob.SimboliDesno->transform().eulerAngles().z), 0)) < 0.01f,
                      "the right wheel turned while the switch picks the left");
    }

    static game::Room_I3_Boca& bocaOf(engine::GameObject* o, Tip tip) {
        // The first object of the kind is taken; the tap and the reset button are in this list as
        // well.
        for (const auto& h : o->getComponent<game::Room_I3_BoceMinigame>()->sveBoce)
            if (h->tip == tip) return *h;
        throw std::runtime_error("no object of kind " + std::to_string(static_cast<int>(tip)));
    }
    // Drops `held` on `target` and waits out the pour and the solve test.
    void dropOn(game::Room_I3_Boca& held, game::Room_I3_Boca& target) {
        drag(xy(held.gameObject()), xy(target.gameObject()));
        // The pour ends at 1.8 s and the big bottle is judged at 2 s, so 2.1 s covers both.
        wait(2.1);
    }
    std::string solveBottles(engine::GameObject* o) {
        // The local name tap hides the tap() helper here. Only the 4-litre bottle is ever dragged:
        // the big one ends up with 3 from the topping up plus a full 4.
        game::Room_I3_Boca &four = bocaOf(o, Tip::cetiri), &five = bocaOf(o, Tip::pet),
                           &seven = bocaOf(o, Tip::sedam), &tap = bocaOf(o, Tip::Slavina);
        // fill 4, into 5, fill 4, top 5 up (3 left), 3 into 7, fill 4, into 7
        for (game::Room_I3_Boca* target : {&tap, &five, &tap, &five, &seven, &tap, &seven}) dropOn(four, *target);
        return failed(seven.trenutnoLitara == 7, "the 7-litre bottle holds " + std::to_string(seven.trenutnoLitara));
    }
    std::string pourTheEmptyBottleIntoTheBigOne(engine::GameObject* o) {
        game::Room_I3_Boca &four = bocaOf(o, Tip::cetiri), &seven = bocaOf(o, Tip::sedam);
        const Vec2 home = xy(four.gameObject());
        // Comes before the drag, so that heard is judged by what the drop itself fires.
        take();
        drag(home, xy(seven.gameObject()));
        wait(2.1);
        if (four.trenutnoLitara != 0 || seven.trenutnoLitara != 0) return "litres changed";
        // Picking up and letting go have their own reactions; anything else would mean that a pour
        // took place.
        for (const std::string& h : heard)
            if (h != "piecePress/Normal" && h != "pieceRelease/Normal") return "the drop fired " + h;
        return failed(xy(four.gameObject()) == home, "the bottle did not go back");
    }

    std::string solveBox(engine::GameObject* o) {
        auto& box = *o->getComponent<game::Room_I3_BoxMinigame>();
        // the piece wanted last goes to the front first, so the wanted first ends in front
        for (int place = static_cast<int>(box.allObjects.size()) - 1; place >= 0; --place)
            for (const auto& h : box.allObjects)
                if (h->finalID == place) {
                    tap(h->gameObject());
                    // Outlasts the move and the short pause after it; a tap that came sooner would
                    // be lost.
                    wait(1.3);
                }
        return failed(box.solved(), "the row is not in its wanted order");
    }
    std::string tapDuringAMove(engine::GameObject* o) {
        auto& box = *o->getComponent<game::Room_I3_BoxMinigame>();
        // Two neighbours, so that the first one's move does not shift the second.
        game::Room_I3_BoxPiece& first = *box.allObjects.at(2);
        game::Room_I3_BoxPiece& second = *box.allObjects.at(3);
        tap(first.gameObject());
        // No wait before this tap, so it falls into the move that the first one started.
        tap(second.gameObject());
        wait(1.3);
        if (box.row().front().get() != &first) return "the first tap did not bring its piece to the front";
        // Bringing the piece from place 2 to the front pushes back only places 0 and 1, so the
        // other must still be at 3.
        return failed(second.currentID == 3 && box.canClick(), "the tap during the move moved its piece");
    }
};

} // namespace room_puzzle_test
