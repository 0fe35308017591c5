// Frames drawn in bands by several threads, and with hidden items left out,
// against one thread drawing everything: the same bytes.
#include "RenderTestUtil.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteMask.h"
#include "engine/util/Random.h"

#include <string>
#include <vector>

using namespace rendertest;

namespace {

Image noise(Random& random, int w, int h, bool opaque) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, {static_cast<uint8_t>(random.range(0, 256)), static_cast<uint8_t>(random.range(0, 256)),
                                static_cast<uint8_t>(random.range(0, 256)),
                                static_cast<uint8_t>(opaque ? 255 : random.range(0, 256))});
    return img;
}

struct BandsTest : RenderFixture {
    // Upright opaque rectangles at fractional positions (covers), turned and
    // see-through sprites, one-colour and noisy textures, nearest and
    // bilinear, some inside or outside a turned mask.
    void buildScene(int seed) {
        Random random(seed);
        Screen::setSize(160, 120);
        addCamera("Camera", {0.2f, 0.3f, 0.4f, 1});
        for (int i = 0; i < 60; ++i) {
            GameObject* go = world().createObject("Sprite " + std::to_string(i));
            go->transform().setPosition({random.range(-8.0f, 8.0f), random.range(-6.0f, 6.0f), random.range(0.0f, 3.0f)});
            go->transform().setLocalScale({random.range(0.3f, 4.0f), random.range(0.3f, 4.0f), 1});
            const int kind = random.range(0, 5);
            if (kind == 4) go->transform().setEulerAngles({0, 0, random.range(0.0f, 360.0f)});
            auto* r = go->addComponent<SpriteRenderer>();
            const int w = random.range(1, 24), h = random.range(1, 24);
            const bool opaque = kind != 3;
            Image img = kind == 0 ? Image(w, h, {static_cast<uint8_t>(random.range(0, 256)), 90, 200, 255})
                                  : noise(random, w, h, opaque);
            const FilterMode filter = random.range(0, 2) ? FilterMode::Bilinear : FilterMode::Point;
            r->setSprite(SpriteImage::fromTexture(Texture::make(std::move(img), filter), 10, {0.5f, 0.5f}, "s"));
            r->sortingOrder = random.range(-3, 3);
            if (random.range(0, 6) == 0) r->color = {1, 0.5f, 1, random.range(0.2f, 1.0f)};
            if (random.range(0, 8) == 0)
                r->maskInteraction = random.range(0, 2) ? MaskInteraction::VisibleInsideMask : MaskInteraction::VisibleOutsideMask;
        }
        GameObject* maskGo = world().createObject("Mask");
        maskGo->transform().setLocalScale({6, 4, 1});
        maskGo->transform().setEulerAngles({0, 0, 20});
        maskGo->addComponent<SpriteMask>()->shape = SpriteMaskShape::Rectangle;
    }

    Image drawWith(unsigned threads, bool skipsCovered) {
        renderer.setDrawThreads(threads);
        renderer.setSkipsCovered(skipsCovered);
        renderer.renderFrame(world());
        return renderer.frame();
    }
};

TEST_F(BandsTest, BandsAndSkippedItemsKeepEveryByte) {
    int covered = 0;
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::vector<GameObject*> roots;
        world().forEachRoot([&](GameObject* go) { roots.push_back(go); });
        for (GameObject* go : roots) world().destroyImmediate(go);
        buildScene(seed);
        const Image reference = drawWith(1, false);
        for (unsigned threads : {1u, 3u, 4u}) {
            EXPECT_EQ(drawWith(threads, true), reference) << threads << " threads, hidden items skipped";
            covered += renderer.stats().covered;
            EXPECT_EQ(drawWith(threads, false), reference) << threads << " threads";
        }
    }
    EXPECT_GT(covered, 0) << "the scenes should hide something";
}

TEST_F(BandsTest, AnOpaqueSpriteOverTheViewHidesWhatIsBehindAndTheClear) {
    addCamera();
    addSprite("back", kRed, {1, 1, 0}, 30, 30);
    SpriteRenderer* front = addSprite("front", kBlue); // 20 x 20 texels, stretched over the view
    front->gameObject()->transform().setLocalScale({5, 5, 1});
    front->sortingOrder = 1;
    draw();
    EXPECT_EQ(renderer.stats().covered, 1);
    EXPECT_EQ(pixel(50, 50), kBlue);
    EXPECT_EQ(pixel(0, 0), kBlue);

    // See-through, it hides nothing; smaller than the view, it leaves the clear.
    struct Case {
        const char* name;
        Color colour;
        float scale;
        int covered;
        Rgba8 corner;
    } cases[] = {{"see-through", {1, 1, 1, 0.99f}, 5, 0, {0, 0, 252, 255}},
                 {"inside the view", {1, 1, 1, 1}, 4.9f, 1, kBlack}};
    for (const Case& c : cases) {
        front->color = c.colour;
        front->gameObject()->transform().setLocalScale({c.scale, c.scale, 1});
        draw();
        EXPECT_EQ(renderer.stats().covered, c.covered) << c.name;
        EXPECT_EQ(pixel(0, 0), c.corner) << c.name;
    }
}

// A sprite that shows the texture its camera draws into reads what was
// drawn before it: an opaque sprite drawn over that later hides nothing.
TEST_F(BandsTest, ADrawThatSamplesItsTargetKeepsWhatIsBeforeIt) {
    Camera* main = addCamera("Main");
    main->cullingMask = 1u << 0;
    auto rt = RenderTexture::make(20, 20, FilterMode::Point);
    Camera* film = addCamera("Film", {0, 0, 1, 1});
    film->transform().setPosition({100, 0, -10});
    film->targetTexture = rt;
    film->cullingMask = 1u << 2;
    film->orthographicSize = 2; // 4 units over 20 pixels
    auto onFilm = [&](SpriteRenderer* r, int order) {
        r->gameObject()->setLayer(2);
        r->sortingOrder = order;
        return r;
    };
    onFilm(addSprite("Under", kRed, {100, 0, 0}), 0); // 2 x 2 units in the middle
    SpriteRenderer* feedback = onFilm(addSprite("Feedback", kRed, {99, 1, 0}), 1);
    feedback->setSprite(SpriteImage::fromTexture(rt->texture(), 10)); // the whole texture on 2 x 2 units
    onFilm(addSprite("Over", kBlue, {100, 0, 0}), 2);

    drawWith(1, false);
    const Image reference = rt->readPixels();
    drawWith(4, true);
    EXPECT_EQ(rt->readPixels(), reference);
    EXPECT_EQ(renderer.stats().covered, 0);
}

} // namespace
