// Spherical blends and the angle between two rotations.
#include "engine/math/QuatBlend.h"

#include <gtest/gtest.h>

using engine::Quat;

namespace {

// The tests turn about the z axis alone, so zOf can read a blend back as one angle to compare with
// plain degree arithmetic.
float zOf(const Quat& q) { return q.eulerAngles().z; }

TEST(QuaternionTest, ASlerpTurnsAtAnEvenRateTheShorterWayRound) {
    const Quat a = Quat::euler(0, 0, 350);
    const Quat b = Quat::euler(0, 0, 30);
    // The shorter way from 350 to 30 is 40 degrees through 0: a quarter of it ends at 360, read as
    // 0, and half of it at 10, where the long way would give 190.
    EXPECT_NEAR(zOf(engine::slerp(a, b, 0.25f)), 0.0f, 1e-3f);
    EXPECT_NEAR(zOf(engine::slerp(a, b, 0.5f)), 10.0f, 1e-3f);
    EXPECT_NEAR(zOf(engine::slerp(a, b, 1.0f)), 30.0f, 1e-3f);
    EXPECT_NEAR(zOf(engine::slerp(a, b, 7.0f)), 30.0f, 1e-3f) << "the fraction is clamped";
    EXPECT_NEAR(zOf(engine::slerp(a, b, -1.0f)), 350.0f, 1e-3f);
    // a sign-flipped twin is the same rotation: no long way round
    const Quat flipped{-b.x, -b.y, -b.z, -b.w};
    EXPECT_NEAR(zOf(engine::slerp(a, flipped, 0.5f)), 10.0f, 1e-3f);
}

TEST(QuaternionTest, TheAngleBetweenRotationsIgnoresTheSignAndReadsTinyTurnsAsNone) {
    EXPECT_NEAR(engine::angleBetween(Quat::euler(0, 0, 10), Quat::euler(0, 0, -20)), 30.0f, 1e-3f);
    EXPECT_NEAR(engine::angleBetween(Quat::euler(0, 0, 170), Quat::euler(0, 0, -170)), 20.0f, 1e-3f);
    const Quat q = Quat::euler(0, 0, 40);
    EXPECT_EQ(engine::angleBetween(q, Quat{-q.x, -q.y, -q.z, -q.w}), 0.0f);
    // A turn of 0.1 degrees has a dot of cos(0.05 degrees), about 0.9999996, so it reads as
    // exactly 0.
    EXPECT_EQ(engine::angleBetween(Quat::euler(0, 0, 5), Quat::euler(0, 0, 5.1f)), 0.0f) << "|dot| above 0.999999";
}

} // namespace
