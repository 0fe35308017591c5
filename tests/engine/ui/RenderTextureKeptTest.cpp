// A render texture whose camera's draws are as the frame before keeps its
// pixels and is not drawn; each kind of change to what it shows draws it
// again (where it can, only the pixels under what changed), and the bytes
// are always those of drawing it whole every frame.
#include "PixelTestUtil.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiText.h"

#include <functional>
#include <string>

namespace ui_test {
namespace {

constexpr int kPageLayer = 3;

// Paints the whole target from a module above ui: nothing says what it draws.
class Stripes : public Graphic {
public:
    void paint(Image& target, const Rect&) const override {
        for (int x = 0; x < target.width(); x += 4) target.setPixel(x, 0, Rgba8{255, 0, 255, 255});
    }
};

// A page camera draws a world sprite and a camera canvas into an 80 x 40
// texture (10 pixels a unit), which an overlay shows on the screen; the
// page shows a second camera's texture and one written in code.
class RenderTextureKeptTest : public PixelFixture {
protected:
    void SetUp() override {
        PixelFixture::SetUp();
        useDejaVuAsDefaultFont();
        sprites["ui/white"] = Image(4, 4, kWhite);
        Image ramp(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                ramp.setPixel(x, y, Rgba8{static_cast<uint8_t>(x * 30), 90, static_cast<uint8_t>(y * 30), 255});
        sprites["ui/ramp"] = ramp;
        Camera::main()->cullingMask = ~(1u << kPageLayer);

        pageCamera = camera("PageCamera", {100, 0, -10}, 1u << kPageLayer, {0.9f, 0.85f, 0.7f, 1});
        pageCamera->orthographicSize = 2;
        page = RenderTexture::make(80, 40, FilterMode::Point);
        pageCamera->targetTexture = page;

        GameObject* go = world().createObject("Stamp");
        go->setLayer(kPageLayer);
        go->transform().setPosition({97, 0, 0});
        sprite = go->addComponent<SpriteRenderer>();
        sprite->setSprite(SpriteImage::fromTexture(Texture::make(Image(20, 20, kRed), FilterMode::Point), 10));

        Canvas* canvas = makeCanvas("Page");
        canvas->renderMode = CanvasRenderMode::ScreenSpaceCamera;
        canvas->worldCamera = pageCamera;
        GameObject* root = canvas->gameObject();
        panel = image("Panel", root, {10, 30}, {12, 12}, {0, 0.5f, 1, 1});
        badge = image("Badge", root, {26, 30}, {12, 12});
        badge->sprite = "ui/ramp";
        title = label("Title", root, {60, 32}, {40, 14});
        title->text = "Page";

        GameObject* row = rect("Row", root, {{0, 0}, {0, 0}, {0, 0}, {50, 4}, {30, 8}});
        rowLayout = row->addComponent<HorizontalLayoutGroup>();
        rowLayout->spacing = 2;
        for (const char* name : {"A", "B"}) {
            Placement p;
            p.size = {8, 8};
            rect(name, row, p)->addComponent<UiImage>()->color = {1, 1, 0, 1};
        }
        window = image("Window", root, {10, 10}, {10, 10}, {0.2f, 0.2f, 0.2f, 1});
        window->gameObject()->addComponent<Mask>();
        image("Inside", window->gameObject(), {14, 14}, {10, 10}, {0, 1, 0, 1});
        faded = rect("Faded", root, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})->addComponent<CanvasGroup>();
        image("Veil", faded->gameObject(), {26, 10}, {8, 8}, {1, 1, 1, 1});

        insetCamera = camera("InsetCamera", {-100, 0, -10}, 0, {0, 1, 0, 1});
        insetCamera->depth = -1; // drawn before the page that shows it
        insetCamera->targetTexture = RenderTexture::make(8, 8, FilterMode::Point);
        auto* inset = rect("Inset", root, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {38, 10}, {8, 8}})->addComponent<RawImage>();
        inset->renderTexture = insetCamera->targetTexture;
        written = RenderTexture::make(4, 4, FilterMode::Point);
        written->texture()->image().fill(kBlue);
        auto* shown = rect("Written", root, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {48, 20}, {6, 6}})->addComponent<RawImage>();
        shown->renderTexture = written;

        GameObject* screen = makeCanvas("Screen", 1)->gameObject();
        auto* onScreen = rect("Shown", screen, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 50}, {160, 80}})->addComponent<RawImage>();
        onScreen->renderTexture = page;
    }
    void TearDown() override {
        FontLibrary::shared().clear();
        PixelFixture::TearDown();
    }

    Camera* camera(const std::string& name, Vec3 position, uint32_t cullingMask, Color background) {
        GameObject* go = world().createObject(name);
        go->transform().setPosition(position);
        auto* cam = go->addComponent<Camera>();
        cam->cullingMask = cullingMask;
        cam->backgroundColor = background;
        return cam;
    }
    UiText* label(const std::string& name, GameObject* parent, Vec2 centre, Vec2 size) {
        Placement p;
        p.anchorMin = p.anchorMax = {0, 0};
        p.position = centre;
        p.size = size;
        auto* t = rect(name, parent, p)->addComponent<UiText>();
        t->fontSize = 10;
        t->color = {0.1f, 0.1f, 0.1f, 1};
        return t;
    }

    // Frames until one keeps the page (a change a frame before draws it
    // once more); false when none in ten does.
    bool quiet() {
        for (int i = 0; i < 10; ++i) {
            frames();
            if (renderer.stats().texturesKept == 2) return true; // the page and the inset
        }
        return false;
    }
    // The page and the screen drawn with every render texture drawn, from
    // nothing: they must come out as the renderer keeping them left them.
    void expectAsDrawnAnew(const std::string& what) {
        const Image kept = page->readPixels();
        const Image frame = renderer.frame();
        page->texture()->image().fill({});
        renderer.setKeepsUnchanged(false);
        renderer.renderFrame(world());
        renderer.setKeepsUnchanged(true);
        EXPECT_EQ(page->readPixels(), kept) << what << ": the page";
        EXPECT_EQ(renderer.frame(), frame) << what << ": the screen";
    }

    std::shared_ptr<RenderTexture> page, written;
    Camera* pageCamera = nullptr;
    Camera* insetCamera = nullptr;
    SpriteRenderer* sprite = nullptr;
    UiImage* panel = nullptr;
    UiImage* badge = nullptr;
    UiImage* window = nullptr;
    UiText* title = nullptr;
    CanvasGroup* faded = nullptr;
    HorizontalLayoutGroup* rowLayout = nullptr;
};

TEST_F(RenderTextureKeptTest, APageIsDrawnAgainOnlyWhenWhatItShowsChanges) {
    frames(); // the first frame also blackens the new framebuffer
    ASSERT_TRUE(quiet()) << "a page nothing changes on is drawn every frame";
    const int64_t screenOnly = renderer.stats().pixelsWritten;
    expectAsDrawnAnew("nothing changed");
    ASSERT_TRUE(quiet());
    // Kept, the page and the inset cost nothing: the screen's clear and the
    // 160 x 80 picture of the page on it.
    EXPECT_EQ(screenOnly, 200 * 100 + 160 * 80);

    GameObject* hideable = panel->gameObject();
    auto clip = AnimationClip::fromJson(Json::parse(R"({"length": 0.05, "curves": [
        {"property": "localPosition.y", "curve": {"keys": [{"time": 0, "value": 0}, {"time": 0.05, "value": 1}]}}]})"),
                                        "test/Rise");
    ASSERT_NE(clip, nullptr);
    auto* rise = sprite->gameObject()->addComponent<Animation>();
    rise->playAutomatically = false;
    rise->setClip(clip);

    struct Case {
        const char* name;
        std::function<void()> change;
        bool partly; // only the pixels under what changed are drawn (not a change to every draw, nor to their number)
    } cases[] = {
        {"a world sprite moves", [&] { sprite->gameObject()->transform().setPosition({98, 0, 0}); }, true},
        {"a world sprite's colour", [&] { sprite->color = {0.5f, 0.5f, 0.5f, 1}; }, true},
        {"an image's colour", [&] { panel->color = {1, 0, 0, 1}; }, true},
        {"an image's sprite", [&] { badge->sprite = "ui/white"; }, true},
        {"a text's words", [&] { title->text = "Pages"; }, true},
        {"a text's colour", [&] { title->color = {0.8f, 0.1f, 0.1f, 1}; }, true},
        {"a canvas group's alpha", [&] { faded->alpha = 0.5f; }, true},
        {"an object hidden", [&] { hideable->setActive(false); }, false},
        {"an object shown", [&] { hideable->setActive(true); }, false},
        {"a layout group's spacing", [&] { rowLayout->spacing = 6; }, true},
        {"a mask moves", [&] { window->rectTransform()->anchoredPosition = {12, 12}; }, true},
        {"the camera moves", [&] { pageCamera->transform().setPosition({100.5f, 0, -10}); }, true},
        {"the camera's background", [&] { pageCamera->backgroundColor = {0.7f, 0.85f, 0.9f, 1}; }, false},
        {"a texture it shows is drawn anew", [&] { insetCamera->backgroundColor = {1, 0, 1, 1}; }, true},
        {"a texture it shows is written in code", [&] { written->texture()->image().setPixel(1, 1, kWhite); }, true},
        {"an animation plays", [&] { rise->play(); }, true},
        {"the texture is resized", [&] { page->resize(60, 40); }, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(quiet()) << c.name << ": not kept before the change";
        const Image before = page->readPixels();
        c.change();
        frames();
        EXPECT_EQ(renderer.stats().texturesKept, c.name == std::string("a texture it shows is drawn anew") ? 0 : 1)
            << c.name << ": the page is drawn again (the inset only when it changes)";
        EXPECT_NE(page->readPixels(), before) << c.name << ": the change shows on the page";
        EXPECT_EQ(renderer.stats().texturesPartlyDrawn, c.partly ? 1 : 0) << c.name;
        expectAsDrawnAnew(c.name);
    }
}

// A texture the page shows that is drawn again in part (a small sprite on
// it moves) draws the page again only where the changed texels show, not
// under the whole picture of it.
TEST_F(RenderTextureKeptTest, ATextureDrawnAgainInPartDrawsThePageAgainWhereItsChangeShows) {
    constexpr int kPreviewLayer = 4;
    Camera::main()->cullingMask = ~((1u << kPageLayer) | (1u << kPreviewLayer));
    Camera* previewCamera = camera("PreviewCamera", {200, 0, -10}, 1u << kPreviewLayer, {0.3f, 0.3f, 0.6f, 1});
    previewCamera->depth = -1;
    previewCamera->orthographicSize = 1.4f; // 28 pixels high: 10 a unit
    previewCamera->targetTexture = RenderTexture::make(28, 28, FilterMode::Bilinear);
    GameObject* mover = world().createObject("Mover");
    mover->setLayer(kPreviewLayer);
    mover->transform().setPosition({200, 0, 0});
    mover->addComponent<SpriteRenderer>()->setSprite(
        SpriteImage::fromTexture(Texture::make(Image(4, 4, kRed), FilterMode::Point), 10));
    // Shown at half size, 14 x 14 pixels of the page.
    auto* preview = rect("Preview", world().find("Page"), {{0, 0}, {0, 0}, {0.5f, 0.5f}, {72, 14}, {14, 14}})
                        ->addComponent<RawImage>();
    preview->renderTexture = previewCamera->targetTexture;
    frames();
    ASSERT_TRUE([&] {
        for (int i = 0; i < 10; ++i) {
            frames();
            if (renderer.stats().texturesKept == 3) return true;
        }
        return false;
    }()) << "the page, the inset and the preview are not kept";
    const int64_t screenOnly = renderer.stats().pixelsWritten;

    for (float x : {200.1f, 200.5f, 199.2f}) {
        const Image before = page->readPixels();
        mover->transform().setPosition({x, 0, 0});
        frames();
        EXPECT_EQ(renderer.stats().texturesKept, 1) << x << ": the inset alone is kept";
        EXPECT_EQ(renderer.stats().texturesPartlyDrawn, 2) << x << ": the preview and the page, each in part";
        EXPECT_NE(page->readPixels(), before) << x;
        // Drawn again under the whole preview, the page alone would write
        // its clear and the preview's 14 x 14 pixels there; here the
        // preview's part and the page's together write less.
        EXPECT_LT(renderer.stats().pixelsWritten - screenOnly, 2 * 14 * 14) << x;
        expectAsDrawnAnew("the preview's sprite moved");
        frames();
    }
}

// Targets the renderer cannot tell are as before are drawn every frame
// (what they held shows through, or a graphic paints itself).
TEST_F(RenderTextureKeptTest, WhatCannotBeToldUnchangedIsDrawnEveryFrame) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
    } cases[] = {
        {"the camera does not clear", [&] { pageCamera->clearFlags = CameraClearFlags::Nothing; }},
        {"the camera clears part of it", [&] { pageCamera->rect = {0, 0, 0.5f, 1}; }},
        {"a graphic paints itself", [&] { rect("Stripes", world().find("Page"))->addComponent<Stripes>(); }},
    };
    frames(2); // the inset is drawn once, then kept
    for (const Case& c : cases) {
        c.setUp();
        for (int i = 0; i < 4; ++i) {
            frames();
            EXPECT_EQ(renderer.stats().texturesKept, 1) << c.name << ": only the inset is kept, frame " << i;
        }
        pageCamera->clearFlags = CameraClearFlags::SolidColor;
        pageCamera->rect = {0, 0, 1, 1};
    }
}

} // namespace
} // namespace ui_test
