#pragma once
// A room camera for tests: a main camera over a 1280 x 720 screen (aspect
// 16:9) at (0, 0, -10) with an orthographic size of 5, its controller, and a
// background whose collider is `width` wide (its height is forced to
// 12.404). With the default width of 28 the bounds at size 5 are
// x +-5.111 and y +-1.202; frames are 1/60 s.

#include "support/LevelTestUtil.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/room/InteractableCollection.h"
#include "game/room/camera/Background.h"
#include "game/room/camera/CameraMoveController.h"

namespace camera_test {

using engine::Vec3;

constexpr float Aspect = 1280.0f / 720.0f;

class CameraFixture : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        engine::Screen::setSize(1280, 720);
        auto* cam = world().createObject("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().setPosition({0, 0, -10});
        camera = cam->addComponent<engine::Camera>();
        camera->orthographicSize = 5;
        controller = add<game::CameraMoveController>("CameraMoveController");
        step();
    }

    engine::GameObject* background(float width = 28, Vec3 scale = {1, 1, 1}) {
        auto* go = world().createObject("Background");
        go->transform().setPosition({0, 0, 1});
        go->transform().setLocalScale(scale);
        go->addComponent<engine::BoxCollider2D>()->setSize({width, 4});
        go->addComponent<game::InteractableCollection>()->interactableName = "Background";
        go->addComponent<game::Background>();
        step();
        return go;
    }

    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock.advance(1 / 60.0);
            frames(1);
        }
    }
    Vec3 at() const { return camera->transform().position(); }
    float size() const { return camera->orthographicSize; }
    static float boundX(float width, float orthoSize) { return width * 0.5f - orthoSize * Aspect; }

    engine::Camera* camera = nullptr;
    game::CameraMoveController* controller = nullptr;
};

} // namespace camera_test
