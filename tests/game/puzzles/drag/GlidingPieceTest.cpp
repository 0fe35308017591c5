// The accelerating glide on the fixed 60 Hz frame: each frame at most
// elapsed ÷ seconds nearer, never past its point, set exactly on it when the
// seconds are up; the collider off while it glides and back on after,
// unless the piece stays off (a locked piece).
#include "support/LevelTestUtil.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/puzzles/dragslot/SnapPiece.h"

using namespace level_test;
using engine::Vec3;

namespace {

constexpr float kSeconds = 0.4f;
constexpr float kFrame = 1 / 60.0f;

class GlidingPieceTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
    }
    game::SnapPiece* makePiece(Vec3 at) {
        engine::GameObject* o = world().createObject("Piece");
        o->transform().setPosition(at);
        o->addComponent<engine::BoxCollider2D>();
        game::SnapPiece* piece = o->addComponent<game::SnapPiece>();
        frames(1);
        return piece;
    }
    static bool colliderOn(const game::SnapPiece& p) {
        return p.gameObject()->getComponent<engine::BoxCollider2D>()->enabled();
    }
};

TEST_F(GlidingPieceTest, TheAcceleratingGlideStepsUpNeverPassesItsPointAndLandsOnItAtTheEnd) {
    struct Case {
        const char* what;
        Vec3 to;
        bool locked;
        bool arrivesEarly; // near enough to be reached before the time is up
    } cases[] = {
        {"a near point is reached early", {0.6f, 0.3f, 0}, false, true},
        {"a far point is jumped to when the time is up", {30, -4, 0}, false, false},
        {"a locked piece keeps its collider off", {-2, 1, 0}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec3 from{1, 1, 0};
        game::SnapPiece* piece = makePiece(from);
        piece->locked = c.locked;
        piece->GlideTo(c.to, kSeconds, game::GlideMode::Accelerating);
        const Vec3 way = c.to - from;
        Vec3 before = piece->transform().position();
        float elapsed = 0;
        bool reachedWhileGliding = false;
        int glideFrames = 0;
        while (piece->gliding() && glideFrames < 60) {
            EXPECT_FALSE(colliderOn(*piece)) << "the collider is on mid-glide, frame " << glideFrames;
            frames(1);
            ++glideFrames;
            elapsed += kFrame;
            const Vec3 now = piece->transform().position();
            if (!piece->gliding()) break;
            EXPECT_LE(Vec3::distance(before, now), elapsed / kSeconds + 1e-4f) << "frame " << glideFrames;
            const Vec3 left = c.to - now;
            EXPECT_GE(left.x * way.x + left.y * way.y, -1e-5f) << "past the point, frame " << glideFrames;
            EXPECT_LE(left.length(), (c.to - before).length() + 1e-5f) << "moved away, frame " << glideFrames;
            reachedWhileGliding = reachedWhileGliding || now == c.to;
            before = now;
        }
        EXPECT_GE(glideFrames, static_cast<int>(kSeconds * 60) - 1) << "ended before the time was up";
        EXPECT_LE(glideFrames, static_cast<int>(kSeconds * 60) + 1) << "ran past the time";
        EXPECT_EQ(reachedWhileGliding, c.arrivesEarly);
        EXPECT_EQ(piece->transform().position(), c.to) << "not set on the point at the end";
        EXPECT_EQ(colliderOn(*piece), !c.locked);
        world().destroy(piece->gameObject());
        frames(1);
    }
}

// A glide cut short (the close-up closed) ends on its point at once; a new
// glide replaces a running one.
TEST_F(GlidingPieceTest, AGlideCutShortOrReplacedEndsWhereItWasGoing) {
    game::SnapPiece* piece = makePiece({0, 0, 0});
    piece->GlideTo({5, 0, 0}, kSeconds, game::GlideMode::Accelerating);
    frames(5);
    piece->GlideTo({0, 3, 0}, kSeconds, game::GlideMode::Accelerating);
    EXPECT_FALSE(colliderOn(*piece));
    frames(3);
    piece->EndGlide();
    EXPECT_FALSE(piece->gliding());
    EXPECT_EQ(piece->transform().position(), (Vec3{0, 3, 0}));
    EXPECT_TRUE(colliderOn(*piece));
    frames(30);
    EXPECT_EQ(piece->transform().position(), (Vec3{0, 3, 0})) << "the first glide came back";
}

} // namespace
