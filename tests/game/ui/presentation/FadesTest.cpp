// The fades: stepped fades by a step a frame, timed fades by the frame time.
#include "support/LevelTestUtil.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/ui/presentation/FadeInOutImage.h"
#include "game/ui/presentation/FadeInOutMaterial.h"
#include "game/ui/presentation/FadeInOutSprite.h"
#include "game/ui/presentation/FadeInOutText.h"
#include "game/ui/presentation/OutlineController.h"

#include <gtest/gtest.h>

namespace {

// Runs each fade on freshly built objects and reads the resulting alpha, material values or
// enabled flags. Stepped fades are counted in frames and timed ones in seconds, because the first
// kind moves by a fixed amount a frame and the second by elapsed time. In most cases a frame
// passes between adding a fade and using it, so that the component has started and found its
// targets. Sprite cases share a helper that leaves the newest renderer and collider in the
// fixture's pointers.
class FadeComponentsTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
    }
    // Adds the renderer and collider before the fade and then runs one frame, so both exist when
    // the fade starts. Calling it again repoints sprite and collider to the new object.
    game::FadeInOutSprite* spriteFade(float alpha) {
        engine::GameObject* go = world().createObject("Sprite");
        sprite = go->addComponent<engine::SpriteRenderer>();
        sprite->color.a = alpha;
        collider = go->addComponent<engine::BoxCollider2D>();
        // Off from the start, so a fade that enables it leaves a visible change.
        collider->setEnabled(false);
        auto* fade = go->addComponent<game::FadeInOutSprite>();
        frames(1);
        return fade;
    }
    engine::SpriteRenderer* sprite = nullptr;
    engine::BoxCollider2D* collider = nullptr;
};

TEST_F(FadeComponentsTest, ASteppedFadeInOvershootsOneAndEnablesTheColliderWhenItStarts) {
    game::FadeInOutSprite* fade = spriteFade(1);
    fade->ActivateColliderAfterFadeIn = true;
    fade->FadeInSprite();
    // The request itself resets the opaque sprite to 0, before a frame has passed.
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
    EXPECT_TRUE(collider->enabled()) << "at the start of the fade in";
    // The expected values imply a step of 0.03: 33 frames reach 0.99, still below 1, and the 34th
    // reaches 1.02 and ends the fade. The overshoot is kept, not clamped.
    frames(33);
    EXPECT_TRUE(fade->fadeIn);
    frames(1);
    EXPECT_FALSE(fade->fadeIn);
    EXPECT_NEAR(sprite->color.a, 1.02f, 1e-4);
}

TEST_F(FadeComponentsTest, ASteppedFadeOutEndsAtZeroAndMayDeactivateAndDisableTheCollider) {
    game::FadeInOutSprite* fade = spriteFade(1);
    collider->setEnabled(true);
    fade->DisableAfterFadeOut = true;
    fade->DeactivateColliderAfterFadeOut = true;
    fade->FadeOutSprite();
    frames(40);
    // Accepts a value below 0, since a stepped fade can pass its end by part of a step.
    EXPECT_LE(sprite->color.a, 0);
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(fade->gameObject()->activeSelf());
}

TEST_F(FadeComponentsTest, TheOverrideAndNoMoreFadeIgnoreRequests) {
    game::FadeInOutSprite* fade = spriteFade(1);
    fade->overideFor10_4 = true;
    fade->FadeInSprite();
    EXPECT_FLOAT_EQ(sprite->color.a, 1) << "an opaque sprite is not restarted from 0";
    EXPECT_FALSE(fade->fadeIn);
    // Almost transparent already, so under the override a fade out is ignored just as a fade in of
    // an opaque sprite is.
    fade->SetSpriteAlpha(0.005f);
    fade->FadeOutSprite();
    EXPECT_FALSE(fade->fadeOut);
    // Lifts the override so that NoMoreFade alone has to stop the next two requests; the untouched
    // 0.005 at the end shows that neither got as far as resetting the alpha.
    fade->overideFor10_4 = false;
    fade->NoMoreFade();
    fade->FadeInSprite();
    fade->FadeOutSprite();
    EXPECT_FALSE(fade->fadeIn || fade->fadeOut);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.005f);
}

// Records each alpha instead of painting it, so the first and last written values can be checked
// exactly.
struct Probe : game::CustomZoomZoneFade {
    std::vector<float> written;
    void SetAlpha() override { written.push_back(alpha); }
};

TEST_F(FadeComponentsTest, ATimedZoomZoneFadeEndsWithExactlyOneOrZero) {
    auto* fade = add<Probe>("Probe");
    fade->FadeIn();
    seconds(0.4);
    // A dozen writes show a gradual fade; a jump to the end would leave one or two. Being fatal,
    // it also guards front() and back() below against an empty list.
    ASSERT_GE(fade->written.size(), 12u);
    EXPECT_FLOAT_EQ(fade->written.front(), 0);
    EXPECT_FLOAT_EQ(fade->written.back(), 1);
    // Drops the fade in's values, so that front() is the first value of the fade out.
    fade->written.clear();
    fade->FadeOut();
    seconds(0.4);
    EXPECT_FLOAT_EQ(fade->written.front(), 1);
    EXPECT_FLOAT_EQ(fade->written.back(), 0);

    auto* outline = world().createObject("Outline");
    auto* tint = outline->addComponent<engine::SpriteRenderer>();
    outline->addComponent<game::OutlineController>()->FadeIn();
    seconds(0.4);
    EXPECT_EQ(tint->color.r, 1);
    EXPECT_FLOAT_EQ(tint->color.a, 1) << "white at the fade's alpha";
}

TEST_F(FadeComponentsTest, AMaterialFadeOutReachesZeroOpacity) {
    engine::GameObject* go = world().createObject("Glow");
    auto* r = go->addComponent<engine::SpriteRenderer>();
    auto shared = std::make_shared<engine::Material>("shared");
    // Set before the fade's first frame, in which the renderer is given a material of its own.
    r->sharedMaterial = shared;
    auto* fade = go->addComponent<game::FadeInOutMaterial>();
    frames(1);
    ASSERT_NE(r->sharedMaterial, shared) << "the renderer fades its own material";
    // No FadeIn call comes before this: the component runs its opening fade by itself.
    seconds(0.6);
    EXPECT_FLOAT_EQ(fade->myMat->getFloat(game::FadeInOutMaterial::kInA), 1);
    EXPECT_FLOAT_EQ(fade->myMat->getFloat(game::FadeInOutMaterial::kInB), 0.5f);
    fade->FadeOut();
    // The fallback of -1 keeps a property that was never written from passing as a real opacity.
    EXPECT_FLOAT_EQ(fade->myMat->getFloat(game::FadeInOutMaterial::kOpacity, -1), 1) << "first step";
    seconds(0.6);
    EXPECT_FLOAT_EQ(fade->myMat->getFloat(game::FadeInOutMaterial::kOpacity, -1), 0) << "no residual opacity";
    // Other users of the shared material must not see the fade, so the property may not even exist
    // on it.
    EXPECT_FALSE(shared->hasFloat(game::FadeInOutMaterial::kOpacity));
}

TEST_F(FadeComponentsTest, ImageAndTextFadesStepTheirGraphicsTogether) {
    engine::GameObject* root = world().createObject("Panel");
    engine::GameObject* first = world().createObject("Content", root);
    auto* a = first->addComponent<engine::UiImage>();
    // Nested one level deeper than the first image, so the fade has to search the whole subtree to
    // find two.
    auto* b = world().createObject("Icon", first)->addComponent<engine::UiImage>();
    auto* images = root->addComponent<game::FadeInOutImage>();
    // Fading in stops at this value instead of at full opacity.
    images->fadeInMax = 0.5f;
    frames(1);
    ASSERT_EQ(images->images.size(), 2u);
    images->FadeInImage();
    frames(20);
    EXPECT_FLOAT_EQ(a->color.a, 0.5f);
    EXPECT_FLOAT_EQ(b->color.a, 0.5f);
    images->DisableAfterFadeOut = true;
    images->FadeOutImage();
    frames(20);
    EXPECT_FLOAT_EQ(a->color.a, 0);
    EXPECT_FALSE(root->activeSelf());

    auto* label = world().createObject("Label")->addComponent<engine::UiText>();
    // Opaque at first, so the drop to 0 on FadeInText shows that the outline is reset too.
    label->outlineColor = {0, 0, 0, 1};
    auto* text = label->gameObject()->addComponent<game::FadeInOutText>();
    frames(1);
    text->FadeInText();
    EXPECT_FLOAT_EQ(label->outlineColor.a, 0);
    // Compares the two in mid-fade, where an outline moving at another pace would differ.
    frames(10);
    EXPECT_FLOAT_EQ(label->color.a, label->outlineColor.a) << "the outline follows the text";
    frames(30);
    EXPECT_FALSE(text->fadeIn);
}

} // namespace
