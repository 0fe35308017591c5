// Role and type words of tagged objects: first match wins, and the type word
// leaves out colliders and renderers.
#include "support/LevelTestUtil.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/testing/ids/ObjectRoles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using game::testing::ObjectRoles;

namespace {

// Starts the engine after the base set-up, so that the objects in the tests are created in a
// running world.
class ObjectRolesTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
    }
};

} // namespace

TEST_F(ObjectRolesTest, FirstMatchWinsAndTypeWordsSkipCollidersAndRenderers) {
    using Build = std::function<void(engine::GameObject&)>;
    // Each row adds its components to a fresh object, so the rows stay independent and the order
    // of adding is under the row's control.
    struct Case {
        const char* name;
        Build build;
        const char* role;
        const char* type;
        bool relevant;
    };
    // Rows with two components pin the precedence: image plus button must give "Button", whichever
    // was added first in the list. A collider over a renderer has the role "Collider" but the type
    // word "GameObject". The last row is the one expected to be irrelevant, so a new role needs a
    // row here with its own words.
    const std::vector<Case> cases = {
        {"button over its image", [](engine::GameObject& g) { g.addComponent<engine::UiImage>(); g.addComponent<engine::Button>(); }, "Button", "Button", true},
        {"input field", [](engine::GameObject& g) { g.addComponent<engine::InputField>(); }, "InputField", "InputField", true},
        {"toggle over its image", [](engine::GameObject& g) { g.addComponent<engine::UiImage>(); g.addComponent<engine::Toggle>(); }, "Toggle", "Toggle", true},
        {"slider", [](engine::GameObject& g) { g.addComponent<engine::Slider>(); }, "Slider", "Slider", true},
        {"scroll view", [](engine::GameObject& g) { g.addComponent<engine::ScrollRect>(); }, "ScrollRect", "ScrollRect", true},
        {"image", [](engine::GameObject& g) { g.addComponent<engine::UiImage>(); }, "Image", "Image", true},
        {"text", [](engine::GameObject& g) { g.addComponent<engine::UiText>(); }, "Text", "Text", true},
        {"canvas", [](engine::GameObject& g) { g.addComponent<engine::Canvas>(); }, "Canvas", "Canvas", true},
        {"collider over a renderer", [](engine::GameObject& g) { g.addComponent<engine::SpriteRenderer>(); g.addComponent<engine::BoxCollider2D>(); }, "Collider", "GameObject", true},
        {"renderer", [](engine::GameObject& g) { g.addComponent<engine::SpriteRenderer>(); }, "Renderer", "GameObject", true},
        {"nothing", [](engine::GameObject&) {}, "GameObject", "GameObject", false},
    };
    // All rows hang under one canvas, which is a plain parent here and is not itself checked.
    engine::GameObject* canvas = world().createObject("Canvas");
    canvas->addComponent<engine::RectTransform>();
    canvas->addComponent<engine::Canvas>();
    for (const Case& c : cases) {
        // The checks below compare short words that repeat between rows; the trace adds the row's
        // name to a failure.
        SCOPED_TRACE(c.name);
        engine::GameObject* go = world().createObject(c.name, canvas);
        // Every object gets a RectTransform before its own components, the "nothing" row included.
        // That row therefore also shows that a RectTransform alone gives neither a role nor
        // relevance.
        go->addComponent<engine::RectTransform>();
        c.build(*go);
        EXPECT_EQ(ObjectRoles::detectObjectRole(*go), c.role);
        EXPECT_EQ(ObjectRoles::objectType(*go), c.type);
        EXPECT_EQ(ObjectRoles::isRelevant(*go), c.relevant);
    }
}
