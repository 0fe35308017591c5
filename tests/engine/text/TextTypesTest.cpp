/*
 * Loads a small scene from JSON with one UI text and one world text, then checks that each field
 * arrived in its component. A bad enum name is planted in the data to show that it is reported
 * without stopping the rest. The label's fields are then turned into layout settings at scale 2,
 * which shows how they are scaled and combined.
 */
#include "engine/EngineTypes.h"
#include "engine/render/RenderTestUtil.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/WorldText.h"
#include "engine/ui/UiText.h"

namespace text_test {
namespace {

using namespace engine;

using TextTypesTest = rendertest::RenderFixture;

TEST_F(TextTypesTest, TextFieldsLoadFromSceneDataOnBothKinds) {
    // Has to run before the scene is built, so that the type names in the JSON can be resolved.
    registerEngineTypes();
    const char* scene = R"({"name": "Texts", "objects": [
      {"name": "Label", "components": [
         {"type": "RectTransform"},
         {"type": "UiText", "fields": {"text": "<b>Hi</b>", "fontSize": 20, "alignment": "LowerRight",
                                       "font": "Fonts/Arabic", "language": "Arabic", "richText": false,
                                       "wrap": false, "justified": true, "overflow": "Ellipsis", "bestFit": true,
                                       "minSize": 12, "maxSize": 30, "lineSpacing": 1.5,
                                       "characterSpacing": 2, "rightToLeft": true, "bold": true,
                                       "outlineColor": [1, 0, 0, 0.5], "outlineWidth": 3}}]},
      {"name": "Sign", "components": [
         {"type": "WorldText", "fields": {"text": "Exit", "size": [4, 1], "pixelsPerUnit": 50,
                                          "color": [1, 0, 0, 1], "italic": true, "overflow": "Sideways"}}]}
    ]})";
    auto result = SceneLoader::buildScene(world(), Json::parse(scene), "Texts.json", {});
    // The bad overflow name is reported with its path; everything else loads.
    ASSERT_EQ(result.problems.size(), 1u);
    // The path names both the object and the field, so an author can find the bad value.
    EXPECT_NE(result.problems[0].path.find("Sign"), std::string::npos);
    EXPECT_NE(result.problems[0].path.find("overflow"), std::string::npos);

    auto* label = world().find("Label")->getComponent<UiText>();
    ASSERT_NE(label, nullptr);
    // The text is stored as written, tags included.
    EXPECT_EQ(label->text, "<b>Hi</b>");
    EXPECT_EQ(label->alignment, TextAlignment::LowerRight);
    EXPECT_EQ(label->font, "Fonts/Arabic");
    EXPECT_EQ(label->language, "Arabic");
    EXPECT_FALSE(label->richText);
    EXPECT_FALSE(label->wrap);
    EXPECT_TRUE(label->justified);
    EXPECT_EQ(label->overflow, TextOverflow::Ellipsis);
    EXPECT_TRUE(label->bestFit);
    EXPECT_EQ(label->minSize, 12);
    EXPECT_EQ(label->maxSize, 30);
    EXPECT_EQ(label->lineSpacing, 1.5f);
    EXPECT_EQ(label->characterSpacing, 2);
    EXPECT_TRUE(label->rightToLeft);
    EXPECT_TRUE(label->bold);
    EXPECT_EQ(label->outlineColor, (Color{1, 0, 0, 0.5f}));
    // Outline widths scale with the text: 3 at scale 2 gives 6.
    EXPECT_EQ(label->outline(2).width, 6);

    // Sizes are multiplied by the scale: 20 becomes 40 and the best-fit minimum 12 becomes 24.
    const TextSettings s = label->settings(2);
    EXPECT_EQ(s.size, 40);
    EXPECT_EQ(s.minSize, 24);
    // LowerRight would give Right, but justified takes precedence over the horizontal part. The
    // vertical part still comes from the alignment, as Bottom.
    EXPECT_EQ(s.horizontal, HorizontalAlignment::Justified);
    EXPECT_EQ(s.vertical, VerticalAlignment::Bottom);
    EXPECT_EQ(s.direction, TextDirection::RightToLeft);

    auto* sign = world().find("Sign")->getComponent<WorldText>();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->text, "Exit");
    EXPECT_EQ(sign->size, (Vec2{4, 1}));
    EXPECT_EQ(sign->pixelsPerUnit, 50);
    EXPECT_TRUE(sign->italic);
    // "Sideways" is not a known overflow name, so the field is left at Masked.
    EXPECT_EQ(sign->overflow, TextOverflow::Masked);
}

} // namespace
} // namespace text_test
