#pragma once
// A room for drag and drop: the rule engine and event holder (RulesFixture),
// a main camera (screen 1280 x 720, orthographic size 5: 72 pixels per world
// unit, the screen centre at the world origin), the input hub and an
// interaction controller whose object holds the room objects. Input goes
// through the hub with screen points; frames step the fixed-step triggers.

#include "support/RulesTestUtil.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/room/DropSpotObject.h"
#include "game/room/InteractionController.h"
#include "game/room/assetbar/AssetBar.h"
#include "game/room/input/InputManager.h"
#include "game/room/input/NewInputController.h"

namespace dragdrop_test {

using namespace rules_test;
using engine::Vec2;
using engine::Vec3;
using Log = std::vector<std::string>;

class DragDropFixture : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        game::NewInputController::inputEnabled = true;
        game::InputManager::forcePointerOverUI = false;
        auto* cam = world().createObject("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().setPosition({0, 0, -10});
        camera = cam->addComponent<engine::Camera>();
        hub = add<game::InputManager>("InputManager");
        room = world().createObject("Content");
        controller = room->addComponent<game::InteractionController>();
        controller->interactionCamera = camera;
        events->interactableDroppedOn.add([this](game::InteractableObject* a, game::InteractableObject* b) {
            dropped.push_back(nameOf(a) + " on " + nameOf(b));
        });
        events->interactableClicked.add([this](game::InteractableObject* o) { dropped.push_back("clicked " + nameOf(o)); });
        step();
    }

    static std::string nameOf(game::InteractableObject* o) { return o ? o->GetInteractableName() : "nothing"; }

    static Vec3 screen(Vec2 world) { return {640 + 72 * world.x, 360 + 72 * world.y, 0}; }

    // A room object with a box collider of `size` at a world point.
    engine::GameObject* roomObject(const std::string& name, Vec3 at, Vec2 size = {1, 1}) {
        auto* go = world().createObject(name, room);
        go->transform().setPosition(at);
        go->addComponent<engine::BoxCollider2D>()->setSize(size);
        go->addComponent<game::InteractableCollection>()->interactableName = name;
        return go;
    }
    template <class... Kinds> engine::GameObject* withKinds(engine::GameObject* go) {
        (go->addComponent<Kinds>(), ...);
        go->getComponent<game::InteractableCollection>()->GetInteractables();
        return go;
    }
    // A 2 x 2 drop spot (plus other kinds, in component order).
    template <class... Kinds> game::DropSpotObject* spot(const std::string& name, Vec2 at) {
        auto* go = roomObject(name, {at.x, at.y, 0}, {2, 2});
        (go->addComponent<Kinds>(), ...);
        auto* s = go->addComponent<game::DropSpotObject>();
        go->getComponent<game::InteractableCollection>()->GetInteractables();
        return s;
    }

    // One frame of 1/60 s (one fixed step), real time moving along.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock.advance(1 / 60.0);
            frames(1);
        }
    }
    void press(Vec2 at) {
        hub->Pressed(screen(at));
        step();
    }
    // Hold updates to a point, with frames for the triggers to see it.
    void moveTo(Vec2 at) {
        hub->Holding(screen(at));
        step(2);
    }
    void release(Vec2 at) {
        hub->Relesed(screen(at));
        step();
    }
    void drag(Vec2 from, Vec2 to) {
        press(from);
        moveTo(to);
        release(to);
    }
    void tap(Vec2 at) {
        hub->Pressed(screen(at));
        hub->Relesed(screen(at));
        step();
    }

    // The bar with `name`'s entry selected.
    game::AssetBar* selectInBar(const std::string& name) {
        if (!bar) {
            bar = add<game::AssetBar>("AssetBar");
            game::AssetBar::instance = bar;
        }
        bar->selected = item(name)->gameObject();
        return bar;
    }

    Log takeDropped() { return std::exchange(dropped, {}); }

    engine::Camera* camera = nullptr;
    game::InputManager* hub = nullptr;
    engine::GameObject* room = nullptr;
    game::InteractionController* controller = nullptr;
    game::AssetBar* bar = nullptr;
    Log dropped; // drops and clicks, in order
};

// A level whose open conditions are drops of these pairs, each with reaction
// id "<first>-<second>".
inline std::string dropsLevel(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string conditions;
    for (const auto& [a, b] : pairs) {
        if (!conditions.empty()) conditions += ",";
        conditions += cond("DroppedOn", "\"" + a + "\", \"" + b + "\"", a + "-" + b);
    }
    return levelWith(R"({"taskCollectionName": "A", "tasks": [{"conditions": [)" + conditions + R"(]}]})");
}

} // namespace dragdrop_test
