#include "UiTestUtil.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiText.h"

namespace ui_test {
namespace {

class UiTestCounter : public Behaviour {
public:
    int total = 0;
    void add(int n) { total += n; }
};

using SceneDataTest = UiFixture;

TEST_F(SceneDataTest, ASceneBuildsACanvasWhoseButtonCallsARegisteredMethod) {
    TypeRegistry::instance().addComponent<UiTestCounter, Behaviour>("UiTestCounter").method("Add", &UiTestCounter::add);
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
    EXPECT_TRUE(result.problems.empty()) << result.problems.front().message;
    frames();

    GameObject* play = world().find("Canvas/Play");
    ASSERT_NE(play, nullptr);
    auto* rt = play->getComponent<RectTransform>();
    expectRect(rt->screenRect(), {10, 10, 50, 20}); // canvas scale 0.5
    EXPECT_EQ(rt->canvas()->sortingOrder, 3);
    EXPECT_EQ(play->getComponent<UiImage>()->type, ImageType::Filled);
    EXPECT_FLOAT_EQ(play->getComponent<UiImage>()->effectiveAlpha(), 0.5f);
    EXPECT_EQ(world().find("Canvas/Play/Label")->getComponent<UiText>()->alignment, TextAlignment::LowerRight);
    EXPECT_FLOAT_EQ(EventSystem::current()->dragThreshold, 5);
    auto* list = world().find("Canvas/List")->getComponent<ScrollRect>();
    EXPECT_EQ(list->content.get(), world().find("Canvas/List/Items")->getComponent<RectTransform>());
    EXPECT_FALSE(list->inertia);

    mouseClick({30, 20});
    mouseClick({30, 20});
    EXPECT_EQ(world().find("Counter")->getComponent<UiTestCounter>()->total, 4);
    EXPECT_EQ(TypeRegistry::instance().readField(*play->getComponent<Button>(), "isInteractable"), Json(true));
}

} // namespace
} // namespace ui_test
