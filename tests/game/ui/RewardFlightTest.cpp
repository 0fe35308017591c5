// The reward-icon flight, the timed free-help buttons and the hover cursor.
#include "support/LevelTestUtil.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/hints/RenewableHintsSkipsController.h"
#include "game/room/ClickableObject.h"
#include "game/room/camera/Background.h"
#include "game/ui/MouseHoverController.h"
#include "game/ui/MoveHintsAndSkipAnimation.h"
#include "game/ui/TimedHelpButton.h"
#include "game/ui/UIManager.h"
#include "game/ui/presentation/ResolutionController.h"
#include "platform/doubles/ServiceDoubles.h"

namespace {

using game::DialogIDs;
using Icon = game::MoveHintsAndSkipAnimation::IconTypes;

// Holds three icon templates and three counters, both indexed coin 0, hint 1, skip 2. The counters
// stand at x 10, 20 and 30, all at y 5, so the position of a flying icon tells which counter it is
// heading for.
class RewardFlightTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        ui = add<game::UIManager>("UI");
        flight = add<game::MoveHintsAndSkipAnimation>("Flight");
        for (int i = 0; i < 3; ++i) {
            auto* icon = world().createObject("Icon" + std::to_string(i));
            // The templates stay inactive and are not placed under the flight object, so they are
            // never counted as flying.
            icon->setActive(false);
            flight->icons.push_back(icon);
            auto* counter = world().createObject("Counter" + std::to_string(i));
            counter->transform().setPosition({10.0f * static_cast<float>(i + 1), 5, 0});
            flight->iconPositions.push_back(counter);
        }
        frames(1);
    }
    // Works because clones are children of the flight object from spawn until they land and are
    // removed.
    std::size_t flying() const { return flight->gameObject()->childCount(); }

    game::UIManager* ui = nullptr;
    game::MoveHintsAndSkipAnimation* flight = nullptr;
};

TEST_F(RewardFlightTest, IconsAreSpawned30msApartAndEachLandsOnItsCounterAfter230ms) {
    flight->SpawnIconAt({0, 0, 0}, 0, Icon::coin);
    frames(1);
    EXPECT_EQ(flying(), 0u) << "amount 0 clones nothing";

    // The five icons start at 0, 30, 60, 90 and 120 ms. After 0.1 s at least four are out; after
    // 0.3 s the first, due at 230 ms, has gone; after 0.4 s the last, due at 350 ms, has gone too.
    flight->SpawnIconAt({0, 0, 0}, 5, Icon::hint);
    EXPECT_EQ(flying(), 1u) << "the first at once";
    seconds(0.1);
    EXPECT_GE(flying(), 4u);
    // The oldest clone is child 0. The pointer is used only before the next wait, during which
    // this clone lands and is removed.
    engine::GameObject* first = flight->gameObject()->child(0);
    const engine::Vec3 mid = first->transform().position();
    // No HUD is open in this test, so a hint flies to its own counter at x 20.
    EXPECT_LT(mid.x, 20.0f) << "still on its way";
    seconds(0.2);
    EXPECT_LT(flying(), 5u) << "the first landed and went";
    seconds(0.1);
    EXPECT_EQ(flying(), 0u) << "the last lands about 0.35 s after the call";
}

TEST_F(RewardFlightTest, OnThePlainHudEveryTypeFliesToTheFirstCounterOverAShopToItsOwn) {
    game::UIManager::Show(DialogIDs::GamePlayMenu);
    // With only the gameplay menu open even a skip goes to counter 0. The shop opened over it
    // switches each type to its own counter, so a skip then goes to counter 2.
    EXPECT_EQ(flight->TargetFor(Icon::skip), flight->iconPositions[0].get());
    game::UIManager::Show(DialogIDs::HintsShopDialog);
    EXPECT_EQ(flight->TargetFor(Icon::skip), flight->iconPositions[2].get());
    EXPECT_EQ(flight->TargetFor(Icon::coin), flight->iconPositions[0].get());
    game::UIManager::Close(DialogIDs::HintsShopDialog);
    game::UIManager::Close(DialogIDs::GamePlayMenu);
    EXPECT_EQ(flight->TargetFor(Icon::hint), flight->iconPositions[1].get()) << "no HUD: own counter";

    // Along a straight curve a clone is half way after half the flight.
    flight->easeInType = engine::Ease::Linear;
    // The HUD was closed above, so this skip flies from (0, 1) to its own counter at (30, 5).
    flight->SpawnIconAt({0, 1, 0}, 1, Icon::skip);
    engine::GameObject* icon = flight->gameObject()->child(0);
    frames(7); // 7/60 s of 0.23 s
    // 7/60 s is about 0.507 of the flight, which gives x near 15.2 and y near 3.03. One frame
    // moves the icon about 2.2 in x, so the tolerance of 1.5 catches a flight that is a single
    // frame off.
    EXPECT_NEAR(icon->transform().position().x, 30.0f * (7.0f / 60.0f) / 0.23f, 1.5f);
    EXPECT_NEAR(icon->transform().position().y, 1.0f + 4.0f * (7.0f / 60.0f) / 0.23f, 0.3f);
}

// The tests write fill levels into the controller and read back what the button shows. A level of
// 1 means ready; less than 1 means refilling.
class TimedHelpButtonTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        help = add<game::RenewableHintsSkipsController>("Help");
        root = world().createObject("FreeHint");
        // Kept inactive until each test activates it, so the parts are wired and the help type and
        // fill levels set before the button is first enabled.
        root->setActive(false);
        button = root->addComponent<engine::Button>();
        timed = root->addComponent<game::TimedHelpButton>();
        timed->leftFillImage = world().createObject("Fill", root)->addComponent<engine::UiImage>();
        timed->overlayImage = world().createObject("Overlay", root)->addComponent<engine::UiImage>();
        timed->iconImage = world().createObject("Icon", root)->addComponent<engine::UiImage>();
        timed->lineTransform = world().createObject("Line", root)->addComponent<engine::RectTransform>();
        timed->disabledBulb = world().createObject("Bulb", root);
        frames(1);
    }
    bool fillShown() const { return timed->leftFillImage->gameObject()->activeSelf(); }

    game::RenewableHintsSkipsController* help = nullptr;
    engine::GameObject* root = nullptr;
    engine::Button* button = nullptr;
    game::TimedHelpButton* timed = nullptr;
};

TEST_F(TimedHelpButtonTest, AReadyHelpIsPressableAndARefillingOneShowsItsFillAndLocks) {
    help->hintFilled = 1;
    root->setActive(true);
    frames(1);
    EXPECT_FALSE(fillShown() || timed->disabledBulb->activeSelf());
    EXPECT_TRUE(button->interactable);
    EXPECT_FLOAT_EQ(timed->iconImage->color.a, 1.0f);

    // The object stays active, so the button has to notice the change by itself within one frame.
    help->hintFilled = 0.5f; // the help was used
    frames(1);
    EXPECT_TRUE(fillShown() && timed->disabledBulb->activeSelf() && timed->overlayImage->gameObject()->activeSelf());
    EXPECT_FALSE(button->interactable);
    EXPECT_FLOAT_EQ(timed->iconImage->color.a, 0.7f);
    EXPECT_FLOAT_EQ(timed->leftFillImage->fillAmount, 0.5f);
    EXPECT_FLOAT_EQ(timed->lineTransform->anchoredPosition.x, 0.0f) << "half full: the line is centred";

    help->hintFilled = 0.25f;
    frames(1);
    // The line follows the edge of the fill across a width of 559, centred on 0: x = fill * 559 -
    // 279.5. Empty gives -279.5, full gives 279.5, and a quarter gives -139.75.
    EXPECT_FLOAT_EQ(timed->lineTransform->anchoredPosition.x, 0.25f * 559 - 279.5f);

    // Back at 1 the button must unlock without being disabled and enabled again.
    help->hintFilled = 1;
    frames(1);
    EXPECT_FALSE(fillShown());
    EXPECT_TRUE(button->interactable);
}

TEST_F(TimedHelpButtonTest, EnabledWhileRefillingItShowsTheFillAtOnceAndFollowsTheSkipWhenSetSo) {
    timed->helpType = game::TimedHelpButton::HelpType::SkipHelp;
    // The two levels differ, so the 0.8 checked at the end can only come from the skip, not from
    // the hint's 0.1.
    help->hintFilled = 0.1f;
    help->skipFilled = 0.8f;
    root->setActive(true);
    // No frame has run since activation, so the state must be set on enabling. Otherwise a locked
    // button would look ready and be pressable for a moment.
    EXPECT_TRUE(fillShown());
    EXPECT_FALSE(button->interactable);
    frames(1);
    EXPECT_FLOAT_EQ(timed->leftFillImage->fillAmount, 0.8f);
}

TEST_F(RewardFlightTest, TheHoverCursorShowsTheScreenControllersCursorWhileThePointerRestsOnTheObject) {
    game::MouseHoverController& hover = *add<game::MouseHoverController>("Hover");
    engine::PointerEventData data;
    hover.onPointerEnter(data);
    EXPECT_EQ(doubles.cursor->image, "") << "no screen controller: the cursor stays";

    game::ResolutionController& screen = *add<game::ResolutionController>("Screen");
    screen.cursorTexture = "UI/Cursors/Hand";
    screen.hotSpot = {4, 2};
    // Cleared first, so that the check after start() proves the hover controller turned it on. The
    // flag is static and thus shared by all physics queries.
    engine::Physics2D::queriesHitTriggers = false;
    hover.start();
    EXPECT_TRUE(engine::Physics2D::queriesHitTriggers);
    hover.onPointerEnter(data);
    EXPECT_EQ(doubles.cursor->image, "UI/Cursors/Hand");
    EXPECT_FLOAT_EQ(doubles.cursor->hotSpotY, 2);
    EXPECT_EQ(doubles.cursor->mode, platform::CursorMode::ForceSoftware);
    EXPECT_TRUE(hover.hovering());
    hover.onPointerExit(data);
    EXPECT_EQ(doubles.cursor->image, "");
    // Leaving has to go through the cursor's reset, which the double counts apart from the image.
    EXPECT_EQ(doubles.cursor->resets, 1);

    hover.onPointerEnter(data);
    // Hidden under the pointer, the object gets no exit call here, so disabling it must give the
    // cursor back: the second reset.
    hover.gameObject()->setActive(false);
    EXPECT_FALSE(hover.hovering()) << "a hidden object gives the cursor back";
    EXPECT_EQ(doubles.cursor->resets, 2);
}

TEST_F(RewardFlightTest, MovingStraightToTheNextObjectKeepsTheHoverCursorWhicheverExitComesLast) {
    add<game::ResolutionController>("Screen")->cursorTexture = "UI/Cursors/Hand";
    game::MouseHoverController& a = *add<game::MouseHoverController>("A");
    game::MouseHoverController& b = *add<game::MouseHoverController>("B");
    engine::PointerEventData data;
    // Entering b takes the cursor over from a. The late exit of a must then do nothing, or it
    // would clear the cursor while the pointer rests on b; only b's own exit resets it.
    a.onPointerEnter(data);
    b.onPointerEnter(data); // b's enter runs before a's exit
    a.onPointerExit(data);
    EXPECT_EQ(doubles.cursor->image, "UI/Cursors/Hand");
    EXPECT_EQ(doubles.cursor->resets, 0);
    b.onPointerExit(data);
    EXPECT_EQ(doubles.cursor->resets, 1);

    // With each exit before the next enter, both exits reset, which adds 2 to the 1 counted above.
    a.onPointerEnter(data);
    a.onPointerExit(data);
    b.onPointerEnter(data);
    b.onPointerExit(data);
    EXPECT_EQ(doubles.cursor->resets, 3) << "in the usual order each exit resets";
}

// Only objects under the given root that have both a usable component and a collider qualify,
// which leaves the drawer and the hidden one.
TEST_F(RewardFlightTest, EveryInteractableWithAColliderGetsTheHoverCursorOnce) {
    engine::GameObject* root = world().createObject("Level");
    auto* drawer = add<game::ClickableObject>("Drawer", root);
    drawer->gameObject()->addComponent<engine::BoxCollider2D>();
    auto* hidden = add<game::ClickableObject>("Hidden", root);
    hidden->gameObject()->addComponent<engine::BoxCollider2D>();
    hidden->gameObject()->setActive(false);
    add<game::ClickableObject>("NoCollider", root);
    add<engine::BoxCollider2D>("Wall", root);
    // The background has a collider as well, yet must not be counted or given a hover cursor.
    add<game::Background>("RoomBackground", root)->gameObject()->addComponent<engine::BoxCollider2D>();
    auto* outside = add<game::ClickableObject>("Outside");
    outside->gameObject()->addComponent<engine::BoxCollider2D>();

    // The return value counts the controllers newly added, not the objects that qualify. That is
    // why the second call below returns 0: objects that already have one are skipped, and
    // repeating the call adds no duplicates.
    EXPECT_EQ(game::MouseHoverController::AttachToUsable(*root), 2);
    EXPECT_TRUE(drawer->gameObject()->getComponent<game::MouseHoverController>());
    EXPECT_TRUE(hidden->gameObject()->getComponent<game::MouseHoverController>()) << "inactive objects too";
    EXPECT_FALSE(outside->gameObject()->getComponent<game::MouseHoverController>());
    EXPECT_EQ(game::MouseHoverController::AttachToUsable(*root), 0) << "once";
}

} // namespace
