// Keys that flip: a pair is judged only once the second key is up, the odd
// key never pairs, presses wait during every flip (the back button with
// them), a close during a flip settles it, and keys that do not pair up are
// reported.
#include "game/puzzles/locks/LockRig.h"

#include "engine/log/Log.h"
#include "game/puzzles/memory/FlipPairsMemory.h"

#include <cmath>

using namespace lock_test;
using game::FlipKey;
using game::FlipPairsMemory;

namespace {

// Board and keys for the tests. A flip ends somewhere between 25 and 32 frames, and the frame
// counts below are built around that.
class FlipPairsMemoryTest : public LockRig {
protected:
    void SetUp() override {
        LockRig::SetUp();
        keys.clear();
        board = root->addComponent<FlipPairsMemory>();
    }
    FlipKey* addKey(int id) {
        engine::GameObject* o = child("Key" + std::to_string(keys.size()), root);
        o->addComponent<engine::BoxCollider2D>();
        engine::GameObject* symbols = child("Symbols", o);
        // All eight start hidden, so symbolShown() turns true only when the key's symbol has been
        // switched on by a flip.
        for (int k = 0; k < 8; ++k) child("Symbol" + std::to_string(k), symbols)->setActive(false);
        FlipKey* key = o->addComponent<FlipKey>();
        key->ID = id;
        key->symbolParent = symbols;
        board->allKeys.emplace_back(key);
        keys.push_back(key);
        return key;
    }
    // Down is an angle of 0 about y; anything beyond 1 degree counts, so a key halfway through its
    // flip is up too.
    static bool up(const FlipKey* k) { return std::abs(k->transform().localEulerAngles().y) > 1; }
    static bool symbolShown(const FlipKey* k) { return k->symbol()->activeSelf(); }

    FlipPairsMemory* board = nullptr;
    std::vector<FlipKey*> keys;
};

TEST_F(FlipPairsMemoryTest, APairIsJudgedOnlyOnceTheSecondKeyIsUp) {
    addKey(0);
    addKey(0);
    // The odd key, left alone for the whole test; the fixture leaves oddID as the component has
    // it.
    addKey(7);
    open(board);
    tap(keys[0]->gameObject());
    EXPECT_TRUE(board->isAnimationActive);
    frames(16);
    EXPECT_TRUE(symbolShown(keys[0])) << "the symbol shows from the half turn";
    frames(16);
    EXPECT_FALSE(board->isAnimationActive);
    tap(keys[1]->gameObject());
    // Not yet the whole flip; the 10 frames after it carry the key past its end, where the pair is
    // judged.
    frames(25);
    EXPECT_FALSE(keys[1]->done) << "judged before the key is fully up";
    frames(10);
    EXPECT_TRUE(keys[0]->done && keys[1]->done);
    EXPECT_EQ(completed, 1) << "solved with the odd key still down";
    EXPECT_FALSE(up(keys[2]));
    EXPECT_FALSE(keys[0]->gameObject()->getComponent<engine::Collider2D>()->enabled());
}

TEST_F(FlipPairsMemoryTest, TheOddKeyFlipsBackWithAnyOtherAndPressesWaitMeanwhile) {
    addKey(0);
    addKey(7);
    addKey(0);
    open(board);
    tap(keys[0]->gameObject());
    frames(32);
    tap(keys[1]->gameObject());
    frames(32); // up, then the flip back begins
    EXPECT_TRUE(board->isAnimationActive) << "the back button waits during the flip back";
    // Comes during the flip back, so key 2 must stay down although it would pair with key 0.
    tap(keys[2]->gameObject());
    frames(32);
    EXPECT_FALSE(up(keys[0]) || up(keys[1]) || up(keys[2])) << "both back down, the third press refused";
    EXPECT_FALSE(symbolShown(keys[0]) || symbolShown(keys[1]));
    EXPECT_EQ(board->firstSelected(), nullptr);
    EXPECT_FALSE(board->isAnimationActive);
    EXPECT_EQ(completed, 0);
}

TEST_F(FlipPairsMemoryTest, APressOnTheKeyAlreadyUpIsRefused) {
    addKey(0);
    addKey(0);
    open(board);
    tap(keys[0]->gameObject());
    frames(32);
    tap(keys[0]->gameObject());
    EXPECT_FALSE(board->flipping());
    EXPECT_EQ(board->firstSelected(), keys[0]);
}

TEST_F(FlipPairsMemoryTest, ACloseDuringAFlipSettlesIt) {
    // second is the id of key 1 and pairs says whether it matches key 0. The four ids come out as
    // 0, 0, 1, 1 for the pair and 0, 1, 0, 1 for the miss, so neither board has a key without a
    // partner.
    struct Case { const char* what; int second; bool pairs; } cases[] = {{"a pair", 0, true}, {"a miss", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        addKey(0);
        addKey(c.second);
        addKey(c.second == 0 ? 1 : 0);
        addKey(1);
        open(board);
        tap(keys[0]->gameObject());
        frames(32);
        tap(keys[1]->gameObject());
        // Five frames leave key 1 on its way up, where closing must complete the pair; forty are
        // past the way up, and closing must then lay the key down.
        frames(c.pairs ? 5 : 40); // a miss: closed during the flip back
        root->setActive(false);
        EXPECT_FALSE(board->isAnimationActive);
        EXPECT_EQ(keys[1]->done, c.pairs);
        EXPECT_EQ(up(keys[1]), c.pairs);
        root->setActive(true);
        frames(1);
        // Key 3 is unmatched in both cases, so a refusal here would mean the board is still busy.
        tap(keys[3]->gameObject());
        EXPECT_TRUE(board->flipping()) << "the keys take presses again";
    }
}

TEST_F(FlipPairsMemoryTest, KeysThatDoNotPairUpAreReported) {
    engine::LogCapture log;
    addKey(0);
    addKey(0);
    addKey(1);
    open(board);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "pair 1 has 1 keys"));
}

} // namespace
