/*
 * Builds the gallery scene from its JSON file and draws it through the pixel fixture, then checks
 * that the widgets exist, that two sampled buttons have the expected colours and that the Down key
 * selects the first control. SetUp connects the catalogue in the source tree to the sprite source
 * and the shared font library before the scene is built. The checks share one world and run in
 * order, so the key presses act on the scene drawn above them.
 */
#include "PixelTestUtil.h"

#include "engine/content/Catalogue.h"
#include "engine/files/FileIO.h"
#include "engine/render/CatalogueSprites.h"
#include "engine/render/PngIO.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiText.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <cstdlib>
#include <filesystem>

namespace ui_test {
namespace {

namespace fs = std::filesystem;

// The widget gallery scene at 960 x 540, its labels in the catalogue's
// fonts. With DESKBOUND_WRITE_UI_GALLERY
// set, the frame is written to docs/ui-gallery.png.
class GalleryTest : public PixelFixture {
protected:
    void SetUp() override {
        PixelFixture::SetUp();
        Screen::setSize(960, 540);
        // A fatal failure here ends the set-up and GoogleTest skips the test body, while TearDown
        // still runs.
        ASSERT_TRUE(catalogue.initialize());
        SpriteSource::set(catalogueSprites(catalogue));
        FontLibrary::shared().clear();
        EXPECT_GT(FontLibrary::shared().loadCatalogue(catalogue), 0);
    }
    // The library is shared by the whole process, so fonts left in it would reach later tests.
    void TearDown() override {
        FontLibrary::shared().clear();
        PixelFixture::TearDown();
    }
    template <class T> bool has() { return !world().findObjectsOfType<T>().empty(); }

    // Must stay above catalogue: members are initialised in declaration order, and the catalogue's
    // path is built from this one.
    fs::path source{DESKBOUND_SOURCE_DIR};
    Catalogue catalogue{source / "content"};
};

TEST_F(GalleryTest, TheGalleryHoldsOneOfEachWidgetAndRenders) {
    std::optional<std::string> text = readFile(source / "content/scenes/WidgetGallery.json");
    ASSERT_TRUE(text);
    auto result = SceneLoader::buildScene(world(), Json::parse(*text), "WidgetGallery.json", {});
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(result.problems.empty()) << result.problems.front().message;
    frames(2);

    EXPECT_TRUE(has<Button>() && has<Toggle>() && has<ToggleGroup>() && has<Slider>() && has<Scrollbar>());
    EXPECT_TRUE(has<ScrollRect>() && has<InputField>() && has<Mask>() && has<RectMask2D>() && has<SoftMask>() && has<RawImage>());
    EXPECT_TRUE(has<VerticalLayoutGroup>() && has<HorizontalLayoutGroup>() && has<GridLayoutGroup>());
    EXPECT_TRUE(has<ContentSizeFitter>() && has<LayoutElement>());
    std::vector<ImageType> types;
    for (const UiImage* image : world().findObjectsOfType<UiImage>()) types.push_back(image->type);
    for (ImageType t : {ImageType::Simple, ImageType::Sliced, ImageType::Tiled, ImageType::Filled})
        EXPECT_NE(std::find(types.begin(), types.end(), t), types.end()) << enumName(t);
    for (const char* label : {"Latin", "Cyrillic", "Chinese", "Arabic"})
        EXPECT_NE(world().find(std::string("Gallery/Scripts/") + label), nullptr) << label;

    // The Play button shows its colour; the locked one the disabled tint.
    const Rgba8 play{60, 120, 216, 255};
    EXPECT_PRED3(near, at(120, 444), play, 3);
    // The tolerance is 20 here against 3 above, so the locked button has to differ clearly, not by
    // rounding.
    EXPECT_FALSE(near(at(120, 386), play, 20));
    // Navigation starts at Play and the tint follows.
    input().injectKey(Key::Down, true);
    frames();
    EXPECT_EQ(EventSystem::current()->selectedGameObject(), world().find("Gallery/Controls/Play"));
    input().injectKey(Key::Down, false);
    frames();

    // Any value counts, even an empty one. Failed EXPECT checks above do not stop the test, so the
    // picture is still written then.
    if (std::getenv("DESKBOUND_WRITE_UI_GALLERY")) {
        std::string error;
        EXPECT_TRUE(PngIO::write(source / "docs/ui-gallery.png", renderer.frame(), &error)) << error;
    }
}

} // namespace
} // namespace ui_test
