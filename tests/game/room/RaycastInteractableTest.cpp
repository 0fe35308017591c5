// The interaction service's point test: the collection of the room object
// under a screen point, seen through the interaction camera.
#include "DragDropTestUtil.h"

#include "engine/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

using namespace dragdrop_test;

namespace {

class RaycastInteractableTest : public DragDropFixture {};

TEST_F(RaycastInteractableTest, AScreenPointFindsTheCollectionOfTheObjectUnderIt) {
    engine::GameObject* door = roomObject("Door", {-3, 0, 0}, {2, 4});
    engine::GameObject* lamp = roomObject("Lamp", {4, 1, 0});
    engine::GameObject* plain = world().createObject("Wall", room); // a collider without a collection
    plain->transform().setPosition({0, -3, 0});
    plain->addComponent<engine::BoxCollider2D>();
    step();

    struct Case {
        Vec2 at;
        engine::GameObject* expected;
    };
    for (const Case& c : {Case{{-3, 0}, door}, Case{{-2.2f, 1.8f}, door}, Case{{4, 1}, lamp}, Case{{0, 0}, nullptr},
                          Case{{0, -3}, nullptr}, Case{{4, 2.6f}, nullptr}}) {
        game::InteractableCollection* hit = controller->RaycastInteractable(screen(c.at));
        EXPECT_EQ(hit ? hit->gameObject() : nullptr, c.expected) << c.at.x << ", " << c.at.y;
    }

    // The camera moved: the same screen point sees another place.
    camera->transform().setPosition({7, 1, -10});
    EXPECT_EQ(controller->RaycastInteractable(screen({-3, 0})), lamp->getComponent<game::InteractableCollection>());

    lamp->getComponent<engine::BoxCollider2D>()->setEnabled(false);
    EXPECT_EQ(controller->RaycastInteractable(screen({-3, 0})), nullptr) << "a disabled collider is not hit";

    controller->interactionCamera = nullptr;
    EXPECT_EQ(controller->RaycastInteractable(screen({-3, 0})), nullptr) << "no camera, no point to test";
}

} // namespace
