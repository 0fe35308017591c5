// Skips, the timed free hint and skip, the paid helper, the mini-game text
// hint and the highlighter, each on the small hint room.
#include "HintRig.h"

#include "engine/render/SpriteRenderer.h"
#include "game/hints/HighlighterManager.h"
#include "game/hints/MinigameHintController.h"
#include "game/hints/MinigameHintDialog.h"
#include "game/hints/QuenbyDialog.h"
#include "game/hints/QuenbyHelpController.h"
#include "game/hints/RenewableHintsSkipsController.h"
#include "game/level/LevelOrder.h"
#include "game/level/minigame/MinigameController.h"
#include "game/level/minigame/MinigameObject.h"
#include "game/room/InteractableObjectEvents.h"

using namespace hint_test;

namespace {

// Tries out the paid and timed helps one at a time, on the rig's small room with its economy, hint
// manager and reaction bus. The tests set a balance, trigger a help and compare what was spent
// with what was raised. Helps that depend on time are driven by play(). Those that depend on an
// open mini-game need SetMinigame first, since minigame() below creates an object without opening
// it.
class SkipsAndHelpersTest : public HintRig {
protected:
    // Builds a mini-game with the two components the controllers look at. The same text names the
    // object and its collection, so hints and events can be matched by it.
    game::MinigameObject* minigame(const std::string& name) {
        engine::GameObject* o = world().createObject(name);
        o->addComponent<game::InteractableCollection>()->interactableName = name;
        auto* m = o->addComponent<game::MinigameObject>();
        m->isInScene = true;
        return m;
    }
};

TEST_F(SkipsAndHelpersTest, ALevelSkipRaisesItsReactionOnceAndSpendsOneSkip) {
    economy->skips = 2;
    hints->SkipButtonClicked();
    EXPECT_EQ(count("Level Skipped/Normal"), 1);
    EXPECT_EQ(economy->skips, 1);
    // Without a skip left the level is skipped all the same: the reaction count goes to 2, and the
    // balance stays at 0 and does not drop to -1.
    economy->skips = 0;
    hints->SkipButtonClicked();
    EXPECT_EQ(count("Level Skipped/Normal"), 2) << "skipped all the same";
    EXPECT_EQ(economy->skips, 0);
}

TEST_F(SkipsAndHelpersTest, AMiniGameSkipSpendsOneSkipFromTheCommonBalanceAfterItsReactionAndOnlyWithAMiniGameOpen) {
    auto* hub = add<game::MinigameController>("Minigames");
    auto* events = add<game::InteractableObjectEvents>("Events");
    game::MinigameObject* panel = minigame("Panel");
    frames(1);
    // Both listeners write into one list, which makes the order between two different events
    // visible.
    std::vector<std::string> order;
    bus->hint.add([&](std::string id, game::CompletionType) { order.push_back(id); });
    events->skipMinigame.add([&](game::InteractableObject* o) { order.push_back("hub skipped " + o->GetInteractableName()); });
    economy->skips = 3;

    // Tried before a mini-game is set, so neither a skip nor a reaction may be used up.
    hints->SkipMiniGameClicked();
    EXPECT_EQ(economy->skips, 3) << "no mini-game open: nothing";
    EXPECT_TRUE(order.empty());

    hub->SetMinigame(panel);
    hints->SkipMiniGameClicked();
    EXPECT_EQ(economy->skips, 2);
    // A fatal check, since order[0] must not be read from an empty list.
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[0], "MiniGame Skipped");
    // The hub's event has to come exactly once. With the reaction at index 0 it can only stand
    // after it.
    EXPECT_EQ(std::count(order.begin(), order.end(), "hub skipped Panel"), 1);
    EXPECT_EQ(economy->inventory.skipsBalance, 2) << "the level skip's balance";
}

TEST_F(SkipsAndHelpersTest, TheTimedFreeHintAndSkipRefillOnTheFrameClockAndDoubleWhenUsedAgainSoon) {
    auto* timed = add<game::RenewableHintsSkipsController>("Timed");
    frames(1);
    using H = game::RenewableHintsSkipsController::HelpType;
    // A pause is played after the previous case has refilled, so the time since the last use is
    // that refill plus the pause.
    struct Case {
        const char* name;
        H type;
        double pauseBefore; // real time since the last use
        double refill;      // seconds until ready again
    };
    // The cases share one controller, and their order counts. The first hint is ready after 30 s,
    // so the second use falls within 60 s and takes 60 s. The 61 s pause before the third brings
    // it back to 30 s. The second skip comes about 60 s after the first, within its 120 s, and
    // doubles to 120 s.
    const std::vector<Case> cases{
        {"first hint: 30 s", H::HintHelp, 0, 30},
        {"hint again within 60 s: 60 s", H::HintHelp, 0, 60},
        {"hint after more than 60 s: 30 s", H::HintHelp, 61, 30},
        {"first skip: 60 s", H::SkipHelp, 0, 60},
        {"skip again within 120 s: 120 s", H::SkipHelp, 0, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play(c.pauseBefore);
        ASSERT_TRUE(timed->HasHelpAvailable(c.type));
        if (c.type == H::HintHelp) timed->HintUsed();
        else timed->SkipUsed();
        EXPECT_FALSE(timed->HasHelpAvailable(c.type));
        EXPECT_FLOAT_EQ(timed->GetHelpPercentageFilled(c.type), 0);
        // A used gauge ignores a second use.
        if (c.type == H::HintHelp) timed->HintUsed();
        else timed->SkipUsed();
        play(c.refill / 2);
        EXPECT_NEAR(timed->GetHelpPercentageFilled(c.type), 0.5, 0.02);
        // Together with the next play this brackets the moment of refill: for 30 s the help is not
        // ready at 29.9 s and is ready at 30.1 s.
        play(c.refill / 2 - 0.1);
        EXPECT_FALSE(timed->HasHelpAvailable(c.type));
        play(0.2);
        EXPECT_TRUE(timed->HasHelpAvailable(c.type));
    }
}

TEST_F(SkipsAndHelpersTest, TheHelperServesTwentyLevelsFromThePurchaseAndIsNotRenewedByASecondGrant) {
    auto* order = add<game::LevelOrder>("Levels");
    auto* quenby = add<game::QuenbyHelpController>("Quenby");
    frames(1);
    int hidden = 0;
    // Counts the purchase events. It must still be 1 after the second grant.
    quenby->helpBoughtEvent.add([&] { ++hidden; });
    // The twenty levels are counted from this index: 5 to 24. The loop runs from 0 to 29, so it
    // also sees that 4 and 25 have no key.
    order->startedLevelIndex = 5;
    EXPECT_TRUE(quenby->HelpBought());
    EXPECT_EQ(hidden, 1);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(store().hasKey("QuenbyHelpAvailableOnLevel" + std::to_string(i)), i >= 5 && i <= 24) << i;
    EXPECT_TRUE(quenby->IsHelpAvailable());
    quenby->HelpUsedOnLevel();
    EXPECT_FALSE(quenby->IsHelpAvailable()) << "used once";

    // The second call comes after the level's free hint was used, so renewed keys would show up as
    // help being available again.
    EXPECT_FALSE(quenby->HelpBought()) << "a restore grants nothing";
    EXPECT_FALSE(quenby->IsHelpAvailable()) << "the used free hint does not come back";
    EXPECT_EQ(hidden, 1);

    // The dialog's text names the duration.
    engine::GameObject* dialog = world().createObject("QuenbyDialog");
    // Kept inactive until the text field is linked, because the dialog fills in the text when it
    // is activated.
    dialog->setActive(false);
    auto* info = world().createObject("Info", dialog)->addComponent<engine::UiText>();
    // Two placeholders, so that replacing just the first would be noticed.
    info->text = "One free hint on each of ### levels (###)";
    auto* q = dialog->addComponent<game::QuenbyDialog>();
    q->infoText = engine::Handle<engine::UiText>(info);
    dialog->setActive(true);
    EXPECT_EQ(info->text, "One free hint on each of 20 levels (20)");
}

TEST_F(SkipsAndHelpersTest, TheTextHintCostsOneHintPerOpeningOfAMiniGame) {
    auto* hub = add<game::MinigameController>("Minigames");
    auto* table = add<game::MinigameHintController>("Table");
    game::MinigameObject* panel = minigame("Panel");
    game::MinigameObject* safe = minigame("Safe");
    engine::GameObject* dialog = world().createObject("MinigameHintDialog");
    // Switched off before the dialog component is added, so the first activation happens in show()
    // and with a mini-game set.
    dialog->setActive(false);
    dialog->addComponent<game::MinigameHintDialog>();
    frames(1);
    table->AddMinigameHint(game::MinigameHintController::Key("Room Z9", "Panel"), 3510);
    EXPECT_EQ(table->GetMinigameHintLocalizationID("MinigameHint_Room Z9_Panel"), 3510);
    EXPECT_EQ(table->GetMinigameHintLocalizationID("MinigameHint_Room Z8_Panel"), 0) << "another level's key";
    economy->hints = 5;
    // One activation and one deactivation, like a player opening and closing the dialog once.
    const auto show = [&] {
        dialog->setActive(true);
        dialog->setActive(false);
    };
    // The balance runs 5, 4, 4, 3, 2. The second show in the same opening is free, and setting a
    // mini-game begins a new opening, even for one that was paid for earlier.
    hub->SetMinigame(panel);
    show();
    show();
    EXPECT_EQ(economy->hints, 4) << "twice in one opening: one hint";
    hub->SetMinigame(safe);
    show();
    EXPECT_EQ(economy->hints, 3) << "another mini-game";
    hub->SetMinigame(panel);
    show();
    EXPECT_EQ(economy->hints, 2) << "opened again";
    // With nothing left to spend the dialog still opens, and the balance must not become negative.
    economy->hints = 0;
    hub->SetMinigame(safe);
    show();
    EXPECT_EQ(economy->hints, 0) << "shown without a hint left";
}

TEST_F(SkipsAndHelpersTest, HighlightsComeInOneBatchASecondAndAHideDropsAQueuedShow) {
    auto* highlighter = add<game::HighlighterManager>("Highlighter");
    engine::GameObject* look = world().createObject("HighlightLook");
    look->addComponent<engine::SpriteRenderer>();
    // The template is switched off so that it is not seen itself; the highlights are made from it.
    look->setActive(false);
    highlighter->highlightTemplate = engine::Handle<engine::GameObject>(look);
    engine::GameObject* vase = roomObject("Vase", {2, 1, 0});
    engine::GameObject* lamp = roomObject("Lamp", {-1, 0, 0});
    frames(1);
    highlighter->ShowHighlight(vase, "Vase", "Room", 4);
    // The same request twice before the batch must end in one highlight.
    highlighter->ShowHighlight(vase, "Vase", "Room", 4);
    highlighter->ShowHighlight(lamp, "", "Room", 1); // no name: nothing
    EXPECT_FALSE(highlighter->HighlightOf("Vase")) << "not before the batch";
    // Just over the one second between batches, so the queued requests have been handled.
    play(1.05);
    engine::GameObject* h = highlighter->HighlightOf("Vase");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->name(), "Highlight_Vase");
    EXPECT_EQ(h->transform().position(), (engine::Vec3{2, 1, 0}));
    // The order passed in was 4, so the highlight is drawn at 5, in front of its object.
    EXPECT_EQ(h->getComponent<engine::SpriteRenderer>()->sortingOrder, 5) << "one above the object";
    EXPECT_EQ(highlighter->highlightsList.size(), 1u) << "one highlight a name";

    highlighter->ShowHighlight(lamp, "Lamp", "Room", 0);
    // The hide comes while the show is still waiting. If it did not drop the waiting request, the
    // next batch would light up the lamp.
    highlighter->HideHighlightAtTransform(lamp, "Lamp"); // the lamp was disabled before the batch
    play(1.05);
    EXPECT_FALSE(highlighter->HighlightOf("Lamp")) << "no highlight stays on a disabled object";

    // Destroys the highlight without telling the manager, which leaves an entry for "Vase" that
    // leads nowhere. The next show must not take that entry for a live highlight.
    world().destroyImmediate(h);
    highlighter->ShowHighlight(vase, "Vase", "Room", 4);
    play(1.05);
    EXPECT_TRUE(highlighter->HighlightOf("Vase")) << "a stale entry is replaced";
    highlighter->HideAllHighlights();
    EXPECT_TRUE(highlighter->highlightsList.empty());
}

} // namespace
