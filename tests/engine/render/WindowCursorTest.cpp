// The window cursor: which cursor a state asks the window for (arrow, hand,
// or the hover sprite's pixels with its hot spot kept inside them), how the
// state reaches the installed window, and the SDL window showing it (a real
// display under Xvfb; the dummy driver has no cursors and keeps the arrow).
#include "engine/render/CursorPicture.h"
#include "engine/render/SdlWindowBackend.h"
#include "engine/render/SpriteImage.h"
#include "engine/render/WindowCursor.h"

#include "support/ScopedEnvironmentVariable.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using engine::CursorPicture;
using engine::WindowCursor;
using Kind = CursorPicture::Kind;

// A 4 x 3 texture whose pixel (x, y from the top) has r = x and g = y.
std::shared_ptr<const engine::SpriteImage> gradientSprite(engine::Rect rect) {
    // The position written into each pixel lets a test read from a cut-out which texel it came
    // from.
    engine::Image image(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) image.setPixel(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 255});
    auto sprite = std::make_shared<engine::SpriteImage>();
    sprite->texture = engine::Texture::make(std::move(image));
    sprite->rect = rect;
    return sprite;
}

TEST(CursorPicture, TheStateAndTheSpriteChooseArrowHandOrPicture) {
    const auto whole = gradientSprite({0, 0, 4, 3});
    const auto placeholder = engine::SpriteImage::placeholder("UI/Missing");
    // The sprite is a plain pointer, so the shared pointers above must stay alive while the table
    // is used. The hot spot columns count for pictures only; the loop skips them for the other
    // kinds.
    struct Case {
        const char* name;
        WindowCursor::State state;
        const engine::SpriteImage* sprite;
        Kind kind;
        int hotX, hotY;
    };
    // The last row clamps to the 4 x 3 picture, where x may be 0 to 3 and y 0 to 2: (9, -4)
    // becomes (3, 0).
    const Case cases[] = {
        {"not hovering, even with a picture", {false, "UI/Hover", {1, 1}}, whole.get(), Kind::Arrow, 0, 0},
        {"hovering without a sprite", {true, "", {}}, nullptr, Kind::Hand, 0, 0},
        {"hovering over a placeholder", {true, "UI/Missing", {}}, placeholder.get(), Kind::Hand, 0, 0},
        {"hovering with a picture", {true, "UI/Hover", {2, 1}}, whole.get(), Kind::Picture, 2, 1},
        {"a hot spot outside is kept inside", {true, "UI/Hover", {9, -4}}, whole.get(), Kind::Picture, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CursorPicture picture = CursorPicture::choose(c.state, c.sprite);
        EXPECT_EQ(picture.kind, c.kind);
        if (c.kind != Kind::Picture) {
            EXPECT_TRUE(picture.pixels.empty());
            continue;
        }
        EXPECT_EQ(picture.hotX, c.hotX);
        EXPECT_EQ(picture.hotY, c.hotY);
        // The sprite's rect covers the full texture, so the cursor's pixels must equal the whole
        // image, in the same row order.
        EXPECT_EQ(picture.pixels, whole->texture->image());
    }
}

TEST(CursorPicture, ASpriteRectCountedFromTheBottomCutsThoseRowsFromTheTop) {
    // The lower-right 2 x 2 of the texture: columns 2..3, rows 1..2 from the top.
    const auto corner = gradientSprite({2, 0, 2, 2});
    const CursorPicture picture = CursorPicture::choose({true, "UI/Hover", {0, 0}}, corner.get());
    ASSERT_EQ(picture.kind, Kind::Picture);
    ASSERT_EQ(picture.pixels.width(), 2);
    ASSERT_EQ(picture.pixels.height(), 2);
    EXPECT_EQ(picture.pixels.pixel(0, 0), (engine::Rgba8{2, 1, 0, 255}));
    EXPECT_EQ(picture.pixels.pixel(1, 1), (engine::Rgba8{3, 2, 0, 255}));

    // This rect begins beyond the 4 x 3 texture and shares no pixel with it, so the choice falls
    // back to the hand as if there were no sprite.
    const auto outside = gradientSprite({10, 10, 2, 2});
    EXPECT_EQ(CursorPicture::choose({true, "UI/Hover", {}}, outside.get()).kind, Kind::Hand) << "nothing to cut";
}

// WindowCursor's state and its installed callback are static and outlive a test, so the fixture
// puts both back afterwards, even when an ASSERT ended the test early.
class WindowCursorState : public ::testing::Test {
protected:
    void TearDown() override {
        // Comes before setDefault(), because the callback writes into this fixture and the reset
        // shouldn't be reported to it.
        WindowCursor::uninstall(&owner);
        WindowCursor::setDefault();
    }
    // Only its address is used, as the key that install() and uninstall() compare.
    int owner = 0;
    std::vector<WindowCursor::State> shown;
};

TEST_F(WindowCursorState, TheStateIsKeptWithoutAWindowAndAnInstalledOneIsToldEachChangeOnce) {
    WindowCursor::setHover("UI/Hover", {3, 4});
    EXPECT_TRUE(WindowCursor::state().hover) << "kept headless";
    EXPECT_EQ(WindowCursor::state().image, "UI/Hover");

    // Hover was set before this, so the call made on installing must already carry it. From here
    // the count goes from 1 to 2 with setDefault() and to 3 with the second hover, while repeating
    // the same state adds nothing.
    WindowCursor::install(&owner, [this](const WindowCursor::State& s) { shown.push_back(s); });
    ASSERT_EQ(shown.size(), 1u) << "shown the current state at once";
    EXPECT_EQ(shown.back().hotSpot, (engine::Vec2{3, 4}));
    WindowCursor::setHover("UI/Hover", {3, 4});
    EXPECT_EQ(shown.size(), 1u) << "no change, nothing to show";
    WindowCursor::setDefault();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FALSE(shown.back().hover);

    int other = 0;
    // Uninstalling with a foreign key must have no effect; the hover that follows still arrives as
    // the third state.
    WindowCursor::uninstall(&other);
    WindowCursor::setHover("", {});
    EXPECT_EQ(shown.size(), 3u) << "another owner's uninstall leaves this one";
    // With the right key the callback is gone: the next change alters the kept state but leaves
    // the count at 3.
    WindowCursor::uninstall(&owner);
    WindowCursor::setDefault();
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_FALSE(WindowCursor::state().hover);
}

TEST(SdlWindowCursor, TheDummyDriverHasNoCursorsAndTheWindowKeepsTheArrow) {
    // Must be set before open(), since SDL reads the variable when its video starts. Declared
    // ahead of the window, it is also restored after the window is gone.
    test_support::ScopedEnvironmentVariable driver{"SDL_VIDEODRIVER", "dummy"};
    engine::SdlWindowBackend window;
    if (!window.open("Deskbound test", 80, 60)) GTEST_SKIP() << "SDL dummy video driver unavailable";
    WindowCursor::setHover("", {});
    // The kept state is hovering, but cursorShown() tells what the window really displays, so a
    // refused cursor has to be reported as the arrow.
    EXPECT_EQ(window.cursorShown(), Kind::Arrow) << "refused, logged, no crash";
    WindowCursor::setDefault();
    EXPECT_EQ(window.cursorShown(), Kind::Arrow);
}

// Run under `xvfb-run -a` to check the X11 cursors; skipped without a display.
TEST(SdlWindowCursor, OnADisplayHoverShowsTheHandAndLeavingShowsTheArrowAgain) {
    const char* display = std::getenv("DISPLAY");
    // An unset and an empty variable both count as no display.
    if (!display || !*display) GTEST_SKIP() << "no display";
    test_support::ScopedEnvironmentVariable driver{"SDL_VIDEODRIVER", "x11"};
    {
        // The inner block ends the window's life before the last setDefault(), which then resets
        // the shared state without a window.
        engine::SdlWindowBackend window;
        if (!window.open("Deskbound test", 80, 60)) GTEST_SKIP() << "no X11 window";
        EXPECT_EQ(window.cursorShown(), Kind::Arrow);
        WindowCursor::setHover("", {});
        EXPECT_EQ(window.cursorShown(), Kind::Hand);
        // Asks SDL itself as well, so the test doesn't rest only on what the backend says it
        // shows.
        EXPECT_NE(SDL_GetCursor(), SDL_GetDefaultCursor());
        WindowCursor::setDefault();
        EXPECT_EQ(window.cursorShown(), Kind::Arrow);
        EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());
        // Hover is set again so that close() has a hand cursor to free; closing straight after
        // setDefault() would leave that path untested.
        WindowCursor::setHover("", {});
        window.close();
        EXPECT_EQ(window.cursorShown(), Kind::Arrow) << "closing frees the hover cursor";
    }
    // Closing the window doesn't take back the hover set before it, so the static state is reset
    // here for the tests that follow.
    WindowCursor::setDefault();
}

} // namespace
