// Headphone cable: a plug then the socket of its number joins the pair and
// fires its reaction; a wrong socket, a lone socket and empty space are
// ignored; the tap that joins the last open pair finishes, a skip finishes
// at once; cable data that leaves a pair unjoinable is reported.
#include "game/puzzles/locks/LockRig.h"

#include "engine/log/Log.h"
#include "game/puzzles/desk/Room_S2_HeadphonesController.h"

using namespace lock_test;
using game::Room_S2_HeadphoneCable;
using game::Room_S2_HeadphonesController;

namespace {

// Index n in plugs and sockets is the piece numbered n, which lets the tests name pieces by pair.
class HeadphonesTest : public LockRig {
protected:
    // The slot count sets how many pairs must be joined, so it is filled in before open(). The
    // lists are cleared because the reporting test builds again after each restart.
    void build(int pairs) {
        headphones = root->addComponent<Room_S2_HeadphonesController>();
        headphones->allSlots.assign(static_cast<size_t>(pairs), false);
        plugs.clear();
        sockets.clear();
        for (int n = 0; n < pairs; ++n) {
            plugs.push_back(piece("Plug" + std::to_string(n), true, n));
            sockets.push_back(piece("Socket" + std::to_string(n), false, n));
        }
    }
    engine::GameObject* piece(const std::string& name, bool plug, int id) {
        engine::GameObject* o = child(name, root);
        o->addComponent<engine::BoxCollider2D>();
        auto* cable = o->addComponent<Room_S2_HeadphoneCable>();
        cable->main = plug;
        cable->ID = id;
        return o;
    }
    const Room_S2_HeadphoneCable* selected() const { return headphones->selected.get(); }
    const Room_S2_HeadphoneCable* cableOf(engine::GameObject* o) const { return o->getComponent<Room_S2_HeadphoneCable>(); }

    Room_S2_HeadphonesController* headphones = nullptr;
    std::vector<engine::GameObject*> plugs, sockets;
};

TEST_F(HeadphonesTest, ALaterPlugReplacesTheSelectionAndOnlyTheMatchingSocketJoins) {
    build(3);
    open(headphones);
    tap(plugs[2]);
    // Plug 0 takes over from plug 2, so socket 2, tapped next, is wrong even though its own plug
    // was tapped earlier.
    tap(plugs[0]);
    EXPECT_EQ(selected(), cableOf(plugs[0]));
    tap(sockets[2]);
    EXPECT_EQ(selected(), cableOf(plugs[0])) << "a wrong socket keeps the plug selected";
    EXPECT_TRUE(reactions.empty());
    tap(nullptr);
    EXPECT_EQ(selected(), cableOf(plugs[0])) << "empty space keeps the selection";
    tap(sockets[0]);
    EXPECT_EQ(reactions, std::vector<std::string>{"HeadphonesSlot_0_done"});
    EXPECT_EQ(headphones->allSlots, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(selected(), nullptr);
    // The join cleared the selection, so this socket has no plug to go with and the reaction count
    // stays at 1.
    tap(sockets[1]);
    EXPECT_EQ(reactions.size(), 1u) << "a socket with no plug selected";
}

TEST_F(HeadphonesTest, TheTapThatJoinsTheLastOpenPairFinishes) {
    build(3);
    open(headphones);
    // Pair 0 is left for last, so a finish tied to the highest number instead of to all slots
    // would come too early.
    for (int n : {1, 2}) {
        tap(plugs[static_cast<size_t>(n)]);
        tap(sockets[static_cast<size_t>(n)]);
    }
    // a pair joined again fires again and does not finish
    tap(plugs[1]);
    // This is the third join on a three-pair board, but only slots 1 and 2 are true; a finish that
    // counted joins would fire here.
    tap(sockets[1]);
    frames(2);
    EXPECT_EQ(count("HeadphonesSlot_1_done"), 2);
    EXPECT_EQ(completed, 0);
    tap(plugs[0]);
    // Selecting the last plug must not finish by itself, and the frames give a late finish time to
    // show.
    frames(2);
    EXPECT_EQ(completed, 0);
    tap(sockets[0]);
    frames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(headphones->solved());
    tap(plugs[0]);
    tap(sockets[0]);
    EXPECT_EQ(count("HeadphonesSlot_0_done"), 1) << "input after the finish";
}

TEST_F(HeadphonesTest, ASkipFinishesAtOnceWithoutAnnouncingTheOpenPairs) {
    build(2);
    open(headphones);
    tap(plugs[0]);
    tap(sockets[0]);
    // Removes pair 0's own reaction, so anything recorded later would come from the skip while
    // pair 1 is still open.
    reactions.clear();
    hub->Skip();
    frames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(reactions.empty());
}

TEST_F(HeadphonesTest, APieceNumberedOutsideTheSocketsIsIgnored) {
    build(1);
    // With one pair only slot 0 exists, so number 4 lies past the end of allSlots. The two strays
    // match each other, which leaves their number as the reason they do not join.
    engine::GameObject* plug = piece("StrayPlug", true, 4);
    engine::GameObject* socket = piece("StraySocket", false, 4);
    open(headphones);
    // Capturing starts after open(), so the warning must come from the taps and not from the check
    // at wake.
    engine::LogCapture log;
    tap(plug);
    tap(socket);
    EXPECT_TRUE(reactions.empty());
    EXPECT_EQ(headphones->allSlots, std::vector<bool>{false});
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "StrayPlug"));
}

TEST_F(HeadphonesTest, PairsThatCannotBeJoinedAreReportedAtWake) {
    struct Case { const char* what; int pairs; int dropPlug; int dropSocket; bool bad; } cases[] = {
        {"whole", 3, -1, -1, false}, {"no sockets at all", 0, -1, -1, true},
        {"a plug missing", 3, 1, -1, true}, {"a socket missing", 3, -1, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        build(c.pairs);
        // Renumbering plug 1 to 9 leaves socket 1 in place with no plug of its number.
        if (c.dropPlug >= 0) plugs[static_cast<size_t>(c.dropPlug)]->getComponent<Room_S2_HeadphoneCable>()->ID = 9;
        // Turning socket 2 into a plug gives pair 2 two plugs and no socket, so the number is
        // present but the pair still cannot join.
        if (c.dropSocket >= 0) sockets[static_cast<size_t>(c.dropSocket)]->getComponent<Room_S2_HeadphoneCable>()->main = true;
        engine::LogCapture log;
        open(headphones);
        EXPECT_EQ(log.contains(engine::LogLevel::Error, "cannot be solved"), c.bad);
    }
}

} // namespace
