// The intro's tap area and skip button, and the two characters' expression
// types as scene data names them.
#include "support/LevelTestUtil.h"

#include "engine/core/TypeRegistry.h"
#include "game/story/dialogue/CatExpressions.h"
#include "game/story/dialogue/GirlExpressions.h"
#include "game/story/dialogue/IntroCanvas.h"

#include <gtest/gtest.h>

namespace {

// Runs the intro canvas on a bare level world with no dialog bus. The skip button starts inactive,
// so a tap that shows it can be told from one that is ignored.
class IntroCanvasTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        intro = add<game::IntroCanvas>("Intro");
        intro->skipBtn = world().createObject("Skip", intro->gameObject());
        intro->skipBtn->setActive(false);
    }
    game::IntroCanvas* intro = nullptr;
};

// canShowSkipButton gates the tap: while it is false neither the button nor clickedIntro changes.
// Without a bus SkipIntro must return without effect, which is why the button is still shown
// afterwards.
TEST_F(IntroCanvasTest, ATapShowsTheSkipButtonOnlyWhileThatIsAllowed) {
    intro->canShowSkipButton = false;
    intro->IntroVideoClicked();
    EXPECT_FALSE(intro->skipBtn->activeSelf());
    EXPECT_FALSE(intro->clickedIntro);

    intro->canShowSkipButton = true;
    intro->IntroVideoClicked();
    EXPECT_TRUE(intro->skipBtn->activeSelf());
    EXPECT_TRUE(intro->clickedIntro);
    intro->SkipIntro(); // no dialog bus: nothing to hand the end to
    EXPECT_TRUE(intro->skipBtn->activeSelf());
}

// Scene data finds types by name, so the test goes through the registry and not through the
// classes. Equal field counts show that the two subtypes declare no fields beyond those of the
// base, and the cast proves that create builds a real Expressions object.
TEST_F(IntroCanvasTest, TheCatsAndTheGirlsExpressionsAreExpressionsWithTheSameFields) {
    const engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    const engine::TypeInfo* base = reg.find("Expressions");
    ASSERT_TRUE(base);
    for (const char* name : {"CatExpressions", "GirlExpressions"}) {
        SCOPED_TRACE(name);
        const engine::TypeInfo* type = reg.find(name);
        // Fatal, because the lines below dereference type and call create.
        ASSERT_TRUE(type && type->create);
        EXPECT_TRUE(type->isA(*base));
        EXPECT_EQ(type->allFields().size(), base->allFields().size()) << "they add nothing";
        std::unique_ptr<engine::Component> made = type->create();
        EXPECT_TRUE(dynamic_cast<game::Expressions*>(made.get()));
    }
}

} // namespace
