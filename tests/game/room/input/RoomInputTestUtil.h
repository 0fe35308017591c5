#pragma once
// A room for input tests: a main camera over a 1280 x 720 screen with an
// orthographic size of 5 (72 pixels per world unit, the screen centre at the
// world origin), the interaction events and the input hub, and recording
// room objects and mini-game controllers that write down what they get.
#include "support/LevelTestUtil.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "game/level/minigame/MiniGameInputController.h"
#include "game/room/InteractableCollection.h"
#include "game/room/InteractableObject.h"
#include "game/room/InteractableObjectEvents.h"
#include "game/room/input/InputManager.h"
#include "game/room/input/NewInputController.h"
#include "game/ui/LoadingPanel.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace room_input_test {

using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;
using Log = std::vector<std::string>;

constexpr Vec2 Centre{640, 360};
constexpr Vec2 Empty{100, 100};
constexpr float PixelsPerUnit = 72;

// A room object that writes down what the hub hands it.
class RecordingInteractable : public game::InteractableObject {
public:
    Log* log = nullptr;
    void MouseDown(Vec3) override { log->push_back(label() + " down"); }
    void MouseDrag(Vec3) override { ++drags; }
    void MouseUp(Vec3, bool isClick) override { log->push_back(label() + (isClick ? " click" : " up")); }
    std::string label() const { return gameObject()->name(); }
    int drags = 0;
};

// A mini-game controller that writes down its calls; `onPressed` and
// `onReleased` let a test act inside the dispatch.
class RecordingController : public game::MiniGameInputController {
public:
    Log* log = nullptr;
    std::function<void()> onPressed, onReleased;
    void Pressed(Vec2, engine::RaycastHit2D hit) override {
        log->push_back(label() + " pressed" + (hit ? " hit" : ""));
        if (onPressed) onPressed();
    }
    void Holding(Vec2) override { ++holds; }
    void Released(Vec2, bool isClick, engine::RaycastHit2D) override {
        log->push_back(label() + (isClick ? " click" : " released"));
        if (onReleased) onReleased();
    }
    void MiniGameSkipped() override {
        MiniGameInputController::MiniGameSkipped();
        log->push_back(label() + " skipped");
    }
    std::string label() const { return gameObject()->name(); }
    int holds = 0;
};

class RoomInputFixture : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        game::LoadingPanel::loadingShown = false;
        startEngine();
        auto* cam = world().createObject("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().setPosition({0, 0, -10});
        cam->addComponent<engine::Camera>();
        add<game::InteractableObjectEvents>("Events");
        hub = add<game::InputManager>("InputManager");
    }

    // A 2 x 2 room object with a collider at a world point.
    RecordingInteractable* roomObject(const std::string& name, Vec2 at) {
        auto* go = world().createObject(name);
        go->transform().setPosition({at.x, at.y, 0});
        go->addComponent<engine::BoxCollider2D>()->setSize({2, 2});
        go->addComponent<game::InteractableCollection>()->interactableName = name;
        auto* o = go->addComponent<RecordingInteractable>();
        o->log = &log;
        go->getComponent<game::InteractableCollection>()->GetInteractables();
        return o;
    }
    RecordingController* controller(const std::string& name) {
        auto* c = add<RecordingController>(name);
        c->log = &log;
        return c;
    }

    // One frame of 1/60 s, real time moving along.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock.advance(1 / 60.0);
            frames(1);
        }
    }
    engine::InputSystem& input() { return engine->input(); }
    Log take() { return std::exchange(log, {}); }

    game::InputManager* hub = nullptr;
    Log log;
};

} // namespace room_input_test
