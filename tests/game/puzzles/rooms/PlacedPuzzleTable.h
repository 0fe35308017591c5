#pragma once
// The players of the puzzles placed in the shipped rooms. A family's player
// derives `class P : public PlacedPuzzleTable<P>` and defines
// `static const Design kDesigns[]`: for each controller type its solve, its
// wrong move (each returns why it failed, or empty), the reaction the solving
// input fires and the pictures a skip swaps. `P::registerPlaced()` then adds
// two tests to the suite PlacedPuzzlesTest for every puzzle of those types
// that the rooms' close-up packages place: loaded in its room, opened by a tap
// on the room object that opens it, refused a wrong move and solved; and
// finished by a skip. A room placing another puzzle joins without a change.

#include "game/puzzles/rooms/RoomPuzzleRig.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace room_puzzle_test {

// The playable and the solved picture that a skip swaps, for designs that have them.
using Pictures = std::pair<engine::GameObject*, engine::GameObject*>;

template <class Player> struct DesignRow {
    using Move = std::string (Player::*)(engine::GameObject*);
    const char* type;
    Move solve;
    Move wrong;
    std::string (*reaction)(engine::GameObject*); // empty: none of its own
    Pictures (*pictures)(engine::GameObject*) = nullptr;
};

// A reaction id that does not depend on the puzzle.
template <const char* Id> std::string fixed(engine::GameObject*) { return Id; }

// A controller type some player plays, and the player's name.
struct PlayedDesign {
    std::string type;
    std::string player;
};

// Every design of every registered player.
inline std::vector<PlayedDesign>& playedDesigns() {
    static std::vector<PlayedDesign> all;
    return all;
}

// A test name made of letters, digits and underscores.
inline std::string testNameOf(const std::string& text) {
    std::string out;
    for (char c : text) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out;
}

template <class Player> class PlacedPuzzleTable : public virtual RoomPuzzleRig {
public:
    using Design = DesignRow<Player>;

    static const Design* designOf(const std::string& type) {
        for (const Design& d : Player::kDesigns)
            if (type == d.type) return &d;
        return nullptr;
    }

    // Every placed puzzle of a design in the table.
    static std::vector<Placed> minigames() {
        return placedPuzzles([](const std::string& type) { return designOf(type) != nullptr; });
    }

    // Adds the play and the skip test of each placed puzzle of the table; call once, at start-up.
    static bool registerPlaced(const char* player) {
        for (const Design& d : Player::kDesigns) playedDesigns().push_back({d.type, player});
        for (const Placed& p : minigames()) {
            const std::string row = testNameOf(p.room + "_" + p.name + "_" + p.design);
            for (const bool skip : {false, true})
                ::testing::RegisterTest(
                    "PlacedPuzzlesTest",
                    ((skip ? "FinishedByASkip/" : "RefusesAWrongMoveAndIsSolvedFromItsData/") + row).c_str(), nullptr,
                    nullptr, __FILE__, __LINE__, [p, skip]() -> RoomPuzzleRig* { return new RegisteredTest(p, skip); });
        }
        return true;
    }

protected:
    // The puzzle: a wrong move refused, then solved from its authored data;
    // the finish completes the room's task.
    void playPlaced(const Placed& p) {
        SCOPED_TRACE("Room " + p.room + ", puzzle " + p.name + " (" + p.design + ")");
        Player& self = static_cast<Player&>(*this);
        engine::LogCapture log;
        engine::GameObject* o = open(p);
        if (!o) return;
        const Design& design = *designOf(p.design);
        game::TaskCondition* condition = conditionFor(p.name);
        ASSERT_TRUE(condition) << "no task of the room waits for the puzzle";

        EXPECT_EQ((self.*design.wrong)(o), "") << "the wrong move";
        step(5);
        EXPECT_FALSE(condition->completed) << "the wrong move finished the puzzle";
        take();

        EXPECT_EQ((self.*design.solve)(o), "") << "the solve";
        wait(0.5);
        EXPECT_TRUE(condition->completed) << "the finish did not complete the room's task";
        EXPECT_EQ(heardCount(p.name + "Opened"), 1) << "the task's reaction";
        if (const std::string id = design.reaction(o); !id.empty()) {
            EXPECT_GT(heardCount(id), 0) << id;
        }
        EXPECT_FALSE(o->activeInHierarchy()) << "the finished mini-game stays shown";
        EXPECT_FALSE(log.contains(engine::LogLevel::Error, "")) << "errors while playing";
    }

    // The puzzle finished by a skip, showing the solved picture for the designs that have one.
    void skipPlaced(const Placed& p) {
        SCOPED_TRACE("Room " + p.room + ", puzzle " + p.name + " (" + p.design + ")");
        engine::GameObject* o = open(p);
        if (!o) return;
        game::TaskCondition* condition = conditionFor(p.name);
        ASSERT_TRUE(condition);
        game::MinigameController::instance->Skip();
        wait(0.5);
        EXPECT_TRUE(condition->completed) << "the skip did not finish the puzzle";
        EXPECT_EQ(heardCount(p.name + "Opened"), 1);
        if (const Design& design = *designOf(p.design); design.pictures) {
            const auto [playable, solved] = design.pictures(o);
            ASSERT_TRUE(playable && solved) << "the puzzle has no playable or no solved picture";
            EXPECT_FALSE(playable->activeSelf()) << "the playable picture stays after a skip";
            EXPECT_TRUE(solved->activeSelf()) << "a skip does not show the solved picture";
        }
    }

private:
    // One registered test: one placed puzzle played, or skipped, by the player.
    class RegisteredTest : public Player {
    public:
        RegisteredTest(Placed p, bool skip) : placed(std::move(p)), skipping(skip) {}
        void TestBody() override { skipping ? this->skipPlaced(placed) : this->playPlaced(placed); }

    private:
        Placed placed;
        bool skipping;
    };
};

} // namespace room_puzzle_test
