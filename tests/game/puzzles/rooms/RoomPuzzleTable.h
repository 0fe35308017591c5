#pragma once
// The puzzles placed in the shipped rooms, found by walking the rooms'
// close-up packages, and the runners that play a table of designs over them.
// A test derives `class T : public RoomPuzzleTable<T>` and defines
// `static const Design kDesigns[]`: for each controller type its solve, its
// wrong move (each returns why it failed, or empty), the reaction the solving
// input fires and the pictures a skip swaps. Every placed puzzle of a design
// in the table is then loaded in its room, opened by a tap on the room object
// that opens it, refused a wrong move, solved, and skipped.

#include "RoomPuzzleRig.h"

#include "engine/log/Log.h"
#include "support/JsonArrays.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace room_puzzle_test {

// A puzzle as placed: its room, its object's name, its controller's type and
// the room object that opens it.
struct Placed {
    std::string room;
    std::string name;
    std::string design;
    std::string trigger;
};

inline const Json* componentOf(const Json& object, const std::string& type) {
    if (!object.contains("components")) return nullptr;
    for (const Json& c : object["components"])
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

// Calls `visit` on `object` and every object below it.
template <class F> void walk(const Json& object, F&& visit) {
    visit(object);
    for (const Json& child : test_support::listOf(object, "children")) walk(child, visit);
}

// Every object with a component whose type `known` accepts, in the close-up
// packages of the catalogue's rooms (or of `onlyRoom` alone), with the room
// object that opens it.
inline std::vector<Placed> placedPuzzles(const std::function<bool(const std::string&)>& known,
                                         const std::string& onlyRoom = "") {
    std::vector<Placed> out;
    const Json catalogue = readJson(kContent / "catalogue.json");
    for (const Json& entry : test_support::listOf(catalogue, "entries")) {
        const std::string address = entry.value("address", "");
        if (address.rfind("Rooms/", 0) != 0 || address.find("/ZoomZoneAssets") == std::string::npos) continue;
        const std::string room = address.substr(6, address.find('/', 6) - 6);
        if (!onlyRoom.empty() && room != onlyRoom) continue;
        const Json objects = readJson(kContent / "rooms" / folderOf(room) / "InteractableAssets.json");
        walk(readJson(kContent / entry.value("file", "")), [&](const Json& o) {
            for (const Json& c : test_support::listOf(o, "components")) {
                const std::string type = c.value("type", "");
                if (!known(type)) continue;
                Placed p{room, o.value("name", ""), type, ""};
                for (const Json& candidate : test_support::listOf(objects, "children"))
                    if (const Json* click = componentOf(candidate, "ZoomZoneClickObject"))
                        if (click->at("fields").value("zoomZoneId", "") == p.name)
                            p.trigger = candidate.value("name", "");
                out.push_back(p);
            }
        });
    }
    return out;
}

// Every mini-game of Room `room`'s close-ups is waited for by the collection
// that finishes the room, and that collection waits for nothing else; a
// mini-game of the design `unwaited` (one with no solved state) is not waited for.
inline void expectRoomFinishWaitsForEachPuzzle(const std::string& room, const char* unwaited = nullptr) {
    SCOPED_TRACE("Room " + room);
    const Json asset = readJson(kContent / "levels" / ("Room" + room + ".json"));
    std::vector<std::string> waited;
    for (const Json& c : asset.at("taskCollection")) {
        if (c.value("reactionID", "") != "RoomSolved") continue;
        for (const Json& t : c.at("tasks")) waited.push_back(t.at("conditions").at(0).at("interactableNames").at(0));
    }
    size_t minigames = 0;
    walk(readJson(kContent / "rooms" / folderOf(room) / "ZoomZoneAssets.json"), [&](const Json& o) {
        if (!componentOf(o, "MinigameObject")) return;
        const bool exempt = unwaited && componentOf(o, unwaited) != nullptr;
        minigames += exempt ? 0 : 1;
        EXPECT_EQ(std::find(waited.begin(), waited.end(), o.value("name", "")) != waited.end(), !exempt)
            << o.value("name", "") << (exempt ? " is waited for" : " is not waited for");
    });
    EXPECT_EQ(minigames, waited.size()) << "the finish waits for a task that is no puzzle";
}

// The playable and the solved picture that a skip swaps, for designs that have them.
using Pictures = std::pair<engine::GameObject*, engine::GameObject*>;

template <class Fixture> struct DesignRow {
    using Move = std::string (Fixture::*)(engine::GameObject*);
    const char* type;
    Move solve;
    Move wrong;
    std::string (*reaction)(engine::GameObject*); // empty: none of its own
    Pictures (*pictures)(engine::GameObject*) = nullptr;
};

// A reaction id that does not depend on the puzzle.
template <const char* Id> std::string fixed(engine::GameObject*) { return Id; }

template <class Fixture> class RoomPuzzleTable : public RoomPuzzleRig {
public:
    using Design = DesignRow<Fixture>;

    static const Design* designOf(const std::string& type) {
        for (const Design& d : Fixture::kDesigns)
            if (type == d.type) return &d;
        return nullptr;
    }

    // Every placed puzzle of a design in the table.
    static std::vector<Placed> minigames() {
        return placedPuzzles([](const std::string& type) { return designOf(type) != nullptr; });
    }

protected:
    // A fresh room rig; what the last one heard is forgotten.
    void restart() {
        TearDown();
        heard.clear();
        SetUp();
    }

    // The room loaded and the puzzle's close-up open; its object, or none.
    engine::GameObject* open(const Placed& p) {
        EXPECT_FALSE(p.trigger.empty()) << "no room object opens the close-up";
        if (p.trigger.empty() || !loadRoom(p.room)) {
            ADD_FAILURE() << "Room " << p.room << " did not load";
            return nullptr;
        }
        openCloseUp(p.trigger);
        game::InteractableCollection* c = controller->FindCollection(p.name);
        EXPECT_TRUE(c) << "the puzzle has no interactable name";
        if (!c) return nullptr;
        engine::GameObject* o = c->gameObject();
        EXPECT_TRUE(o->activeInHierarchy()) << "the close-up did not open";
        if (auto* minigame = o->getComponent<game::MinigameObject>()) {
            game::MinigameController* minigames = game::MinigameController::instance.get();
            EXPECT_TRUE(minigames && minigames->currentMinigame.get() == minigame)
                << "the puzzle is not the open mini-game";
        }
        return o;
    }

    // Each placed puzzle of the table: a wrong move refused, then solved from
    // its authored data; the finish completes the room's task.
    void playEachPlaced() {
        const std::vector<Placed> puzzles = minigames();
        ASSERT_FALSE(puzzles.empty()) << "no room holds a puzzle of the table";
        Fixture& self = static_cast<Fixture&>(*this);
        for (const Placed& p : puzzles) {
            SCOPED_TRACE("Room " + p.room + ", puzzle " + p.name + " (" + p.design + ")");
            restart();
            engine::LogCapture log;
            engine::GameObject* o = open(p);
            if (!o) continue;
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
    }

    // Each placed puzzle of the table finished by a skip, showing the solved
    // picture for the designs that have one.
    void skipEachPlaced() {
        for (const Placed& p : minigames()) {
            SCOPED_TRACE("Room " + p.room + ", puzzle " + p.name + " (" + p.design + ")");
            restart();
            engine::GameObject* o = open(p);
            if (!o) continue;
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
    }

    // Every design of the table is placed in some room, and every placed
    // puzzle has a room object that opens it.
    void expectEachDesignPlaced() {
        const std::vector<Placed> placed = minigames();
        for (const Design& d : Fixture::kDesigns)
            EXPECT_TRUE(std::any_of(placed.begin(), placed.end(), [&](const Placed& p) { return p.design == d.type; }))
                << d.type << " is placed in no room";
        for (const Placed& p : placed) EXPECT_FALSE(p.trigger.empty()) << p.room << " " << p.name;
    }
};

} // namespace room_puzzle_test
