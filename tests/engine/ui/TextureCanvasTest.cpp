// A camera canvas whose camera draws into a texture: laid out and drawn in
// the texture's pixels, and hit only through raycastCanvas.
#include "UiTestUtil.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/GraphicRaycaster.h"

namespace {

using namespace ui_test;

struct TextureCanvasTest : UiFixture {
    void SetUp() override {
        UiFixture::SetUp();
        // Needs the engine made by the base SetUp, since the renderer hooks into its frame loop.
        renderer.attach(engine->loop());
    }
    void TearDown() override {
        // Detach before the base TearDown, which destroys the engine and its loop.
        renderer.detach();
        UiFixture::TearDown();
    }
    Canvas* textureCanvas() {
        GameObject* camObject = world().createObject("PageCamera");
        camObject->transform().setPosition({0, 0, -10});
        auto* cam = camObject->addComponent<Camera>();
        // An empty mask keeps scene objects out, leaving the background and the canvas in the
        // texture.
        cam->cullingMask = 0;
        // Differs from the 200 x 100 screen, so a layout based on the screen would fail the size
        // checks.
        cam->targetTexture = RenderTexture::make(400, 300);
        cam->backgroundColor = {0, 0, 1, 1};
        texture = cam->targetTexture;
        Canvas* canvas = makeCanvas("Page");
        canvas->renderMode = CanvasRenderMode::ScreenSpaceCamera;
        canvas->worldCamera = cam;
        return canvas;
    }
    std::shared_ptr<RenderTexture> texture;
    SoftwareRenderer renderer;
};

TEST_F(TextureCanvasTest, ItLaysOutOnTheTextureAndTakesNoScreenHits) {
    Canvas* page = textureCanvas();
    EXPECT_EQ(page->pixelRect().width, 400);
    EXPECT_EQ(page->pixelRect().height, 300);
    // This centre lies outside the screen but inside the texture.
    image("Mark", page->gameObject(), {300, 250}, {40, 40}, {1, 0, 0, 1});
    frames(1);

    PointerEventData data;
    data.position = {10, 10}; // inside the 200 x 100 screen, where nothing else is
    EXPECT_TRUE(GraphicRaycaster().raycast(world(), data).empty());
    // The point is in texture pixels with y upwards, as in the layout. The mark covers x 280 to
    // 320 and y 230 to 270, so (100, 100) misses it.
    auto hits = GraphicRaycaster::raycastCanvas(*page, {300, 250});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->name(), "Mark");
    EXPECT_TRUE(GraphicRaycaster::raycastCanvas(*page, {100, 100}).empty());

    const Image pixels = texture->readPixels(); // rows from the top
    const Rgba8 mark = pixels.pixelFromBottom(300, 250);
    EXPECT_EQ(mark.r, 255) << "the canvas is drawn into the texture";
    // This pixel is counted from the top left, well away from the mark.
    EXPECT_EQ(pixels.pixel(50, 50).b, 255) << "over the page camera's background";
}

} // namespace
