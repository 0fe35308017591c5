// 3D rays against mesh colliders: the hit's texture coordinate, the nearest
// of several, masks, and the way back from a texture pixel to the screen.
#include "RenderTestUtil.h"

#include "engine/render/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Physics3D.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTextureTarget.h"

#include <cmath>

namespace {

using namespace rendertest;

struct MeshRaycastTest : RenderFixture {
    // Places an upright quad, centred on the given position, that has a collider but no renderer:
    // rays can hit it though nothing is drawn.
    MeshCollider* slab(const std::string& name, float w, float h, Vec3 at, Vec3 euler = {}) {
        GameObject* go = world().createObject(name);
        go->transform().setPosition(at);
        go->transform().setEulerAngles(euler);
        auto* c = go->addComponent<MeshCollider>();
        c->mesh = std::make_shared<Mesh>(Mesh::quad(w, h));
        return c;
    }
    // The ray starts at z = -10 and runs straight along +z, so an upright slab at depth z is hit
    // at distance z + 10.
    Ray along(float x, float y) const { return Ray{{x, y, -10}, {0, 0, 1}}; }
};

TEST_F(MeshRaycastTest, AHitReportsTheTextureCoordinateUnderTheRay) {
    slab("Page", 4, 2, {0, 0, 0});
    struct Case {
        Vec2 point;
        Vec2 uv;
    };
    // On a 4 x 2 page the coordinate is (x / 4 + 0.5, y / 2 + 0.5), with v growing upwards: (1.9,
    // -0.9) gives (0.975, 0.05). The point (-2, -1) is the exact corner, so the border counts as
    // part of the mesh.
    for (const Case& c : {Case{{0, 0}, {0.5f, 0.5f}}, Case{{-2, -1}, {0, 0}}, Case{{1, 0.5f}, {0.75f, 0.75f}},
                          Case{{1.9f, -0.9f}, {0.975f, 0.05f}}}) {
        auto hit = Physics3D::raycast(world(), along(c.point.x, c.point.y));
        ASSERT_TRUE(hit) << c.point.x << "," << c.point.y;
        EXPECT_NEAR(hit->textureCoord.x, c.uv.x, 1e-5);
        EXPECT_NEAR(hit->textureCoord.y, c.uv.y, 1e-5);
        EXPECT_NEAR(hit->distance, 10, 1e-4);
        EXPECT_EQ(hit->collider->gameObject()->name(), "Page");
    }
    EXPECT_FALSE(Physics3D::raycast(world(), along(2.5f, 0)));
    EXPECT_FALSE(Physics3D::raycast(world(), along(0, 0), 9.5f)) << "beyond the length";
    EXPECT_FALSE(Physics3D::raycast(world(), Ray{{0, 0, 1}, {0, 0, 1}})) << "behind the origin";
}

TEST_F(MeshRaycastTest, TheNearestEnabledColliderOnAMaskedLayerWins) {
    // The table is created first but lies at distance 12 against the page's 10, so taking the
    // first collider found would give the wrong answer.
    MeshCollider* back = slab("Table", 20, 20, {0, 0, 2});
    MeshCollider* front = slab("Page", 4, 2, {0, 0, 0});
    EXPECT_EQ(Physics3D::raycast(world(), along(0, 0))->collider.get(), front);
    EXPECT_EQ(Physics3D::raycast(world(), along(5, 0))->collider.get(), back);
    front->gameObject()->setLayer(8);
    // The mask has one bit per layer; clearing bit 8 lets the ray pass through the page to the
    // table.
    EXPECT_EQ(Physics3D::raycast(world(), along(0, 0), INFINITY, ~(1u << 8))->collider.get(), back);
    // Back on layer 0, the page can be missed below only because its collider is disabled.
    front->gameObject()->setLayer(0);
    front->setEnabled(false);
    EXPECT_EQ(Physics3D::raycast(world(), along(0, 0))->collider.get(), back);
}

TEST_F(MeshRaycastTest, ATiltedMeshIsHitWhereTheRayMeetsIt) {
    slab("Page", 4, 2, {0, 0, 0}, {60, 0, 0}); // tilted back: 1 unit high on screen
    auto hit = Physics3D::raycast(world(), along(0, 0.25f));
    ASSERT_TRUE(hit);
    // The tilt shortens heights by cos 60 = 0.5, so screen height 0.25 is 0.5 units up the page,
    // and 0.5 / 2 + 0.5 = 0.75. The page's top edge appears at 0.5, which is why 0.6 misses.
    EXPECT_NEAR(hit->textureCoord.y, 0.75f, 1e-4);
    EXPECT_FALSE(Physics3D::raycast(world(), along(0, 0.6f))) << "above the tilted page";
}

TEST_F(MeshRaycastTest, ATexturePixelMapsBackToTheScreenThroughTheMeshShowingIt) {
    addCamera(); // 10 pixels a unit, the origin at (50, 50)
    GameObject* page = world().createObject("Page");
    auto* shown = page->addComponent<MeshRenderer>();
    shown->mesh = std::make_shared<Mesh>(Mesh::quad(4, 2));
    page->addComponent<MeshCollider>();
    GameObject* pageCamera = world().createObject("PageCamera");
    pageCamera->addComponent<Camera>();
    auto* target = pageCamera->addComponent<RenderTextureTarget>();
    target->width = 200;
    target->height = 100;
    target->showOn = {shown};
    // Called once the size and showOn are set. Afterwards the mesh shows the target's texture and
    // the camera has it as its target, the links that the lookup below depends on.
    target->awake();
    ASSERT_EQ(shown->texture, target->texture()->texture());
    ASSERT_EQ(pageCamera->getComponent<Camera>()->targetTexture, target->texture());

    // Pixel (150, 75) of 200 x 100 is texture coordinate (0.75, 0.75), which lies at (1, 0.5) on
    // the 4 x 2 page. At 10 pixels a unit from (50, 50) that is screen point (60, 55), with y
    // growing upwards.
    auto p = Physics3D::screenPointOfTexturePixel(world(), *target->texture(), {150, 75});
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, 60, 1e-3);
    EXPECT_NEAR(p->y, 55, 1e-3);
    auto other = RenderTexture::make(8, 8);
    EXPECT_FALSE(Physics3D::screenPointOfTexturePixel(world(), *other, {1, 1})) << "no mesh shows it";
}

} // namespace
