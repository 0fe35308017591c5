/*
 * Calls GameObject operations and reads its properties by name through the TypeRegistry, with
 * plain C++ arguments going in and Json values coming out.
 */
#include "SceneTestTypes.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace scenetest;

TEST_F(SceneFixture, GameObjectOperationsAndPropertiesByName) {
    GameObject* parent = world().createObject("Parent");
    GameObject* go = world().createObject("Door", parent);
    auto& reg = TypeRegistry::instance();
    EXPECT_TRUE(reg.invoke(*go, "SetTag", std::string("Player")));
    EXPECT_TRUE(reg.invoke(*go, "SetLayer", 5));
    EXPECT_TRUE(reg.invoke(*go, "SetName", std::string("Gate")));
    // Switches off the parent and not the child, so the child's two flags differ below: activeSelf
    // stays true while activeInHierarchy turns false.
    EXPECT_TRUE(reg.invoke(*parent, "SetActive", false));
    EXPECT_EQ(reg.readField(*go, "name"), Json("Gate"));
    EXPECT_EQ(reg.readField(*go, "tag"), Json("Player"));
    EXPECT_EQ(reg.readField(*go, "layer"), Json(5));
    EXPECT_EQ(reg.readField(*go, "activeSelf"), Json(true));
    EXPECT_EQ(reg.readField(*go, "activeInHierarchy"), Json(false));

    LogCapture capture;
    EXPECT_FALSE(reg.invoke(*go, "SetActive", 3)) << "the argument kind is checked";
    EXPECT_EQ(reg.create("GameObject"), nullptr) << "objects are not components";
}
