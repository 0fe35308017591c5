#pragma once
// The one rig of the in-room puzzle tests: a shipped room loaded headless by
// the level loader into the drag-and-drop room (main camera, input hub,
// interaction controller): its packages under the room's content object, the
// room camera over the main camera and the layer names of the game's
// configuration. Opens a close-up by tapping the room object that opens it;
// gestures go through the hub at world points. The fixtures below it
// (RulesFixture, DragDropFixture) put back the game's statics, the clock and
// the screen; this rig puts back the layer names.

#include "game/puzzles/rooms/PlacedPuzzles.h"
#include "game/puzzles/rooms/PlanarGeometry.h"
#include "game/room/DragDropTestUtil.h"

#include "engine/core/Transform.h"
#include "engine/scene/Layers.h"
#include "game/level/AddressablesHolder.h"
#include "game/level/LevelManager.h"
#include "game/level/minigame/MinigameController.h"
#include "game/level/minigame/MinigameObject.h"
#include "game/room/camera/CameraMoveController.h"
#include "game/room/zoom/ZoomZoneController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace room_puzzle_test {

using namespace dragdrop_test;
class RoomPuzzleRig : public DragDropFixture {
protected:
    void SetUp() override {
        shippedContent = kContent;
        DragDropFixture::SetUp();
        const Json layers = readJson(kContent / "config/app.json").value("layers", Json::object());
        for (const auto& [number, name] : layers.items())
            engine::Layers::setName(std::stoi(number), name.get<std::string>());
        camera->gameObject()->addComponent<game::CameraMoveController>()->mainCam = camera;
        using Type = game::AddressablesHolder::AddressableType;
        auto holder = [&](const char* name, Type type) {
            auto* o = world().createObject(name, room);
            o->addComponent<game::AddressablesHolder>()->type = type;
            return o->getComponent<game::AddressablesHolder>();
        };
        game::AddressablesHolder* objects = holder("InteractableAssets", Type::InteractableAssets);
        game::AddressablesHolder* closeUps = holder("ZoomZoneAssets", Type::ZoomZoneAssets);
        game::AddressablesHolder* listeners = holder("ActionListeners", Type::ActionListeners);
        zones = add<game::ZoomZoneController>("ZoomZones", room);
        zones->contentObj = closeUps->gameObject();
        loader = add<game::LevelManager>("Loader");
        loader->holders = {objects, closeUps, listeners};
        step();
    }
    void TearDown() override {
        DragDropFixture::TearDown();
        engine::Layers::reset();
    }

    // Loads Room `room` from its shipped level asset; false when it did not load.
    bool loadRoom(const std::string& name) {
        level = game::LevelAssets::ReadLevel(readJson(kContent / "levels" / ("Room" + name + ".json")), "Room " + name);
        if (!level) return false;
        loader->singleLevel = level;
        loader->LoadLevel(game::LevelManager::TypeOfLoading::Entry);
        for (int i = 0; i < 600 && !loader->contentLoaded; ++i) step();
        step(30);
        return loader->contentLoaded;
    }

    // Taps the room object named `trigger` and lets the close-up open.
    void openCloseUp(const std::string& trigger) {
        game::InteractableCollection* c = controller->FindCollection(trigger);
        ASSERT_TRUE(c) << "no room object " << trigger;
        tap(xy(c->gameObject()));
        wait(1.5);
    }

    void wait(double s) { step(static_cast<int>(s * 60 + 0.5)); }
    static Vec2 xy(const engine::GameObject* o) {
        const Vec3 p = o->transform().position();
        return {p.x, p.y};
    }
    void tap(const engine::GameObject* o) { tap(xy(o)); }
    using DragDropFixture::tap;
    // A drag along a circle about `centre`, starting at `radius` on the angle
    // `fromDegrees` and turning by `turnDegrees` (positive: counterclockwise),
    // a hold every 5 degrees.
    void turn(Vec2 centre, float radius, float fromDegrees, float turnDegrees) {
        auto at = [&](float degrees) {
            const float r = degrees / 57.29578f;
            return Vec2{centre.x + radius * std::cos(r), centre.y + radius * std::sin(r)};
        };
        press(at(fromDegrees));
        const int steps = std::max(2, static_cast<int>(std::abs(turnDegrees) / 5));
        for (int k = 1; k <= steps; ++k)
            moveTo(at(fromDegrees + turnDegrees * static_cast<float>(k) / static_cast<float>(steps)));
        release(at(fromDegrees + turnDegrees));
    }

    // The condition of the level's task that waits for `name`'s finish; none when no task waits.
    game::TaskCondition* conditionFor(const std::string& name) {
        for (auto& collection : level->taskCollection)
            for (auto& task : collection.tasks)
                for (auto& condition : task.conditions)
                    if (condition.conditionEvent == ConditionEvent::CompleteMiniGame &&
                        !condition.interactableNames.empty() && condition.interactableNames[0] == name)
                        return &condition;
        return nullptr;
    }
    long heardCount(const std::string& id) const { return std::count(heard.begin(), heard.end(), id + "/Normal"); }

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

    // A fresh rig with the first placed puzzle of the controller type `design` open.
    engine::GameObject* openPlaced(const std::string& design) {
        for (const Placed& p : placedPuzzles([&](const std::string& type) { return type == design; })) {
            restart();
            return open(p);
        }
        ADD_FAILURE() << design << " is placed in no room";
        return nullptr;
    }

    // The placed puzzle `name` of Room `roomName` open.
    engine::GameObject* openIn(const std::string& roomName, const std::string& name) {
        for (const Placed& p : placedPuzzles([](const std::string&) { return true; }, roomName))
            if (p.name == name) return open(p);
        ADD_FAILURE() << "Room " << roomName << " holds no " << name;
        return nullptr;
    }

    // Room `which` loaded and the close-up of `name` opened by `trigger`; its object, or none.
    engine::GameObject* openIn(const std::string& which, const std::string& trigger, const std::string& name) {
        if (!loadRoom(which)) return nullptr;
        openCloseUp(trigger);
        game::InteractableCollection* c = controller->FindCollection(name);
        return c && c->gameObject()->activeInHierarchy() ? c->gameObject() : nullptr;
    }

    // The placed puzzle `name` of Room `roomName` loaded and its close-up tapped open, with no check
    // that it opened; its object, or none.
    engine::GameObject* openPuzzle(const char* roomName, const char* name) {
        for (const Placed& p : placedPuzzles([](const std::string&) { return true; }, roomName))
            if (p.room == roomName && p.name == name) {
                if (!loadRoom(p.room)) return nullptr;
                openCloseUp(p.trigger);
                game::InteractableCollection* c = controller->FindCollection(p.name);
                return c ? c->gameObject() : nullptr;
            }
        ADD_FAILURE() << "Room " << roomName << " has no puzzle " << name;
        return nullptr;
    }
    // Where `entry` comes first in what the room heard; -1 when it never came.
    long position(const std::string& entry) const {
        auto at = std::find(heard.begin(), heard.end(), entry);
        return at == heard.end() ? -1 : at - heard.begin();
    }

    // A press and release beside every piece, at the close-up's lower left.
    void releaseBeside(engine::GameObject* o) { tap(xy(o) + Vec2{-5.5f, -3.2f}); }

    game::ZoomZoneController* zones = nullptr;
    game::LevelManager* loader = nullptr;
};

} // namespace room_puzzle_test
