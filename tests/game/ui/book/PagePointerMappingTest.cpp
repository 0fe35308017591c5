// A press on the book's page mesh reaches the page canvas's UI at the hit's
// texture coordinate; presses elsewhere fall back to the screen position.
#include "support/LevelTestUtil.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshCollider.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/ui/book/CustomRaycaster.h"
#include "game/ui/book/MainBookScreenCanvas.h"
#include "game/ui/book/MyCustomGraphicRaycaster.h"
#include "game/ui/book/WorldToUIRaycastMapper.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

// The scene has two cameras: one looks at the page mesh lying in front of a table, the other draws
// the page canvas into a texture. A tap in screen pixels is cast at the meshes, the hit's texture
// coordinate is scaled to the texture's size, and the raycaster uses the result to find the button
// on the page canvas. Tests read the raycaster's mapped position and the click counts.
class PageMappingTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        engine::Screen::setSize(1280, 720); // 72 pixels a world unit with the camera below
        add<engine::EventSystem>("EventSystem");
        auto* bookCamera = add<engine::Camera>("BookCamera");
        // This is half the view's height, so 720 pixels cover 10 units. The view is about 17.8
        // units wide: the table fills it, and the page takes up x 280 to 1000 and y 180 to 540 in
        // pixels.
        bookCamera->orthographicSize = 5;
        bookCamera->transform().setPosition({0, 0, -10});
        // With the camera at z -10, the table at z 1 lies behind the page at z 0. A ray meets the
        // page first where there is one and the table everywhere else.
        slab("Table", 30, 20, 1);
        slab("Slika", 10, 5, 0); // the page: 10 x 5 units around the origin

        auto* pageCamera = add<engine::Camera>("PageCamera");
        // The texture's size is the scale of every mapped position: (0.5, 0.5) becomes (1128,
        // 562.5).
        pageCamera->targetTexture = engine::RenderTexture::make(2256, 1125);
        engine::GameObject* page = world().createObject("Page");
        page->addComponent<engine::RectTransform>();
        auto* canvas = page->addComponent<engine::Canvas>();
        canvas->renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
        canvas->worldCamera = pageCamera;
        raycaster = page->addComponent<game::CustomRaycaster>();
        // Placed on the texture's centre. At 200 by 100 it covers x 1028 to 1228 and y 512.5 to
        // 612.5 in page pixels.
        button = pageButton(page, {1128, 562.5f});
        button->onClick.add([this] { ++clicks; });

        engine::GameObject* mapperObject = world().createObject("Mapper");
        // Inactive until its fields are set, so that the mapper does not come alive with empty
        // references.
        mapperObject->setActive(false);
        mapper = mapperObject->addComponent<game::WorldToUIRaycastMapper>();
        // All three slots hold the same raycaster, so the page that is current makes no difference
        // until a test replaces a slot.
        mapper->raycasters = {raycaster, raycaster, raycaster};
        mapper->raycaster = raycaster;
        mapper->mainCamera = bookCamera;
        mapperObject->setActive(true);
        frames(1);
    }
    void TearDown() override {
        // The size is static, so it would carry over into whatever test runs next.
        engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        LevelFixture::TearDown();
    }
    void slab(const char* name, float w, float h, float z) {
        engine::GameObject* go = world().createObject(name);
        go->transform().setPosition({0, 0, z});
        go->addComponent<engine::MeshCollider>()->mesh = std::make_shared<engine::Mesh>(engine::Mesh::quad(w, h));
    }
    engine::Button* pageButton(engine::GameObject* page, Vec2 centre) {
        engine::GameObject* go = world().createObject("PageButton", page);
        auto* rect = go->addComponent<engine::RectTransform>();
        // With both anchors on the lower left corner, the anchored position is a plain page pixel
        // measured from there and sizeDelta is the button's full size.
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->anchoredPosition = centre;
        rect->sizeDelta = {200, 100};
        go->addComponent<engine::UiImage>();
        return go->addComponent<engine::Button>();
    }
    // Press and release use the same position on separate frames, so the touch is a click and not
    // a drag. Click handlers have run by the time this returns.
    void tap(Vec2 screen) {
        engine->input().injectTouch(0, engine::TouchPhase::Began, screen);
        frames(1);
        engine->input().injectTouch(0, engine::TouchPhase::Ended, screen);
        frames(2);
    }

    game::CustomRaycaster* raycaster = nullptr;
    game::WorldToUIRaycastMapper* mapper = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(PageMappingTest, ATouchOnThePageReachesTheButtonDrawnAtItsTextureCoordinate) {
    tap({640, 360}); // the page's centre: texture coordinate (0.5, 0.5)
    EXPECT_FLOAT_EQ(raycaster->uiMousePosition.x, 1128);
    EXPECT_FLOAT_EQ(raycaster->uiMousePosition.y, 562.5f);
    EXPECT_FALSE(raycaster->useDefault);
    EXPECT_EQ(clicks, 1);

    // (0.25, 0.75) lies 2.5 units left of and 1.25 above the centre.
    tap({640 - 180, 360 + 90});
    // 180 pixels are 2.5 of the page's 10 units and 90 pixels are 1.25 of its 5, a quarter each
    // way. So x is 0.25 x 2256 = 564 and y is 0.75 x 1125 = 843.75.
    EXPECT_NEAR(raycaster->uiMousePosition.x, 564, 0.5);
    EXPECT_NEAR(raycaster->uiMousePosition.y, 843.75, 0.5);
    EXPECT_EQ(clicks, 1) << "nothing is drawn there on the page";
}

TEST_F(PageMappingTest, ScreenUIComesFirstExceptCatchersListedAsLyingUnderTheBook) {
    engine::GameObject* overlay = world().createObject("Overlay");
    overlay->addComponent<engine::RectTransform>();
    overlay->addComponent<engine::Canvas>();
    // Anchors at opposite corners with a zero sizeDelta stretch the rect over the whole overlay,
    // so a press anywhere on the screen lands on it.
    auto full = [&](const char* name) {
        engine::GameObject* go = world().createObject(name, overlay);
        auto* rect = go->addComponent<engine::RectTransform>();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
        go->addComponent<engine::UiImage>();
        return go;
    };
    engine::GameObject* catcher = full("GameplayBlocker");
    // Being in this list is the only thing that lets the page win over the catcher, which covers
    // the page's centre as well.
    mapper->screenObjectsBehindPages = {catcher};
    tap({640, 360});
    EXPECT_EQ(clicks, 1) << "a listed catcher lies under the page";

    // A canvas drawn under the catcher (the room's HUD under the menu) is
    // under it for the page too, and off the page the catcher takes the press.
    engine::GameObject* room = world().createObject("Room");
    room->addComponent<engine::RectTransform>();
    // The overlay keeps its default order, so -1 puts the room's canvas beneath it.
    room->addComponent<engine::Canvas>()->sortingOrder = -1;
    engine::GameObject* hudButton = world().createObject("HudButton", room);
    auto* hudRect = hudButton->addComponent<engine::RectTransform>();
    hudRect->anchorMin = {0, 0};
    hudRect->anchorMax = {1, 1};
    hudRect->sizeDelta = {0, 0};
    hudButton->addComponent<engine::UiImage>();
    int hudClicks = 0;
    // The counter is a local captured by reference, so the button may be tapped only while this
    // test body runs.
    hudButton->addComponent<engine::Button>()->onClick.add([&] { ++hudClicks; });
    tap({640, 360});
    EXPECT_EQ(clicks, 2) << "the page is in front of what lies under the catcher";
    // This point is outside the page's pixels, so the press stays with the screen UI, where the
    // catcher lies above the HUD button.
    tap({20, 20});
    EXPECT_EQ(hudClicks, 0) << "nothing under the catcher takes a press";

    int screenClicks = 0;
    // It has the same overlay and size as the catcher but is not listed, so it stays in front of
    // the page and takes the press.
    full("Tab")->addComponent<engine::Button>()->onClick.add([&] { ++screenClicks; });
    tap({640, 360});
    EXPECT_EQ(screenClicks, 1) << "screen UI in front of the book";
    EXPECT_EQ(clicks, 2);
}

TEST_F(PageMappingTest, OffThePageTheScreenPositionIsUsedAndAMissKeepsTheMapping) {
    mapper->MapPointer({640, 360});
    // A hit on something other than the page counts as off the page and switches to the screen
    // position. That differs from hitting nothing, which is tried once the table is gone.
    mapper->MapPointer({40, 40}); // on the table
    EXPECT_TRUE(raycaster->useDefault);
    EXPECT_FLOAT_EQ(raycaster->uiMousePosition.x, 1128) << "the last page position stays";
    EXPECT_EQ(raycaster->eventPosition({40, 40}).x, 40);

    world().find("Table")->setActive(false);
    // Back on the page first, so that useDefault is false before the miss and a change to it would
    // show.
    mapper->MapPointer({640, 360});
    EXPECT_FALSE(raycaster->useDefault);
    mapper->MapPointer({40, 40}); // now nothing is hit there
    EXPECT_FALSE(raycaster->useDefault) << "a miss changes nothing";
    EXPECT_FLOAT_EQ(raycaster->uiMousePosition.y, 562.5f);
}

TEST_F(PageMappingTest, OnlyTheBookPagesSelectARaycaster) {
    auto* other = world().createObject("Other")->addComponent<game::CustomRaycaster>();
    auto* settings = world().createObject("Settings")->addComponent<game::CustomRaycaster>();
    mapper->raycasters[2] = other;
    // The levels page uses slot 2 and the settings page slot 3. The fixture fills only three
    // slots, so the fourth is added here.
    mapper->raycasters.emplace_back(settings);
    EXPECT_TRUE(mapper->MovedToPage(game::BookInterfaceController::PageId::SETTINGS));
    EXPECT_EQ(mapper->raycaster.get(), settings);
    EXPECT_TRUE(mapper->MovedToPage(game::BookInterfaceController::PageId::LEVELS));
    EXPECT_EQ(mapper->raycaster.get(), other);
    // An id that is not one of the book's pages returns false and must not clear the current
    // choice.
    EXPECT_FALSE(mapper->MovedToPage(game::BookInterfaceController::PageId::SettingsSteam));
    EXPECT_EQ(mapper->raycaster.get(), other) << "left as it was";
}

TEST_F(PageMappingTest, TheSelfMappingRaycasterHitsThePageCentreAndNothingOffThePage) {
    engine::GameObject* page = raycaster->gameObject();
    auto* self = page->addComponent<game::MyCustomGraphicRaycaster>();
    // The scene camera looks at the page mesh and the other one draws the page's canvas; swapped,
    // the ray would start from the wrong view.
    self->sceneCamera = mapper->mainCamera;
    self->myCamera = world().find("PageCamera")->getComponent<engine::Camera>();
    auto at = self->HitTestUVPosition({640, 360});
    // The result may be empty, so it has to be checked before it is read.
    ASSERT_TRUE(at);
    EXPECT_NEAR(at->x, 1128, 0.5);
    EXPECT_NEAR(at->y, 562.5, 0.5);
    auto hits = self->Raycast({640, 360});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].gameObject.get(), button->gameObject());
    EXPECT_EQ(self->eventPosition({640, 360}).x, 640) << "the event keeps its own position";
    EXPECT_FALSE(self->HitTestUVPosition({40, 40})) << "the table is no page";
    // The page mesh stays in place and active, so only its layer can take the hit away.
    world().find("Slika")->setLayer(game::MyCustomGraphicRaycaster::kIgnoredLayer);
    EXPECT_FALSE(self->HitTestUVPosition({640, 360})) << "layer 8 is not cast against";
}

TEST(MainBookScreenCanvas, ThePreviewIs937HighAndAsWideAsTheScreenAsks) {
    // The width is 937 times the screen's aspect, rounded to the nearest whole pixel: 1665.8 gives
    // 1666, 2082.2 gives 2082 and 1249.3 gives 1249.
    EXPECT_EQ(game::MainBookScreenCanvas::PreviewWidth(1920, 1080), 1666);
    EXPECT_EQ(game::MainBookScreenCanvas::PreviewWidth(2400, 1080), 2082);
    EXPECT_EQ(game::MainBookScreenCanvas::PreviewWidth(1024, 768), 1249);
}

} // namespace
