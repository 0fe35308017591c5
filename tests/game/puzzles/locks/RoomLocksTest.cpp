// Every code lock of the shipped rooms, found by walking the room packages of
// the catalogue: each is opened in its close-up headless and solved by taps
// worked out from its authored code (a wheel tapped from its start face to
// its finish face, a keypad's keys pressed in code order), then its finish
// and the room's task that waits for it are checked.
#include "LockRig.h"

#include "game/puzzles/locks/PushButtonKeypad.h"
#include "game/puzzles/locks/ScrollWheelLock.h"
#include "game/puzzles/rooms/PlacedPuzzles.h"
#include "support/JsonArrays.h"

#include <gtest/gtest-spi.h>
#include <nlohmann/json.hpp>

using namespace lock_test;
using Json = nlohmann::json;

namespace {

using room_puzzle_test::componentOf;
using room_puzzle_test::folderOf;
using room_puzzle_test::kContent;
using room_puzzle_test::readJson;

// A lock as authored: its room, its package and its path below the package root.
struct AuthoredLock {
    std::string room;
    std::string package;
    std::string path;
    std::string name() const { return path.substr(path.rfind('/') + 1); }
};

void findLocks(const Json& object, const std::string& path, const std::string& room, const std::string& package,
               std::vector<AuthoredLock>& out) {
    if (componentOf(object, "ScrollWheelLock") || componentOf(object, "PushButtonKeypad"))
        out.push_back({room, package, path});
    if (!object.contains("children")) return;
    for (const Json& child : object["children"]) {
        const std::string name = child.value("name", "");
        findLocks(child, path.empty() ? name : path + "/" + name, room, package, out);
    }
}

// Every lock of every room package the catalogue lists.
std::vector<AuthoredLock> authoredLocks() {
    std::vector<AuthoredLock> locks;
    const Json catalogue = readJson(kContent / "catalogue.json");
    for (const Json& entry : catalogue.value("entries", Json::array())) {
        const std::string address = entry.value("address", "");
        if (address.rfind("Rooms/", 0) != 0 || entry.value("type", "") != "template") continue;
        const std::string room = address.substr(6, address.find('/', 6) - 6);
        findLocks(readJson(kContent / entry.value("file", "")), "", room, address, locks);
    }
    return locks;
}

// The room's tasks (level asset) and the zones its objects open.
struct Room {
    std::vector<std::string> tasksWaitingFor; // interactable names of CompleteMiniGame conditions
    std::vector<std::string> zonesOpened;     // zoomZoneId of the room's objects outside the close-ups
};

// The zones opened by `object` and the objects under it (a two-scene room's views).
void collectZones(const Json& object, std::vector<std::string>& zones) {
    if (const Json* click = componentOf(object, "ZoomZoneClickObject"))
        zones.push_back(click->at("fields").value("zoomZoneId", ""));
    for (const Json& child : test_support::listOf(object, "children")) collectZones(child, zones);
}

Room roomOf(const std::string& room) {
    Room r;
    const Json level = readJson(kContent / "levels" / ("Room" + room + ".json"));
    for (const Json& collection : level.value("taskCollection", Json::array()))
        for (const Json& task : collection.value("tasks", Json::array()))
            for (const Json& condition : task.value("conditions", Json::array()))
                if (condition.value("conditionEvent", "") == "CompleteMiniGame")
                    for (const Json& name : condition.value("interactableNames", Json::array()))
                        r.tasksWaitingFor.push_back(name.get<std::string>());
    const Json objects = readJson(kContent / "rooms" / folderOf(room) / "InteractableAssets.json");
    collectZones(objects, r.zonesOpened);
    return r;
}

bool holds(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

class RoomLocksTest : public LockRig {
protected:
    void SetUp() override {
        shippedContent = kContent;
        LockRig::SetUp();
    }
    // The lock's object in its instantiated package, its close-up open and its mini-game current.
    engine::GameObject* openLock(const AuthoredLock& lock) {
        auto op = engine->content().instantiate(lock.package, nullptr);
        for (int i = 0; i < 600 && !op.isDone(); ++i) frames(1);
        EXPECT_TRUE(op.succeeded()) << op.error();
        if (!op.succeeded()) return nullptr;
        engine::GameObject* object = op.result()->get()->findChild(lock.path);
        EXPECT_TRUE(object) << "not found at " << lock.path;
        if (!object) return nullptr;
        for (engine::GameObject* o = object; o; o = o->transform().parent() ? o->transform().parent()->gameObject() : nullptr)
            o->setActive(true);
        auto* mg = object->getComponent<game::MinigameObject>();
        EXPECT_TRUE(mg) << "the lock is no mini-game";
        if (!mg) return nullptr;
        marker = mg;
        hub->SetMinigame(mg);
        frames(1);
        return object;
    }
    void waitWhileMoving(const game::ScrollWheel& wheel) {
        for (int i = 0; i < 120 && wheel.isMoving(); ++i) frames(1);
    }
    // Taps each wheel from its start face to its finish face, the way its
    // taps turn; why the code could not be entered, or empty.
    std::string solveWheels(game::ScrollWheelLock& lock) {
        if (std::string why = lock.Unsolvable(); !why.empty()) return why;
        controller = &lock;
        for (const auto& handle : lock.wheels) {
            game::ScrollWheel& wheel = *handle;
            const int n = wheel.faceCount();
            const int way = wheel.tapBySide ? 1 : wheel.tapDirection;
            const int taps = (((wheel.finishIndex - wheel.currentIndex) * way) % n + n) % n;
            const engine::Vec3 at = wheel.transform().position();
            // a wheel that steps by side steps on right of its offset
            const engine::Vec2 pointer{wheel.tapBySide ? at.x + wheel.offsetForClick + 0.5f : at.x, at.y};
            for (int t = 0; t < taps; ++t) {
                press(wheel.gameObject(), pointer);
                release(true, pointer);
                frames(1);
                waitWhileMoving(wheel);
            }
            if (wheel.currentIndex != wheel.finishIndex)
                return wheel.gameObject()->name() + " shows face " + std::to_string(wheel.currentIndex) +
                       " after its taps, not " + std::to_string(wheel.finishIndex);
        }
        return {};
    }
    // Presses the keys of the code (and of the second line after its select
    // key); why the code could not be entered, or empty.
    std::string solveKeypad(game::PushButtonKeypad& keypad) {
        controller = &keypad;
        std::vector<int> presses;
        if (keypad.lineCount() == 2) presses.push_back(game::PushButtonKey::kFirstLine);
        presses.insert(presses.end(), keypad.wantedList.begin(), keypad.wantedList.end());
        if (keypad.lineCount() == 2) {
            presses.push_back(game::PushButtonKey::kSecondLine);
            presses.insert(presses.end(), keypad.wantedListTwo.begin(), keypad.wantedListTwo.end());
        }
        for (int value : presses) {
            auto key = std::find_if(keypad.wholeKeypad.begin(), keypad.wholeKeypad.end(),
                                    [&](const auto& k) { return k && k->ButtonIndex() == value; });
            if (key == keypad.wholeKeypad.end()) return "no key has value " + std::to_string(value);
            tap((*key)->gameObject());
        }
        frames(1);
        return {};
    }
    // Enters the lock's code and checks that it opened the lock once.
    void solve(const AuthoredLock& authored, engine::GameObject* object) {
        SCOPED_TRACE("Room " + authored.room + ", lock " + authored.name());
        std::string why = "it is neither a wheel lock nor a keypad";
        bool finished = false;
        if (auto* lock = object->getComponent<game::ScrollWheelLock>()) {
            why = solveWheels(*lock);
            finished = lock->finished();
        } else if (auto* keypad = object->getComponent<game::PushButtonKeypad>()) {
            why = solveKeypad(*keypad);
            finished = keypad->finished();
        }
        if (!why.empty()) {
            ADD_FAILURE() << "the code cannot be entered: " << why;
            return;
        }
        EXPECT_TRUE(finished) << "the authored code did not open the lock";
        EXPECT_EQ(completed, 1) << "the finish completes the lock's mini-game once";
    }
};

TEST_F(RoomLocksTest, EveryRoomLockOpensFromItsAuthoredCodeAndCompletesItsTask) {
    const std::vector<AuthoredLock> locks = authoredLocks();
    ASSERT_FALSE(locks.empty()) << "no room package holds a lock";
    for (const AuthoredLock& authored : locks) {
        SCOPED_TRACE("Room " + authored.room + ", lock " + authored.name());
        restart();
        engine::LogCapture log;
        engine::GameObject* object = openLock(authored);
        if (!object) continue;
        const auto* named = object->getComponent<game::InteractableCollection>();
        ASSERT_TRUE(named) << "the lock has no interactable name";
        const Room room = roomOf(authored.room);
        EXPECT_TRUE(holds(room.tasksWaitingFor, named->interactableName))
            << "no task of the room waits for " << named->interactableName;
        EXPECT_TRUE(holds(room.zonesOpened, authored.name())) << "no room object opens the close-up";
        solve(authored, object);
        EXPECT_FALSE(log.contains(engine::LogLevel::Error, "")) << "the package loads cleanly";
    }
}

// The walk finds a lock at any depth of any room package, so a lock added
// later is solved too; one whose code cannot be entered fails with its room
// and name.
TEST_F(RoomLocksTest, ALockAddedToARoomIsFoundAndOneThatCannotBeEnteredFailsByName) {
    const Json package = Json::parse(R"({"name": "Room Z9 ZoomZoneAssets", "children": [
        {"name": "CrateZone", "children": [{"name": "CrateCloseUp", "children": [
            {"name": "Crate", "components": [{"type": "ScrollWheelLock"}]}]}]},
        {"name": "DoorZone", "children": [{"name": "Door", "components": [{"type": "PushButtonKeypad"}]}]},
        {"name": "Shelf", "components": [{"type": "SpriteRenderer"}]}]})");
    std::vector<AuthoredLock> found;
    findLocks(package, "", "Z9", "Rooms/Z9/ZoomZoneAssets", found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].path, "CrateZone/CrateCloseUp/Crate");
    EXPECT_EQ(found[1].path, "DoorZone/Door");
    const std::vector<AuthoredLock> shipped = authoredLocks();
    EXPECT_TRUE(std::any_of(shipped.begin(), shipped.end(),
                            [](const AuthoredLock& l) { return l.room == "A3" && l.name() == "Padlock"; }));

    auto* keypad = root->addComponent<game::PushButtonKeypad>();
    for (int value : {0, 1, 2}) {
        engine::GameObject* o = child("Key" + std::to_string(value), root);
        o->addComponent<engine::BoxCollider2D>();
        auto* key = o->addComponent<game::PushButtonKey>();
        key->BtnIndex = value;
        keypad->wholeKeypad.emplace_back(key);
    }
    keypad->wantedList = {1, 7};
    open(keypad);
    EXPECT_NONFATAL_FAILURE(solve(found[1], root), "Room Z9, lock Door");
    EXPECT_FALSE(keypad->finished());
}

} // namespace
