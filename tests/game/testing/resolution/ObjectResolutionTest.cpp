// Selectors and screen points resolved to tagged objects: selector fields,
// sorting and index, inactive objects, UI before colliders, the nearest id
// up the parents, and drop areas preferred at a drag's end.
#include "../TestingFixture.h"
#include "../replay/ReplayFixture.h"

#include "engine/log/Log.h"
#include "game/testing/ids/CorvaneIdRegistry.h"
#include "game/testing/resolution/CorvaneObjectResolver.h"
#include "game/testing/resolution/SelectorResolver.h"

#include <gtest/gtest.h>

using game::testing::CorvaneObjectResolver;
using game::testing::CorvaneTestId;
using game::testing::Selector;
using game::testing::SelectorResolver;
using room_input_test::Centre;

namespace {

class SelectorTest : public testing_test::TestingFixture {
protected:
    CorvaneTestId* id(const std::string& testId, const std::string& text, const std::string& role = "Button") {
        auto* c = world().createObject(testId)->addComponent<CorvaneTestId>();
        c->displayText = text;
        c->objectRole = role;
        c->setTestId(testId);
        return c;
    }
    std::vector<std::string> resolve(const Selector& s) {
        std::vector<std::string> ids;
        for (CorvaneTestId* c : SelectorResolver::ResolveSelector(&s)) ids.push_back(c->testId);
        return ids;
    }
};

class PointTest : public testing_test::ReplayFixture {};

std::string named(const CorvaneTestId* c) { return c ? c->testId : std::string("none"); }

} // namespace

TEST_F(SelectorTest, FieldsMustAllHoldAndTextIgnoresCase) {
    id("menu--play", "Play");
    id("shop--play-again", "PLAY AGAIN");
    id("b-play", "play", "Collider");
    id("quit", "Quit");
    id("empty", "");
    Selector text;
    text.text = "play";
    EXPECT_EQ(resolve(text), (std::vector<std::string>{"b-play", "menu--play", "shop--play-again"}));
    Selector both = text;
    both.objectType = "Button";
    EXPECT_EQ(resolve(both), (std::vector<std::string>{"menu--play", "shop--play-again"}));
    Selector exact;
    exact.id = "Quit";
    EXPECT_TRUE(resolve(exact).empty()) << "ids compare with case";
    EXPECT_TRUE(resolve(Selector{}).empty());
    EXPECT_TRUE(SelectorResolver::ResolveSelector(nullptr).empty());
}

TEST_F(SelectorTest, IndexPicksOneInIdOrderAndInactiveObjectsNeverMatch) {
    id("c", "Play");
    id("a", "Play");
    id("b", "Play");
    id("d", "Play")->gameObject()->setActive(false);
    Selector s;
    s.text = "play";
    s.index = 1;
    EXPECT_EQ(resolve(s), (std::vector<std::string>{"b"}));
    s.index = 7;
    EXPECT_EQ(resolve(s), (std::vector<std::string>{"a", "b", "c"}));
    auto one = SelectorResolver::ResolveSelectorToOne(&s);
    EXPECT_EQ(one.MatchCount, 3);
    EXPECT_TRUE(one.IsAmbiguous);
    EXPECT_EQ(one.Target->name(), "a");

    engine::LogCapture log;
    game::testing::Command c;
    c.selector = s;
    EXPECT_EQ(named(CorvaneObjectResolver::ResolveCommand(&c)), "a");
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Ambiguous selector: 3 objects matched."));
    c.selector = {};
    c.objectId = "c";
    EXPECT_EQ(named(CorvaneObjectResolver::ResolveCommand(&c)), "c");
    EXPECT_EQ(CorvaneObjectResolver::ResolveCommand(nullptr), nullptr);
}

TEST_F(SelectorTest, WithoutEventSystemOrCameraEveryPointGivesNone) {
    id("a", "Play");
    EXPECT_EQ(CorvaneObjectResolver::Resolve({640, 360}), nullptr);
    EXPECT_EQ(CorvaneObjectResolver::ResolveDragEnd({640, 360}), nullptr);
    EXPECT_TRUE(CorvaneObjectResolver::CollectAllHitTestIds({640, 360}).empty());
}

TEST_F(PointTest, UiComesFirstAndAnUntaggedLabelResolvesToItsButton) {
    room("Box", {0, 0});
    int clicks = 0;
    engine::Button* play = button("Play", {0, 0}, &clicks); // over the box
    engine::GameObject* label = world().createObject("Label", play->gameObject());
    label->addComponent<engine::RectTransform>()->sizeDelta = {40, 20};
    label->addComponent<engine::UiImage>();
    ASSERT_EQ(label->getComponent<CorvaneTestId>(), nullptr);
    EXPECT_EQ(named(CorvaneObjectResolver::Resolve(Centre)), idOf(play));
    EXPECT_EQ(named(CorvaneObjectResolver::Resolve({Centre.x + 60, Centre.y})), "box") << "beside the button";
    EXPECT_EQ(named(CorvaneObjectResolver::Resolve({50, 50})), "none");
}

TEST_F(PointTest, TheDragEndPrefersADropAreaOverTheDraggedItem) {
    room("Key", {0, 0});
    room("Door Drop Area", {0.5f, 0});
    EXPECT_EQ(named(CorvaneObjectResolver::ResolveDragEnd(Centre)), "door-drop-area");
    room("Shelf", {-3, 0});
    EXPECT_EQ(named(CorvaneObjectResolver::ResolveDragEnd({Centre.x - 216, Centre.y})), "shelf");
}
