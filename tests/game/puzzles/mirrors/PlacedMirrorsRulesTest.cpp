// Pigpen and magnet-safe data that cannot be solved is reported.
#include "game/puzzles/mirrors/PigPenPlayer.h"

#include "game/puzzles/magnetsafe/Room_R5_SafeController.h"
#include "game/puzzles/mirrors/Room_R2_PigPenController.h"
#include <functional>

using namespace room_puzzle_test;

namespace {

using Room_R5_SafeController = game::Room_R5_SafeController;

using Room_R5_SafeController = game::Room_R5_SafeController;
// Sets `field` to `value` (and a second pair alike); gives what puts them back.
template <class T> std::function<void()> swapped(T& field, T value) {
    // The old value is copied into the undo, but the field is held by reference, so the undo may
    // only run while the object that owns the field still exists.
    const T old = field;
    field = value;
    return [&field, old] { field = old; };
}
template <class T> std::function<void()> swapped(T& a, T va, T& b, T vb) {
    // Both fields change before the function returns, and the one undo puts both back.
    auto undoA = swapped(a, va), undoB = swapped(b, vb);
    return [undoA, undoB] { undoA(); undoB(); };
}

class PlacedMirrorsRulesTest : public PigPenPlayer {};

// --- data that cannot be solved is reported --------------------------------------------------------

TEST_F(PlacedMirrorsRulesTest, DataThatCannotBeSolvedIsReported) {
    engine::GameObject* o = open({"R5", "MagnetSafe", "Room_R5_SafeController", "WallSafe"});
    ASSERT_TRUE(o);
    auto& safe = *o->getComponent<Room_R5_SafeController>();
    // The shipped data has to pass first; otherwise a complaint about a spoiled copy would prove
    // nothing about the spoiled field.
    EXPECT_EQ(safe.Unsolvable(), "");
    // each case spoils one field of the shipped data, which is put back after it
    struct Spoil {
        const char* what;
        // The change takes effect during the call itself, and the returned function must be run
        // before the next case.
        std::function<std::function<void()>(Room_R5_SafeController&)> apply; // gives the undo
    };
    // Cases that shorten or clear a list, or drop the magnet, keep a copy of the old value inside
    // their undo, since swapped only fits fields that take a plain new value.
    const Spoil safeCases[] = {
        {"no drag area", [](Room_R5_SafeController& s) { return swapped(s.xValue, 0.0f, s.yValue, 0.0f); }},
        {"a lamp short", [](Room_R5_SafeController& s) { auto lamps = s.findPiecesLights; s.findPiecesLights.pop_back();
                                       return std::function<void()>([&s, lamps] { s.findPiecesLights = lamps; }); }},
        {"rays that see no find piece", [](Room_R5_SafeController& s) { return swapped(s.rotateRayMask, 1u); }},
        {"rays too short", [](Room_R5_SafeController& s) { return swapped(s.rotateRayLength, 1.0f); }},
        {"no magnet", [](Room_R5_SafeController& s) { auto m = s.magnet; s.magnet = nullptr;
                                    return std::function<void()>([&s, m] { s.magnet = m; }); }},
        {"no needles", [](Room_R5_SafeController& s) { auto n = s.rotatePieces; s.rotatePieces.clear();
                                     return std::function<void()>([&s, n] { s.rotatePieces = n; }); }},
        {"an area too narrow for a find piece", [](Room_R5_SafeController& s) { return swapped(s.xValue, 0.5f); }},
    };
    for (const Spoil& c : safeCases) {
        const std::function<void()> undo = c.apply(safe);
        EXPECT_NE(safe.Unsolvable(), "") << c.what;
        undo();
        // Shows that the undo worked, so that the next case starts from sound data and its
        // complaint comes from its own change.
        EXPECT_EQ(safe.Unsolvable(), "") << "after " << c.what;
    }

    restart();
    o = open({"R2", "PigPenDial", "Room_R2_PigPenController", "SymbolBox"});
    ASSERT_TRUE(o);
    auto& pen = *o->getComponent<Room_R2_PigPenController>();
    EXPECT_EQ(pen.Unsolvable(), "");
    // These cases give no undo; the loop restores the slots and the word itself. The dial has
    // eight steps of 45 degrees, letters 0 to 7, so 8 is the first one off it. The no-dial case
    // sets limitAngles, which makes dialOf find no dial; the loop doesn't put that back, so this
    // case has to stay last.
    const std::pair<const char*, std::function<void(Room_R2_PigPenController&)>> penCases[] = {
        {"a slot short", [](Room_R2_PigPenController& p) { p.PigPenSlots.pop_back(); }},
        {"a letter off the dial", [](Room_R2_PigPenController& p) { p.correctLetter[2] = 8; }},
        {"no dial", [](Room_R2_PigPenController& p) { dialOf(p)->getComponent<Room_R2_PigPenRotatePiece>()->limitAngles = true; }},
    };
    for (const auto& [what, spoil] : penCases) {
        // Copied before the spoiling, as both fields are written back whichever of them the case
        // touched.
        const auto slots = pen.PigPenSlots;
        const auto word = pen.correctLetter;
        spoil(pen);
        EXPECT_NE(pen.Unsolvable(), "") << what;
        pen.PigPenSlots = slots;
        pen.correctLetter = word;
    }
}

} // namespace
