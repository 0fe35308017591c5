// Ordered presses: each room's copy solves on its code, a wrong press resets
// (or the window slides on, per copy), taps on nothing and presses dragged
// off their key behave as the design says, a skip finishes without touching
// the keys, the guitar's plectrum, the diodes and the held back button, and
// data that no key can enter is reported.
#include "../locks/LockRig.h"

#include "engine/log/Log.h"
#include "game/puzzles/ordered/OrderedPresses.h"

using namespace lock_test;
using game::OrderedPressKey;
using game::OrderedPresses;

namespace {

constexpr int kNothing = -100; // a press on empty space

// Builds a small lock in code for each test. The usual order is build, then any extra settings on
// puzzle, then open, then presses.
class OrderedPressesTest : public LockRig {
protected:
    // Makes one key for each value from firstKey to lastKey, both included, whether or not the
    // code uses it. That lets a test build a code with a value no key has.
    void build(int firstKey, int lastKey, std::vector<int> code, bool resetOnWrong) {
        puzzle = root->addComponent<OrderedPresses>();
        puzzle->wanted = std::move(code);
        puzzle->resetOnWrong = resetOnWrong;
        // A test may build several times with different ranges. After the accordion's keys 1 to 9,
        // the bulbs' 1 to 7 would leave old keys 8 and 9 in the map, and down would count them.
        keys.clear();
        for (int v = firstKey; v <= lastKey; ++v) {
            engine::GameObject* o = child("Key" + std::to_string(v), root);
            o->addComponent<engine::BoxCollider2D>();
            OrderedPressKey* key = o->addComponent<OrderedPressKey>();
            key->BtnIndex = v;
            key->pressed = child("Down", o);
            key->released = child("Up", o);
            // Keys start up: the pressed picture is hidden and the released one is left showing.
            key->pressed->setActive(false);
            puzzle->buttons.emplace_back(key);
            keys[v] = o;
        }
        nothing = child("Wall", root);
        // It has a collider but no OrderedPressKey, so a tap can land on it without meaning a key.
        nothing->addComponent<engine::BoxCollider2D>();
    }
    void presses(const std::vector<int>& values) {
        // A value that was not built makes keys.at throw, so a mistyped press cannot pass
        // unnoticed.
        for (int v : values) tap(v == kNothing ? nothing : keys.at(v));
    }
    int down() const {
        int n = 0;
        for (const auto& [v, o] : keys) n += o->getComponent<OrderedPressKey>()->isDown() ? 1 : 0;
        return n;
    }

    // This pointer, the map and nothing are filled by build and do not own their objects.
    OrderedPresses* puzzle = nullptr;
    std::map<int, engine::GameObject*> keys;
    engine::GameObject* nothing = nullptr;
};

struct RoomCopy {
    const char* room;
    int firstKey, lastKey;
    // A value may come twice, as 4 does in the guitar's code and 2 in the hand's.
    std::vector<int> code;
    // When true, a wrong press clears the attempt; when false, the latest presses stay as a window
    // that slides along until it equals the code.
    bool resetOnWrong;
    const char* pressReaction;
    const char* releaseReaction;
    // When true, the key's value is appended to pressReaction, so key 5 of the guitar fires
    // wireRelease5.
    bool numberedPressReaction;
    // Decides whether the solving release is heard after the finish or before it.
    bool releaseAfterCheck;
};

// Each room's copy of the design as data.
const RoomCopy kCopies[] = {
    {"A4 accordion", 1, 9, {6, 3, 9, 8, 2, 5, 4, 7, 1}, true, "PiecePress", "PieceRelease", false, false},
    {"D3 bulbs", 1, 7, {1, 2, 3, 4, 5, 6, 7}, false, "", "pieceRelease", false, true},
    {"E1 guitar", 0, 5, {4, 1, 0, 4, 3, 5}, false, "wireRelease", "", true, false},
    {"K5 hand", 1, 4, {1, 2, 3, 4, 2}, false, "", "pieceRelease", false, true},
};

TEST_F(OrderedPressesTest, EachRoomCopySolvesOnItsCodeAndRefusesOneWrongPress) {
    for (const RoomCopy& copy : kCopies) {
        SCOPED_TRACE(copy.room);
        restart();
        build(copy.firstKey, copy.lastKey, copy.code, copy.resetOnWrong);
        puzzle->pressReaction = copy.pressReaction;
        puzzle->releaseReaction = copy.releaseReaction;
        puzzle->numberedPressReaction = copy.numberedPressReaction;
        puzzle->releaseAfterCheck = copy.releaseAfterCheck;
        // Keeps the completion count as it stood at each release, which shows whether the last
        // release came before or after the finish.
        std::vector<int> completedAtRelease;
        bus->hint.add([&](std::string id, game::CompletionType) {
            if (id == copy.releaseReaction) completedAtRelease.push_back(completed);
        });
        open(puzzle);
        // One wrong move first: the code's second value in place of its first.
        presses({copy.code[1]});
        // The resetting copies drop the wrong press, while the sliding ones keep it as the first
        // value in their window.
        EXPECT_EQ(puzzle->progress(), copy.resetOnWrong ? 0 : 1);
        EXPECT_EQ(down(), 0);
        // All but the last value, so the lock must still be closed here. In the bulbs' copy the
        // window then holds 2, 1, 2, 3, 4, 5, 6, and the final 7 pushes out the leading 2.
        std::vector<int> all(copy.code.begin(), copy.code.end() - 1);
        presses(all);
        EXPECT_FALSE(puzzle->finished());
        EXPECT_EQ(completed, 0);
        presses({copy.code.back()});
        EXPECT_TRUE(puzzle->finished());
        EXPECT_EQ(completed, 1);
        const std::string press = copy.pressReaction;
        const std::string release = copy.releaseReaction;
        // The wrong press plus the whole code. The accordion has 9 + 1 = 10 taps with two
        // reactions each, so 20 in all; the guitar has 7 taps with one each.
        const long taps = static_cast<long>(copy.code.size()) + 1;
        const long perTap = (press.empty() ? 0 : 1) + (release.empty() ? 0 : 1);
        EXPECT_EQ(static_cast<long>(reactions.size()), taps * perTap) << "only the copy's own ids are fired";
        if (!release.empty()) {
            ASSERT_EQ(static_cast<long>(completedAtRelease.size()), taps);
            EXPECT_EQ(completedAtRelease.back(), copy.releaseAfterCheck ? 1 : 0)
                << "the solving release is heard after the finish only with releaseAfterCheck";
        }
        if (copy.numberedPressReaction) {
            EXPECT_EQ(count(press), 0) << "the id carries the key's number";
            const int last = copy.code.back();
            EXPECT_EQ(count(press + std::to_string(last)),
                      1 + (copy.code[1] == last ? 1 : 0) + std::count(all.begin(), all.end(), last));
        } else if (!press.empty()) {
            EXPECT_EQ(count(press), taps);
        }
        // A press after the finish must neither complete again nor fire a reaction.
        presses({copy.code.front()});
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(static_cast<long>(reactions.size()), taps * perTap) << "input after the finish";
    }
}

TEST_F(OrderedPressesTest, AccordionProgressFollowsTheDesign) {
    struct Case {
        const char* name;
        std::vector<int> presses;
        int progress;
        int keysDown;
    };
    // In 6 3 6 3 the third press only resets. Were it also taken as a new first value, the last 3
    // would bring progress to 2 instead of 0. The tap on nothing neither counts nor resets, so 6
    // and 3 around it still give 2.
    const Case cases[] = {
        {"a correct beginning stays down", {6, 3, 9}, 3, 3},
        {"6 3 6 resets all keys", {6, 3, 6}, 0, 0},
        {"the same correct key twice resets", {6, 6}, 0, 0},
        {"a wrong first value does not start a new attempt", {6, 3, 6, 3}, 0, 0},
        {"a tap on nothing between correct presses", {6, kNothing, 3}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        build(1, 9, {6, 3, 9, 8, 2, 5, 4, 7, 1}, true);
        open(puzzle);
        presses(c.presses);
        EXPECT_EQ(puzzle->progress(), c.progress);
        EXPECT_EQ(down(), c.keysDown);
        EXPECT_FALSE(puzzle->finished());
    }
}

TEST_F(OrderedPressesTest, APressDraggedOffItsKeyCountsAndTheCodeStillOpens) {
    build(1, 9, {6, 3, 9, 8, 2, 5, 4, 7, 1}, true);
    open(puzzle);
    press(keys.at(6));
    // Released is called directly with an empty hit, so the release has no key under it; the press
    // made on key 6 must still count.
    puzzle->Released({5, 5}, false, engine::RaycastHit2D{}); // released over nothing
    EXPECT_EQ(puzzle->progress(), 1);
    presses({3, 9, 8, 2, 5, 4, 7, 1});
    EXPECT_TRUE(puzzle->finished());
    EXPECT_EQ(down(), 9) << "keys stay down after the finish";
}

TEST_F(OrderedPressesTest, ASkipFinishesAndKeepsTheKeysAsTheyAre) {
    build(1, 9, {6, 3, 9, 8, 2, 5, 4, 7, 1}, true);
    open(puzzle);
    presses({6, 3});
    puzzle->MiniGameSkipped();
    EXPECT_TRUE(puzzle->finished());
    EXPECT_EQ(completed, 1);
    // The two keys pressed before the skip stay down, and the other seven are not pressed for the
    // player.
    EXPECT_EQ(down(), 2);
    puzzle->MiniGameSkipped();
    EXPECT_EQ(completed, 1) << "a second finish is not raised";
}

TEST_F(OrderedPressesTest, DataNoKeyCanEnterIsReportedWithTheObject) {
    // Set up before build and open, so a report from either is caught.
    engine::LogCapture log;
    build(1, 5, {1, 2, 7}, true);
    open(puzzle);
    EXPECT_FALSE(puzzle->solvable());
    // Keys run from 1 to 5, so 7 can never be entered.
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Lock: code value 7 has no key"));
    restart();
    engine::LogCapture emptyLog;
    build(1, 5, {}, true);
    open(puzzle);
    // An empty code must not count as already matched after some presses.
    presses({1, 2});
    EXPECT_FALSE(puzzle->finished());
    EXPECT_TRUE(emptyLog.contains(engine::LogLevel::Error, "the code is empty"));
}

TEST_F(OrderedPressesTest, ASolveWithNoOpenMiniGameIsToldWhenItOpens) {
    build(1, 3, {1, 2}, false);
    // The root is activated by hand in place of open, so the puzzle runs without its mini-game
    // being set on the hub.
    root->setActive(true);
    controller = puzzle; // woken, but its mini-game is not the open one
    presses({1, 2});
    frames(2);
    EXPECT_FALSE(puzzle->finished());
    EXPECT_EQ(completed, 0);
    // solved says the code was entered, finished that the completion was told; here the first
    // holds without the second.
    EXPECT_TRUE(puzzle->solved()) << "kept, and input is refused";
    // Once the mini-game is set, the kept solve is told within one frame, with no further press.
    hub->SetMinigame(marker);
    frames(1);
    EXPECT_TRUE(puzzle->finished());
    EXPECT_EQ(completed, 1);
    presses({1, 2});
    // Neither entering the code again nor a skip may raise a second completion.
    puzzle->MiniGameSkipped();
    EXPECT_EQ(completed, 1) << "told once";
}

TEST_F(OrderedPressesTest, ThePlectrumShowsWhereTheStringWasPluckedAndStays) {
    build(0, 5, {4, 1, 0, 4, 3, 5}, false);
    engine::GameObject* string4 = keys.at(4);
    string4->transform().setPosition({0, 2, 0});
    engine::GameObject* plectrum = child("Plectrum", root, {0, 0, -1});
    // Hidden at first, so seeing it later proves that the press showed it.
    plectrum->setActive(false);
    string4->getComponent<OrderedPressKey>()->mark = plectrum;
    open(puzzle);
    engine::RaycastHit2D hit = hitOn(string4);
    // The point is off the string's centre in both x and y, to tell which of them the plectrum
    // follows.
    hit.point = {0.3f, 2.1f};
    puzzle->Pressed({0.3f, 2.1f}, hit);
    puzzle->Released({0.3f, 2.1f}, true, hit);
    EXPECT_TRUE(plectrum->activeSelf());
    const engine::Vec3 at = plectrum->transform().position();
    EXPECT_NEAR(at.x, 0.3f, 1e-5);
    // x comes from the hit, y from the string and not the hit: 2.0 - 0.6 = 1.4, where the hit's
    // 2.1 would give 1.5. z stays the plectrum's own -1.
    EXPECT_NEAR(at.y, 2.0f - 0.6f, 1e-5) << "below the string's centre";
    EXPECT_NEAR(at.z, -1.0f, 1e-5);
}

// Room L5's diode panel: a diode per right press of the attempt, all out on a
// wrong one, and the back button held 0.45 s after the last release.
TEST_F(OrderedPressesTest, TheDiodesShowTheRightPressesAndTheBackButtonWaitsAfterEachRelease) {
    build(1, 8, {1, 5, 2, 6}, true);
    // Set before open, and longer than the 0.3 s pauses below, so a second release falls inside
    // the first wait.
    puzzle->exitHoldSeconds = 0.45f;
    std::vector<engine::GameObject*> diodes;
    for (int k = 0; k < 4; ++k) {
        diodes.push_back(child("Diode" + std::to_string(k), root));
        diodes.back()->setActive(false);
        puzzle->progressLights.emplace_back(diodes.back());
    }
    auto lit = [&] {
        int n = 0;
        for (const engine::GameObject* d : diodes) n += d->activeSelf() ? 1 : 0;
        return n;
    };
    open(puzzle);
    presses({1});
    EXPECT_EQ(lit(), 1);
    EXPECT_TRUE(puzzle->isAnimationActive);
    seconds(0.3);
    presses({5});
    EXPECT_EQ(lit(), 2);
    seconds(0.3);
    // 0.6 s have passed since the first release but only 0.3 s since the second, so a wait that
    // was not restarted would be over.
    EXPECT_TRUE(puzzle->isAnimationActive) << "each release starts the wait again";
    seconds(0.2);
    // Now 0.5 s after the second release, past the 0.45 s hold.
    EXPECT_FALSE(puzzle->isAnimationActive);
    presses({3});
    EXPECT_EQ(lit(), 0) << "a wrong press puts every diode out";
    engine::LogCapture log;
    // The whole code is entered from its first value, since the wrong 3 cleared the attempt.
    presses({1, 5, 2, 6});
    EXPECT_EQ(lit(), 4);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(log.contains(engine::LogLevel::Error, "")) << "the solving release closes the panel: no wait starts";
}

} // namespace
