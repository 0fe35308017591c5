/*
 * Turns two mirrors by clicks and shows the beam that results. Both click handlers go through
 * Advance, which steps the index, swaps the picture, tells the level rules whether the position is
 * right and, once the mirror is placed, calls CheckLight. CheckLight asks BeamIndex for a beam
 * number drawn from the two indices, the only state that decides it.
 */
#include "game/puzzles/mirrors/Room_R2_MirrorMG.h"

#include "game/level/rules/SingleLevelController.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <string>

namespace game {

namespace {

constexpr char kTag[] = "Room_R2_MirrorMG";

// An index past the end of the list matches nothing, so all the objects in it are hidden. Empty
// handles are skipped.
void showOnly(const std::vector<engine::Handle<engine::GameObject>>& objects, int index) {
    for (size_t k = 0; k < objects.size(); ++k)
        if (engine::GameObject* o = objects[k].get()) o->setActive(static_cast<int>(k) == index);
}

} // namespace

void Room_R2_MirrorMG::awake() {
    auto check = [this](const std::vector<engine::Handle<engine::GameObject>>& list, size_t wanted, const char* what) {
        if (list.size() < wanted)
            puzzle::report(kTag, gameObject(), std::string(what) + ": " + std::to_string(list.size()) + " pictures for " +
                                                   std::to_string(wanted) + " positions");
    };
    check(mirrorOnePieces, kMirrorOnePositions, "mirror 1");
    check(mirrorTwoPieces, kMirrorTwoPositions, "mirror 2");
    check(lightBeams, kBeams, "beams");
    // The second modulo handles negative indices, because % keeps the sign in C++: with 3
    // positions, -1 becomes -1 + 3 = 2, and 7 becomes 1.
    auto wrapped = [](int& index, int positions) { index = ((index % positions) + positions) % positions; };
    wrapped(mirrorOneIndex, kMirrorOnePositions);
    wrapped(mirrorTwoIndex, kMirrorTwoPositions);
}

void Room_R2_MirrorMG::Advance(int& index, int positions, int right, const char* collection,
                               const std::vector<engine::Handle<engine::GameObject>>& pieces) {
    index = (index + 1) % positions;
    showOnly(pieces, index);
    if (SingleLevelController* rules = SingleLevelController::instance.get()) {
        if (index == right)
            rules->FinishTaskWithName(collection);
        else
            rules->UnFinishTaskWithName(collection);
    }
    if (mirrorPlaced) CheckLight();
}

void Room_R2_MirrorMG::MirrorOneClicked() {
    Advance(mirrorOneIndex, kMirrorOnePositions, kMirrorOneRight, "ogledalo1Click", mirrorOnePieces);
}

void Room_R2_MirrorMG::MirrorTwoClicked() {
    Advance(mirrorTwoIndex, kMirrorTwoPositions, kMirrorTwoRight, "ogledalo2Click", mirrorTwoPieces);
}

void Room_R2_MirrorMG::MirrorPlaced() {
    mirrorPlaced = true;
    CheckLight();
}

int Room_R2_MirrorMG::BeamIndex() const {
    // Mirror 2 counts only when mirror 1 is right: with mirror 1 at 1 the beam is 1, wherever
    // mirror 2 stands.
    if (mirrorOneIndex != kMirrorOneRight) return mirrorOneIndex;
    return mirrorTwoIndex == kMirrorTwoRight ? 3 : 2;
}

void Room_R2_MirrorMG::CheckLight() {
    const int beam = BeamIndex();
    showOnly(lightBeams, beam);
    if (beam == 3) puzzle::fire("LasersDone");
}

} // namespace game
