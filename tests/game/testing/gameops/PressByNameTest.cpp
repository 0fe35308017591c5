// Press by name with retries, on the fake clock.
#include "../TestingFixture.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/hints/HintHandController.h"
#include "game/room/InteractableCollection.h"
#include "game/room/input/InputManager.h"
#include "game/room/input/NewInputController.h"
#include "game/testing/press/PressByName.h"

#include <gtest/gtest.h>

using game::testing::PressByName;
using testing_test::TestingFixture;

namespace {

class PressByNameTest : public TestingFixture {
protected:
    void SetUp() override {
        TestingFixture::SetUp();
        engine::Screen::setSize(800, 600);
        engine::GameObject* cam = world().createObject("Main Camera");
        cam->setTag("MainCamera");
        cam->addComponent<engine::Camera>();
        hub = world().createObject("Hub")->addComponent<game::InputManager>();
        world().createObject("Hints")->addComponent<game::HintHandController>();
    }
    engine::GameObject* roomObject(const std::string& name, engine::Vec3 at = {}) {
        engine::GameObject* go = world().createObject(name);
        go->transform().setPosition(at);
        go->addComponent<engine::BoxCollider2D>();
        go->addComponent<game::InteractableCollection>()->interactableName = name;
        return go;
    }
    // Real seconds until the status leaves "pending"; -1 when it never does within `limit`.
    double secondsUntilSettled(double limit) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (PressByName::GetPressVirtualStatus() != "pending") return i / 60.0;
            realSeconds(1 / 60.0);
        }
        return -1;
    }
    game::InputManager* hub = nullptr;
};

} // namespace

TEST_F(PressByNameTest, TapsAtOnceWhenItCan) {
    roomObject("lamp");
    EXPECT_EQ(PressByName::PressVirtual("lamp"), "true");
    EXPECT_EQ(PressByName::GetPressVirtualStatus(), "true");
    EXPECT_FALSE(hub->IsMousePressed()); // pressed and released in the same frame
}

TEST_F(PressByNameTest, RetriesWhileBlockedAndSucceedsOnceInputIsBack) {
    roomObject("lamp");
    game::NewInputController::inputEnabled = false;
    EXPECT_EQ(PressByName::PressVirtual("lamp"), "pending");
    EXPECT_EQ(PressByName::PressVirtual("other"), "pending"); // a second press changes nothing
    realSeconds(0.7); // attempts 1 (0.2 s) and 2 (0.6 s) see the blocker
    EXPECT_EQ(PressByName::GetPressVirtualStatus(), "pending");
    game::NewInputController::inputEnabled = true;
    const double settled = secondsUntilSettled(2);
    EXPECT_GE(settled, 0.25); // attempt 3 comes 1.2 s after the start
    EXPECT_EQ(PressByName::GetPressVirtualStatus(), "true");
}

TEST_F(PressByNameTest, GivesUpAfterTenAttemptsAndEightSeconds) {
    EXPECT_EQ(PressByName::PressVirtual("ghost"), "pending"); // not found
    realSeconds(7.9);
    EXPECT_EQ(PressByName::GetPressVirtualStatus(), "pending");
    realSeconds(0.4); // each pause ends on the frame after it runs out
    EXPECT_EQ(PressByName::GetPressVirtualStatus(), "false");

    // Off the right edge of the screen: found, active, never tapped.
    roomObject("far", {1000, 0, 0});
    EXPECT_EQ(PressByName::PressVirtual("far"), "pending");
    realSeconds(8.5);
    EXPECT_EQ(PressByName::GetPressVirtualStatus(), "false");
}

TEST_F(PressByNameTest, ResetStopsARetryAndHoldLastsItsGameTime) {
    EXPECT_EQ(PressByName::PressVirtual("ghost"), "pending");
    PressByName::ResetTestState();
    EXPECT_EQ(PressByName::GetPressVirtualStatus(), "true");
    realSeconds(9);
    EXPECT_EQ(PressByName::GetPressVirtualStatus(), "true"); // the stopped routine set nothing

    roomObject("lever");
    EXPECT_EQ(PressByName::PressVirtual("lever", "1.5"), "true");
    realSeconds(1.0);
    EXPECT_TRUE(hub->IsMousePressed());
    realSeconds(0.7);
    EXPECT_FALSE(hub->IsMousePressed());
}

TEST_F(PressByNameTest, RetryPausesGrowToOneSecond) {
    const float expected[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    float total = 0;
    for (int n = 1; n <= PressByName::kMaxAttempts; ++n) {
        EXPECT_FLOAT_EQ(PressByName::RetryDelay(n), expected[n - 1]) << n;
        total += PressByName::RetryDelay(n);
    }
    EXPECT_FLOAT_EQ(total, 8.0f);
}
