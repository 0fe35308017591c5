// Room G4's matches: nothing moves until the matches are put in; a dropped
// match glides onto the nearest slot with the slot's angle, or back to
// where it was picked up (keeping its angle) when another match covers that
// slot; either pattern solves at the end of its landing; a close-up shut
// mid-landing leaves the match on its target and no block held; a skip shows
// the first pattern drawn in place; data that cannot be played is reported.
#include "game/puzzles/locks/LockRig.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/reactions/ReactionObject.h"
#include "game/puzzles/roomG/Room_G4_MatchesMinigame.h"

#include <cmath>
#include <functional>

using namespace lock_test;
using game::Room_G4_Match;
using game::Room_G4_MatchesMinigame;

namespace {

struct Slot {
    float x, y, angle;
};

class MatchesTest : public LockRig {
public:
    // Slots 0-3 a square (the first pattern), 0, 4, 5, 1 four bars (the second).
    // `putIn`: a reaction of the level sends UbacioSibice; `in`: the matches are in already.
    void build(int matches = 4, bool putIn = true, bool in = true) {
        puzzle = root->addComponent<Room_G4_MatchesMinigame>();
        puzzle->easeType = 21;
        puzzle->puzzleLayerMask = 1u << 10;
        const Slot slots[] = {{-1, 1, 0}, {-1, -1, 0}, {-2, 0, 90}, {0, 0, 90}, {-1, 0.35f, 0}, {-1, -0.35f, 0}};
        for (const Slot& s : slots) {
            engine::GameObject* o = child("Slot", root, {s.x, s.y, 0});
            o->transform().setLocalEulerAngles({0, 0, s.angle});
            puzzle->allSibicePositions.emplace_back(o);
        }
        for (int k : {0, 1, 2, 3}) {
            engine::GameObject* slot = puzzle->allSibicePositions[static_cast<size_t>(k)].get();
            slot->addComponent<engine::SpriteRenderer>()->setEnabled(false);
            puzzle->firstSolution.emplace_back(slot);
        }
        for (int k : {0, 4, 5, 1}) puzzle->secondSolution.push_back(puzzle->allSibicePositions[static_cast<size_t>(k)]);
        for (int k = 0; k < matches; ++k) {
            engine::GameObject* o = child("Match" + std::to_string(k), root, {3, 1.5f - static_cast<float>(k), 0});
            o->transform().setLocalEulerAngles({0, 0, 20.0f * static_cast<float>(k)});
            o->setLayer(10);
            o->addComponent<engine::BoxCollider2D>()->setSize({1.6f, 0.18f});
            puzzle->allSibice.emplace_back(o->addComponent<Room_G4_Match>());
        }
        if (putIn) {
            auto* scene = child("Scene", nullptr)->addComponent<game::ReactionObject>();
            game::ReactionEvent call;
            call.reactionType = game::ReactionType::SendMessage;
            call.scriptName = root->name();
            call.functionName = "UbacioSibice";
            scene->reactionEvents.push_back(call);
        }
        puzzle->ubacioSibice = in;
    }
    Room_G4_Match* match(size_t k) const { return puzzle->allSibice.at(k).get(); }
    engine::GameObject* slot(size_t k) const { return puzzle->allSibicePositions.at(k).get(); }
    static engine::Vec2 xy(const engine::GameObject* o) {
        const engine::Vec3 p = o->transform().position();
        return {p.x, p.y};
    }
    static float angle(const engine::GameObject* o) {
        const float a = std::fmod(o->transform().localEulerAngles().z, 360.0f);
        return a < 0 ? a + 360 : a;
    }
    // Drags match k so that its centre is let go at `to`, then lets it land.
    void drop(size_t k, engine::Vec2 to) {
        const engine::Vec2 from = xy(match(k)->gameObject());
        press(match(k)->gameObject(), from);
        hold(to);
        release(false, to);
        seconds(0.2);
    }
    void onSlot(size_t k, size_t s) { drop(k, xy(slot(s))); }

    // A spot beside the slots.
    engine::GameObject* stray() { return child("Stray", root, {4, 4, 0}); }

    Room_G4_MatchesMinigame* puzzle = nullptr;
};

TEST_F(MatchesTest, NothingMovesUntilTheMatchesAreInThenADropAnywhereGlidesToTheNearestSlot) {
    build(4, true, false);
    open(puzzle);
    const engine::Vec3 start = match(0)->transform().position();
    drop(0, xy(slot(3)));
    EXPECT_EQ(match(0)->transform().position(), start) << "locked before UbacioSibice";
    EXPECT_EQ(count("piecePress"), 0);
    EXPECT_FALSE(puzzle->isAnimationActive);

    puzzle->UbacioSibice();
    drop(0, {-1.0f, 4.5f}); // far from every slot: slot 0 (top) is nearest
    EXPECT_NEAR(xy(match(0)->gameObject()).x, -1.0f, 1e-4f);
    EXPECT_NEAR(xy(match(0)->gameObject()).y, 1.0f, 1e-4f);
    EXPECT_NEAR(angle(match(0)->gameObject()), 0.0f, 0.01f);
    drop(1, {-2.1f, 0.2f}); // beside the left slot: it turns upright
    EXPECT_NEAR(angle(match(1)->gameObject()), 90.0f, 0.01f);
    drop(1, {-2.0f, 0.3f}); // dropped next to its own slot: back into it
    EXPECT_NEAR(xy(match(1)->gameObject()).x, -2.0f, 1e-4f);
    EXPECT_NEAR(xy(match(1)->gameObject()).y, 0.0f, 1e-4f);
    EXPECT_EQ(count("piecePress"), 3);
    EXPECT_EQ(count("pieceRelease"), 3);
    EXPECT_FALSE(puzzle->isAnimationActive);
}

TEST_F(MatchesTest, AnOccupiedSlotSendsTheMatchBackKeepingItsAngleAndALandingTakesNoPress) {
    build();
    open(puzzle);
    onSlot(0, 2);
    const engine::Vec3 start = match(1)->transform().position();
    const float startAngle = angle(match(1)->gameObject());
    drop(1, {-1.9f, -0.2f});
    EXPECT_NEAR(match(1)->transform().position().x, start.x, 1e-4f);
    EXPECT_NEAR(match(1)->transform().position().y, start.y, 1e-4f);
    EXPECT_NEAR(angle(match(1)->gameObject()), startAngle, 0.01f);
    EXPECT_EQ(count("pieceRelease"), 2) << "still fired on the way back";

    // a press during a landing starts no drag; its release only lifts the press block
    press(match(2)->gameObject(), xy(match(2)->gameObject()));
    hold(xy(slot(3)));
    release(false, xy(slot(3)));
    ASSERT_TRUE(puzzle->landing());
    press(match(3)->gameObject(), xy(match(3)->gameObject()));
    hold({0, 0});
    release(false, {0, 0});
    seconds(0.2);
    EXPECT_NEAR(match(3)->transform().position().x, 3.0f, 1e-4f) << "moved during a landing";
    EXPECT_EQ(count("piecePress"), 3);
    EXPECT_FALSE(puzzle->isAnimationActive);
}

TEST_F(MatchesTest, EitherPatternSolvesAtTheEndOfItsLandingWithMatchesToSpare) {
    const struct {
        const char* name;
        std::vector<size_t> slots;
    } cases[] = {{"square", {0, 1, 2, 3}}, {"bars", {0, 4, 5, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        build(5);
        open(puzzle);
        onSlot(4, c.slots[0] == 0 && c.slots[1] == 1 ? 4 : 2); // a match on a slot outside the pattern
        for (size_t k = 0; k < c.slots.size(); ++k) {
            EXPECT_EQ(completed, 0);
            const engine::Vec2 at = xy(slot(c.slots[k]));
            press(match(k)->gameObject(), xy(match(k)->gameObject()));
            hold(at);
            release(false, at);
            if (k + 1 == c.slots.size()) {
                EXPECT_EQ(completed, 0) << "not at the release";
            }
            seconds(0.2);
        }
        EXPECT_EQ(completed, 1);
        for (size_t k = 0; k < puzzle->allSibice.size(); ++k)
            EXPECT_FALSE(match(k)->gameObject()->getComponent<engine::Collider2D>()->enabled());
    }
}

TEST_F(MatchesTest, ALandingCutShortEndsOnItsSlotAndLeavesNoBlockHeld) {
    build();
    open(puzzle);
    for (size_t k = 0; k < 3; ++k) onSlot(k, k);
    press(match(3)->gameObject(), xy(match(3)->gameObject()));
    hold(xy(slot(3)));
    release(false, xy(slot(3)));
    frames(2);
    root->setActive(false);
    EXPECT_FALSE(puzzle->isAnimationActive);
    EXPECT_TRUE(puzzle->blockingBugs.empty()) << "no block outlives the close-up";
    EXPECT_NEAR(angle(match(3)->gameObject()), 90.0f, 0.01f);
    root->setActive(true);
    hub->SetMinigame(marker);
    frames(2);
    EXPECT_EQ(completed, 1) << "the check the landing owed";
}

TEST_F(MatchesTest, ASkipDrawsTheFirstPatternAndAPressHeldThroughItLeavesNoBlock) {
    build();
    open(puzzle);
    press(match(0)->gameObject(), xy(match(0)->gameObject()));
    hub->Skip();
    EXPECT_EQ(completed, 1);
    for (size_t k = 0; k < puzzle->allSibice.size(); ++k) EXPECT_FALSE(match(k)->gameObject()->activeSelf());
    for (const auto& h : puzzle->firstSolution) EXPECT_TRUE(h->getComponent<engine::SpriteRenderer>()->enabled());
    release(false, {0, 0});
    EXPECT_TRUE(puzzle->blockingBugs.empty());
}

TEST_F(MatchesTest, DataThatCannotBePlayedIsReportedWithThePuzzle) {
    struct Case {
        const char* what;
        std::function<void(MatchesTest&)> spoil;
        bool putIn;
        const char* line;
    } cases[] = {
        {"no call puts the matches in", [](MatchesTest&) {}, false, "it waits for the matches, but no reaction of the level sends it UbacioSibice"},
        {"neither pattern can be filled",
         [](MatchesTest& t) {
             t.puzzle->allSibice.resize(3);
             t.puzzle->secondSolution.clear();
         },
         true, "the first solution has 4 slots but there are only 3 matches; the second solution names no slot"},
        {"a pattern names a spot that is no slot",
         [](MatchesTest& t) { t.puzzle->firstSolution[0] = t.stray(); }, true,
         "the first solution slot Stray is no slot a match can land on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        build(4, c.putIn, false);
        c.spoil(*this);
        engine::LogCapture log;
        open(puzzle);
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, c.line));
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Lock")) << "the report names the puzzle";
    }
}

} // namespace
