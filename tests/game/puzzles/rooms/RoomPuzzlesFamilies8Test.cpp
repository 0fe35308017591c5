// The headphone cable and the sliders of room S2, played in the shipped room:
// each close-up opened from its room object, one wrong move refused, the
// puzzle solved by input worked out from its authored data, the room's task
// completed, and a skip finishing it. The desk of the same room, which has
// no solved state, answers its buttons in the close-up and in the room and
// is finished by a skip.
#include "RoomPuzzleTable.h"

#include "game/puzzles/boxsliders/Room_S2_SlidersController.h"
#include "game/puzzles/desk/Room_S2_DeskController.h"
#include "game/puzzles/desk/Room_S2_HeadphonesController.h"

using namespace room_puzzle_test;

namespace {

constexpr char kNone[] = "";
constexpr char kFirstPair[] = "HeadphonesSlot_0_done";

class RoomPuzzlesFamilies8Test : public RoomPuzzleTable<RoomPuzzlesFamilies8Test> {
public:
    static const Design kDesigns[];

    // --- headphones ---------------------------------------------------------------------------------

    static engine::GameObject* cable(engine::GameObject* o, bool plug, int pair) {
        for (game::Room_S2_HeadphoneCable* c : o->getComponentsInChildren<game::Room_S2_HeadphoneCable>())
            if (c->main == plug && c->ID == pair) return c->gameObject();
        return nullptr;
    }
    std::string solveHeadphones(engine::GameObject* o) {
        auto& headphones = *o->getComponent<game::Room_S2_HeadphonesController>();
        for (size_t n = 0; n < headphones.allSlots.size(); ++n) {
            engine::GameObject* plug = cable(o, true, static_cast<int>(n));
            engine::GameObject* socket = cable(o, false, static_cast<int>(n));
            if (!plug || !socket) return "pair " + std::to_string(n) + " lacks a plug or a socket";
            tap(plug);
            tap(socket);
            if (headphones.allSlots[n] != true) return "pair " + std::to_string(n) + " did not join";
        }
        return {};
    }
    std::string plugIntoAnotherSocket(engine::GameObject* o) {
        auto& headphones = *o->getComponent<game::Room_S2_HeadphonesController>();
        tap(cable(o, true, 0));
        tap(cable(o, false, 1));
        if (std::find(headphones.allSlots.begin(), headphones.allSlots.end(), true) != headphones.allSlots.end())
            return "a pair joined";
        return headphones.selected.get() == cable(o, true, 0)->getComponent<game::Room_S2_HeadphoneCable>()
                   ? ""
                   : "the plug is no longer selected";
    }

    // --- sliders ------------------------------------------------------------------------------------

    // `p` grabbed where it is and let go at local x `localX` of its parent.
    void slide(game::Room_S2_SlidersMainPiece& p, float localX) {
        const engine::GameObject* o = p.gameObject();
        const Vec3 local = o->transform().localPosition();
        const engine::Transform* parent = o->transform().parent();
        const Vec3 to = parent ? parent->transformPoint({localX, local.y, local.z}) : Vec3{localX, local.y, local.z};
        press(xy(o));
        moveTo({to.x, to.y});
        release({to.x, to.y});
    }
    // The other pieces first, then the main pieces, which finish nothing, then
    // one other piece let go where it is.
    std::string solveSliders(engine::GameObject* o) {
        auto& sliders = *o->getComponent<game::Room_S2_SlidersController>();
        game::Room_S2_SlidersMainPiece* last = nullptr;
        for (bool main : {false, true})
            for (const auto& h : sliders.allSliders)
                if (h->mainPiece == main) {
                    slide(*h, h->targetX);
                    if (!main) last = h.get();
                }
        if (!last) return "no piece checks the board";
        step(5);
        if (sliders.finished()) return "the main piece's release finished";
        tap(last->gameObject());
        for (const auto& h : sliders.allSliders)
            if (!h->OnTarget()) return h->gameObject()->name() + " is off its target";
        return {};
    }
    std::string slideOffItsTarget(engine::GameObject* o) {
        auto& sliders = *o->getComponent<game::Room_S2_SlidersController>();
        for (const auto& h : sliders.allSliders)
            if (!h->mainPiece) {
                slide(*h, h->targetX + 0.6f);
                return h->OnTarget() ? "the piece did not move off its target" : "";
            }
        return "no piece checks the board";
    }

    // --- the desk -----------------------------------------------------------------------------------

    engine::GameObject* openDesk() {
        for (const Placed& p : placedPuzzles([](const std::string& t) { return t == "Room_S2_DeskController"; })) {
            EXPECT_EQ(p.room, "S2");
            return open(p);
        }
        ADD_FAILURE() << "no room holds the desk";
        return nullptr;
    }
    static engine::GameObject* named(engine::GameObject* under, const std::string& name) {
        if (under->name() == name) return under;
        for (size_t k = 0; k < under->childCount(); ++k)
            if (engine::GameObject* found = named(under->child(k), name)) return found;
        return nullptr;
    }
    static bool lit(const engine::GameObject* lamp) { return lamp->child(1)->activeSelf(); }
};

const RoomPuzzlesFamilies8Test::Design RoomPuzzlesFamilies8Test::kDesigns[] = {
    {"Room_S2_HeadphonesController", &RoomPuzzlesFamilies8Test::solveHeadphones,
     &RoomPuzzlesFamilies8Test::plugIntoAnotherSocket, fixed<kFirstPair>},
    {"Room_S2_SlidersController", &RoomPuzzlesFamilies8Test::solveSliders, &RoomPuzzlesFamilies8Test::slideOffItsTarget,
     fixed<kNone>},
};

TEST_F(RoomPuzzlesFamilies8Test, EachPlacedPuzzleRefusesAWrongMoveAndIsSolvedFromItsAuthoredData) { playEachPlaced(); }

TEST_F(RoomPuzzlesFamilies8Test, ASkipFinishesEachPlacedPuzzle) { skipEachPlaced(); }

TEST_F(RoomPuzzlesFamilies8Test, ThePuzzlesAreFoundInTheirRoomsWithTheirTriggers) { expectEachDesignPlaced(); }

// Each desk button pressed in turn: the ids of all buttons in index order,
// the pressed button's screen alone shown in the close-up and its lamp alone
// lit in the room; the mark of the desk's room object shows from the first press.
TEST_F(RoomPuzzlesFamilies8Test, TheDeskAnnouncesEachPressAndTheRoomLightsThePressedButtonsLamp) {
    engine::LogCapture log;
    engine::GameObject* o = openDesk();
    ASSERT_TRUE(o);
    auto& desk = *o->getComponent<game::Room_S2_DeskController>();
    std::vector<game::Room_S2_DeskButton*> buttons = o->getComponentsInChildren<game::Room_S2_DeskButton>();
    ASSERT_EQ(buttons.size(), desk.allButtons.size());
    std::vector<engine::GameObject*> lamps;
    for (size_t k = 0; k < buttons.size(); ++k) {
        engine::GameObject* found = named(room, "DeskLamp" + std::to_string(k));
        ASSERT_TRUE(found) << "no lamp for button " << k;
        EXPECT_FALSE(lit(found));
        lamps.push_back(found);
    }
    engine::GameObject* mark = named(room, "DeskPanelOpen");
    ASSERT_TRUE(mark);
    EXPECT_FALSE(mark->activeSelf()) << "the desk shows as on before a press";
    for (game::Room_S2_DeskButton* pressed : buttons) {
        SCOPED_TRACE(pressed->gameObject()->name());
        take();
        tap(pressed->gameObject());
        wait(0.3);
        std::vector<std::string> wanted;
        for (size_t k = 0; k < buttons.size(); ++k)
            wanted.push_back(game::Room_S2_DeskController::ReactionOf(static_cast<int>(k), static_cast<int>(k) == pressed->ID) + "/Normal");
        EXPECT_EQ(take(), wanted);
        for (size_t k = 0; k < buttons.size(); ++k) {
            const bool active = static_cast<int>(k) == pressed->ID;
            EXPECT_EQ(desk.allButtons[k].toTurnOn.at(0)->activeSelf(), active) << "screen " << k;
            EXPECT_EQ(lit(lamps[k]), active) << "lamp " << k;
        }
    }
    EXPECT_TRUE(mark->activeSelf()) << "the desk does not show as on";
    EXPECT_TRUE(o->activeInHierarchy()) << "the desk never finishes by its buttons";
    EXPECT_FALSE(log.contains(engine::LogLevel::Error, "")) << "errors while playing";
}

// A skip spent on the desk finishes it: the hub counts it as done and hides
// it, and the room, which does not wait for it, stays open.
TEST_F(RoomPuzzlesFamilies8Test, ASkipFinishesTheDesk) {
    engine::GameObject* o = openDesk();
    ASSERT_TRUE(o);
    game::MinigameObject* minigame = o->getComponent<game::MinigameObject>();
    game::MinigameController::instance->Skip();
    wait(0.5);
    EXPECT_TRUE(game::MinigameController::instance->WasFinished(minigame));
    EXPECT_FALSE(o->activeInHierarchy());
    EXPECT_EQ(heardCount("RoomSolved"), 0);
}

// Every mini-game of room S2 but the desk (which has no solved state) is
// waited for by the collection that finishes the room, the knobs on rails too.
TEST_F(RoomPuzzlesFamilies8Test, TheRoomFinishesOnlyOnceEachPuzzleButTheDeskIsSolved) {
    expectRoomFinishWaitsForEachPuzzle("S2", "Room_S2_DeskController");
}

} // namespace
