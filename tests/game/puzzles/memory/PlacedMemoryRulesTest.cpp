// The rules of the placed puzzles of the memory family, each opened in its room.
#include "game/puzzles/dial/HoldTargetDialPlayer.h"
#include "game/puzzles/drawers/DrawersPlayer.h"
#include "game/puzzles/memory/PairsAndSequenceMemoryPlayer.h"
#include "game/puzzles/pathgrid/PathGridPlayer.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/clue/MorseLamp.h"
#include "game/puzzles/memory/SequenceMemory.h"
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <utility>
#include <vector>

using namespace room_puzzle_test;

namespace {

class PlacedMemoryRulesTest : public DrawersPlayer, public HoldTargetDialPlayer, public PairsAndSequenceMemoryPlayer, public PathGridPlayer {};

TEST_F(PlacedMemoryRulesTest, TheLampCirclesTellEachRepeatedSequenceAndTakePressesAgainAfterAClosedPlayback) {
    engine::GameObject* o = openIn("O1", "LampStand", "LampCircles");
    ASSERT_TRUE(o);
    auto& circles = *o->getComponent<game::SequenceMemory>();
    ASSERT_GE(circles.sequences.size(), 2u);
    // Steps the game until the playback ends, at most 600 times, and gives false if it is still
    // running, so a stuck playback fails the test instead of hanging it.
    auto playbackEnds = [&] {
        for (int i = 0; i < 600 && circles.isAnimationActive; ++i) step();
        return !circles.isAnimationActive;
    };
    ASSERT_TRUE(playbackEnds());
    // PlaySequenceCor is heard once per entry, so the count equals the length of the first
    // sequence; a second run of the playback would raise it.
    EXPECT_EQ(heardCount("PlaySequenceCor"), static_cast<long>(circles.sequences[0].sequenceList.size()));
    // The entries are indexes into allButtons, and at() throws on one that is out of range.
    for (int b : circles.sequences[0].sequenceList) tap(circles.allButtons.at(static_cast<size_t>(b))->gameObject());
    EXPECT_EQ(heardCount("SequenceFinish"), 1);
    EXPECT_EQ(circles.sequenceID(), 1);
    // Shut while the next sequence plays, then opened again: the playback
    // comes again and presses are taken once it ends.
    wait(0.7);
    // The close has to fall inside a playback, or the reopening would have nothing cut short to
    // show again.
    ASSERT_TRUE(circles.inputClosed());
    zones->CloseAllZoomZones(nullptr, true, true);
    wait(1);
    openCloseUp("LampStand");
    ASSERT_TRUE(o->activeInHierarchy());
    ASSERT_TRUE(playbackEnds()) << "the playback cut by the close never ended";
    EXPECT_FALSE(circles.inputClosed());
    for (int b : circles.sequences[1].sequenceList) tap(circles.allButtons.at(static_cast<size_t>(b))->gameObject());
    // The count runs on from the first sequence, so 2 means one finish for each of the two.
    EXPECT_EQ(heardCount("SequenceFinish"), 2) << "the presses after the reopening were refused";
}

// A clue device sends its text as soon as its close-up shows and is no task.
TEST_F(PlacedMemoryRulesTest, APlacedClueDeviceSendsItsTextAndWaitsForNoTask) {
    std::vector<Placed> clues;
    for (const Placed& p : placedPuzzles([](const std::string& type) { return type == "MorseLamp"; }))
        clues.push_back(p);
    // With no clue found, the loop below would pass without having tested anything.
    ASSERT_FALSE(clues.empty());
    for (const Placed& p : clues) {
        SCOPED_TRACE("Room " + p.room + ", clue " + p.name);
        restart();
        engine::GameObject* o = open(p);
        if (!o) continue;
        EXPECT_FALSE(conditionFor(p.name));
        engine::GameObject* yellow = o->findChild(p.name + "Yellow/Lit");
        ASSERT_TRUE(yellow);
        bool lit = false;
        // Stops at the first step that finds the lamp lit, since a blinking lamp can be dark again
        // later; 180 steps without light leave lit false.
        for (int i = 0; i < 180 && !lit; ++i) {
            step();
            lit = yellow->activeSelf();
        }
        EXPECT_TRUE(lit) << "the lamp never lit";
        EXPECT_GT(heardCount("YellowOn"), 0);
    }
}

} // namespace
