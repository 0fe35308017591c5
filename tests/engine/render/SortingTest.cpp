/*
 * Checks what ends up on top and what is left out when sprites overlap and cameras share the
 * picture. Most tests give red and green sprites the same place, change one property and read a
 * pixel that both could cover, so the colour names the winner. Creation order matters: green comes
 * second and wins ties, so a red result shows that the changed property took effect. Sorting
 * layers are global and the world is shared by the cases of a loop, so the loops reset or clear
 * them between cases.
 */
#include "RenderTestUtil.h"

#include "engine/log/Log.h"

#include <functional>

using namespace rendertest;

namespace {

// Red is made first, then green, both covering the centre; each case sets
// them apart and names the colour that must end up on top.
struct SortCase {
    const char* name;
    // Runs after both sprites and the camera exist and before the draw, so it can change any of
    // the three.
    std::function<void(SpriteRenderer* red, SpriteRenderer* green, Camera* cam)> arrange;
    Rgba8 expected;
};

// Sorting layer is compared first, then order, then distance, then hierarchy. Several rows set a
// lower key against the one under test: red in Front with order -5 must still beat green with
// order 50, and red with order 1 wins although it is farther away at z = 5.
const SortCase kSortCases[] = {
    {"later in the hierarchy wins a tie", [](auto*, auto*, auto*) {}, kGreen},
    {"sorting layer beats order",
     [](SpriteRenderer* red, SpriteRenderer* green, Camera*) {
         SortingLayers::set({"Default", "Front"});
         red->sortingLayerName = "Front";
         red->sortingOrder = -5;
         green->sortingOrder = 50;
     },
     kRed},
    {"a layer listed before Default draws below it",
     [](SpriteRenderer*, SpriteRenderer* green, Camera*) {
         SortingLayers::set({"Back", "Default"});
         green->sortingLayerName = "Back";
     },
     kRed},
    {"order beats distance",
     [](SpriteRenderer* red, SpriteRenderer* green, Camera*) {
         red->sortingOrder = 1;
         red->transform().setPosition({0, 0, 5});
         green->transform().setPosition({0, 0, 0});
     },
     kRed},
    {"farther first when layer and order are equal",
     [](SpriteRenderer* red, SpriteRenderer* green, Camera*) {
         red->transform().setPosition({0, 0, 1});
         green->transform().setPosition({0, 0, 4});
     },
     kRed},
    {"the culling mask hides a layer",
     [](SpriteRenderer*, SpriteRenderer* green, Camera* cam) {
         green->gameObject()->setLayer(3);
         cam->cullingMask = ~(1u << 3);
     },
     kRed},
    {"a disabled renderer is not drawn", [](SpriteRenderer*, SpriteRenderer* green, Camera*) { green->setEnabled(false); },
     kRed},
    {"an inactive object is not drawn",
     [](SpriteRenderer*, SpriteRenderer* green, Camera*) { green->gameObject()->setActive(false); }, kRed},
    {"behind the camera is not drawn",
     [](SpriteRenderer*, SpriteRenderer* green, Camera*) { green->transform().setPosition({0, 0, -11}); }, kRed},
    {"at the camera's own z it is drawn",
     [](SpriteRenderer*, SpriteRenderer* green, Camera*) { green->transform().setPosition({0, 0, -10}); }, kGreen},
};

} // namespace

TEST_F(RenderFixture, SortingTable) {
    for (const SortCase& c : kSortCases) {
        SCOPED_TRACE(c.name);
        // Undoes the layer list a previous case may have set; otherwise the result would depend on
        // the order of the table.
        SortingLayers::reset();
        Camera* cam = addCamera();
        SpriteRenderer* red = addSprite("Red", kRed);
        SpriteRenderer* green = addSprite("Green", kGreen);
        c.arrange(red, green, cam);
        draw();
        EXPECT_EQ(at({0.25f, 0.25f, 0}), c.expected);
        EXPECT_EQ(at({4.5f, 4.5f, 0}), kBlack) << "background outside the sprites";
        // Removes the objects at once, so that the next case starts without leftover sprites or a
        // second camera.
        for (GameObject* go : {cam->gameObject(), red->gameObject(), green->gameObject()}) world().destroyImmediate(go);
    }
}

TEST_F(RenderFixture, UnknownSortingLayerIsLoggedOnceAndDrawsAsDefault) {
    LogCapture log;
    addCamera();
    SpriteRenderer* red = addSprite("Red", kRed);
    addSprite("Green", kGreen);
    red->sortingLayerName = "Nowhere";
    // On equal order green would win as the later sprite. Order 1 lifts red above it only if the
    // unknown name is treated as Default, the layer green is in.
    red->sortingOrder = 1;
    draw();
    draw();
    EXPECT_EQ(at({0, 0, 0}), kRed);
    EXPECT_EQ(log.count("unknown sorting layer 'Nowhere'"), 1u);
}

TEST_F(RenderFixture, CamerasDrawInDepthOrderWithinTheirViewports) {
    struct Case {
        const char* name;
        float depthRed, depthGreen;
        Rgba8 expected;
    };
    const Case cases[] = {
        {"green camera deeper draws last", 0, 1, kGreen},
        {"red camera deeper draws last", 3, -1, kRed},
        {"equal depth: enable order", 2, 2, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera* redCam = addCamera("RedCam");
        Camera* greenCam = addCamera("GreenCam");
        redCam->gameObject()->setTag("MainCamera");
        // Each camera sees one sprite: red stays on layer 0 and green goes to layer 1. The colour
        // of a pixel therefore tells which camera drew it last.
        redCam->cullingMask = 1u << 0;
        greenCam->cullingMask = 1u << 1;
        // Neither camera clears colour, so the second one leaves the first one's picture wherever
        // it draws nothing.
        redCam->clearFlags = greenCam->clearFlags = CameraClearFlags::Depth;
        redCam->depth = c.depthRed;
        greenCam->depth = c.depthGreen;
        // On a picture 100 pixels wide the green viewport starts at column 50. Column 75 is seen
        // by both cameras and column 25 by the red one alone.
        greenCam->rect = {0.5f, 0, 0.5f, 1}; // right half only
        addSprite("Red", kRed, {0, 0, 0}, 100, 100);
        SpriteRenderer* green = addSprite("Green", kGreen, {0, 0, 0}, 100, 100);
        green->gameObject()->setLayer(1);
        draw();
        EXPECT_EQ(pixel(75, 50), c.expected);
        EXPECT_EQ(pixel(25, 50), kRed) << "left half: only the red camera";
        // Cleans up with destroy() and then runs a frame before the next case adds its own cameras
        // and sprites.
        world().forEachRoot([&](GameObject* root) { world().destroy(root); });
        loop.frame();
    }
}

TEST_F(RenderFixture, ClearFlagsAndUncoveredAreas) {
    Camera* cam = addCamera("Cam", {0, 0, 1, 1});
    // The viewport covers columns 0 to 49, so column 10 gets the camera's blue and column 90 stays
    // at the black the frame starts with.
    cam->rect = {0, 0, 0.5f, 1};
    draw();
    EXPECT_EQ(pixel(10, 10), kBlue);
    EXPECT_EQ(pixel(90, 10), kBlack) << "no camera covers the right half";

    cam->clearFlags = CameraClearFlags::Nothing;
    draw();
    EXPECT_EQ(pixel(10, 10), kBlack) << "nothing cleared the fresh frame";
}

TEST_F(RenderFixture, ViewportShrinkingLeavesNothingOfTheLastFrame) {
    Camera* cam = addCamera("Cam", {1, 1, 1, 1});
    draw();
    EXPECT_EQ(pixel(10, 50), kWhite);
    EXPECT_EQ(pixel(90, 50), kWhite);

    // Nothing of the last frame stays where the camera no longer clears.
    cam->rect = {0.5f, 0, 0.5f, 1};
    draw();
    EXPECT_EQ(pixel(10, 50), kBlack);
    EXPECT_EQ(pixel(90, 50), kWhite);

    // Fills the whole picture with white once more before clearing is turned off. Without this
    // draw the left half would already be black and prove nothing about the last frame.
    cam->rect = {0, 0, 1, 1};
    draw();
    cam->clearFlags = CameraClearFlags::Nothing;
    draw();
    EXPECT_EQ(pixel(10, 50), kBlack);
    EXPECT_EQ(pixel(90, 50), kBlack);
}
