/*
 * Builds UI scenes from JSON through SceneLoader and checks that the resulting components hold the
 * values given and work when used. The first test follows a button's click to a method registered
 * with TypeRegistry; the second covers nested records, enums, explicit navigation and how a bad
 * value is reported. Both run frames after building and before they look at layout or send input.
 */
#include "UiTestUtil.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiText.h"

namespace ui_test {
namespace {

// A component with no UI of its own; the total shows how often, and with what argument, the
// button's call from the data reached it.
class UiTestCounter : public Behaviour {
public:
    int total = 0;
    void add(int n) { total += n; }
};

using SceneDataTest = UiFixture;

TEST_F(SceneDataTest, ASceneBuildsACanvasWhoseButtonCallsARegisteredMethod) {
    // Has to come before the scene is built, since the data names both the type and "Add" by these
    // strings.
    TypeRegistry::instance().addComponent<UiTestCounter, Behaviour>("UiTestCounter").method("Add", &UiTestCounter::add);
    // References take two forms here: the button's target uses the number given as the Counter's
    // id, while the scroll view's content uses an object path plus a component type. That path
    // names Items, which appears only further down, as a child of the very object that refers to
    // it.
    const char* scene = R"({"name": "Menu", "objects": [
      {"name": "EventSystem", "components": [{"type": "EventSystem", "fields": {"dragThreshold": 5}}]},
      {"name": "Counter", "id": 1, "components": [{"type": "UiTestCounter"}]},
      {"name": "Canvas", "components": [
         {"type": "RectTransform"},
         {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 3}},
         {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [400, 200],
                                             "matchWidthOrHeight": 0}},
         {"type": "CanvasGroup", "fields": {"alpha": 0.5}}],
       "children": [
         {"name": "Play", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                                 "anchoredPosition": [20, 20], "sizeDelta": [100, 40]}},
            {"type": "UiImage", "fields": {"color": "#00FF00", "type": "Filled", "fillAmount": 0.5}},
            {"type": "Button", "fields": {"onClickCalls": {"calls": [
               {"target": {"ref": 1}, "method": "Add", "argument": 2}]}}}],
          "children": [
            {"name": "Label", "components": [
               {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
               {"type": "UiText", "fields": {"text": "PLAY", "fontSize": 20, "alignment": "LowerRight"}}]}]},
         {"name": "List", "components": [
            {"type": "RectTransform"},
            {"type": "ScrollRect", "fields": {"content": {"path": "Canvas/List/Items", "component": "RectTransform"},
                                              "inertia": false}}],
          "children": [{"name": "Items", "components": [
            {"type": "RectTransform"},
            {"type": "VerticalLayoutGroup", "fields": {"spacing": 4, "controlContentHeight": false}}]}]}]}
    ]})";
    auto result = SceneLoader::buildScene(world(), Json::parse(scene), "Menu.json", {});
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(result.problems.empty()) << result.problems.front().message;
    // The scaler and layout take effect in a frame; the rectangles below depend on it.
    frames();

    GameObject* play = world().find("Canvas/Play");
    ASSERT_NE(play, nullptr);
    auto* rt = play->getComponent<RectTransform>();
    // The screen is 200 wide and the reference 400, and matching by width alone gives 200 / 400 =
    // 0.5. Position (20, 20) and size 100 x 40 are halved to match.
    expectRect(rt->screenRect(), {10, 10, 50, 20}); // canvas scale 0.5
    EXPECT_EQ(rt->canvas()->sortingOrder, 3);
    EXPECT_EQ(play->getComponent<UiImage>()->type, ImageType::Filled);
    // The image's own colour is opaque, so the half comes from the CanvasGroup on its parent.
    EXPECT_FLOAT_EQ(play->getComponent<UiImage>()->effectiveAlpha(), 0.5f);
    EXPECT_EQ(world().find("Canvas/Play/Label")->getComponent<UiText>()->alignment, TextAlignment::LowerRight);
    EXPECT_FLOAT_EQ(EventSystem::current()->dragThreshold, 5);
    auto* list = world().find("Canvas/List")->getComponent<ScrollRect>();
    // Compares pointers: the path must have led to the very component in the scene, not to an
    // equal one.
    EXPECT_EQ(list->content.get(), world().find("Canvas/List/Items")->getComponent<RectTransform>());
    EXPECT_FALSE(list->inertia);

    // Inside the button's screen rectangle, x 10 to 60 and y 10 to 30. Each click calls Add with
    // 2, so two of them make 4.
    mouseClick({30, 20});
    mouseClick({30, 20});
    EXPECT_EQ(world().find("Counter")->getComponent<UiTestCounter>()->total, 4);
    EXPECT_EQ(TypeRegistry::instance().readField(*play->getComponent<Button>(), "isInteractable"), Json(true));
}

// Values are checked on the components first, then the keyboard is used to show that the slider's
// direction and limits are obeyed.
TEST_F(SceneDataTest, SelectableRecordsAndExplicitNeighboursComeFromData) {
    const char* scene = R"({"name": "Menu", "objects": [
      {"name": "EventSystem", "components": [{"type": "EventSystem", "fields": {"repeatDelay": 0.25,
         "firstSelectedGameObject": {"path": "Canvas/Volume"}}}]},
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "Volume", "components": [{"type": "RectTransform"}, {"type": "UiImage"},
           {"type": "Slider", "fields": {"minValue": 1, "maxValue": 5, "wholeNumbers": true, "value": 3,
              "direction": "TopToBottom", "transition": "SpriteSwap",
              "spriteState": {"pressedSprite": "ui/pressed"},
              "colors": {"pressedColor": "#FF0000", "fadeDuration": 0.5},
              "navigation": {"mode": "Explicit", "selectOnDown": {"path": "Canvas/Back", "component": "Button"}}}}]},
        {"name": "Back", "components": [{"type": "RectTransform"}, {"type": "UiImage", "fields": {"type": "Sliced",
           "border": {"left": 4, "top": 2}}}, {"type": "Button"}]}]}
    ]})";
    auto result = SceneLoader::buildScene(world(), Json::parse(scene), "Menu.json", {});
    // Stops the test here, as the lookups below are dereferenced without a check.
    ASSERT_TRUE(result.problems.empty()) << result.problems.front().message;
    frames();
    auto* volume = world().find("Canvas/Volume")->getComponent<Slider>();
    EXPECT_FLOAT_EQ(volume->value, 3);
    EXPECT_EQ(volume->direction, SlideDirection::TopToBottom);
    EXPECT_EQ(volume->transition, SelectableTransition::SpriteSwap);
    EXPECT_EQ(volume->spriteState.pressedSprite, "ui/pressed");
    // Red was given as #FF0000, so green must read 0.
    EXPECT_FLOAT_EQ(volume->colors.pressedColor.g, 0);
    EXPECT_FLOAT_EQ(volume->colors.fadeDuration, 0.5f);
    EXPECT_FLOAT_EQ(volume->colors.normalColor.r, 1); // unnamed fields keep their defaults
    // The neighbour given in the data is returned as it stands; with Explicit mode and no entry
    // for up, the next check finds none.
    EXPECT_EQ(volume->findSelectableOnDown(), world().find("Canvas/Back")->getComponent<Button>());
    EXPECT_EQ(volume->findSelectableOnUp(), nullptr);
    auto* back = world().find("Canvas/Back")->getComponent<UiImage>();
    EXPECT_FLOAT_EQ(back->border.left, 4);
    // Only left and top were given, so right stays at its default.
    EXPECT_FLOAT_EQ(back->border.right, 0);
    EXPECT_FLOAT_EQ(EventSystem::current()->repeatDelay, 0.25f);
    tapKey(Key::Down); // selects the first object
    tapKey(Key::Down); // the slider's own axis: a step towards its end
    // Whole numbers step by 1, so 3 becomes 4. Down changed the value instead of moving to Back,
    // although Back is the explicit neighbour below.
    EXPECT_FLOAT_EQ(volume->value, 4);
    // (4 - 1) / (5 - 1) = 0.75, read by field name through the registry as Json.
    EXPECT_EQ(TypeRegistry::instance().readField(*volume, "normalizedValue"), Json(0.75));

    // A bad value is reported with its path and the rest still loads.
    const char* bad = R"({"name": "Bad", "objects": [{"name": "Knob", "components": [
      {"type": "Slider", "fields": {"direction": "Sideways", "maxValue": 9}}]}]})";
    auto broken = SceneLoader::buildScene(world(), Json::parse(bad), "Bad.json", {});
    // Must be an ASSERT: the next line calls front(), which is undefined on an empty list.
    ASSERT_FALSE(broken.problems.empty());
    // The path is made of the object, a slash, the component type, a dot and the field.
    EXPECT_EQ(broken.problems.front().path, "Knob/Slider.direction");
    // maxValue follows the bad field in the same record, so a bad value does not end the reading
    // of its component.
    EXPECT_FLOAT_EQ(world().find("Knob")->getComponent<Slider>()->maxValue, 9);
}

} // namespace
} // namespace ui_test
