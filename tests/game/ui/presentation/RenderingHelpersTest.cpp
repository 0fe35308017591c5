// Sorting set from data, mask pairing and the diagnostic stopwatch's report.
#include "support/LevelTestUtil.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiText.h"
#include "game/ui/presentation/AlphaMask.h"
#include "game/ui/presentation/ExecutionTimer.h"
#include "game/ui/presentation/FontHelper.h"
#include "game/ui/presentation/SetSorting.h"
#include "game/ui/presentation/SpriteMaskController.h"
#include "game/ui/presentation/Utils.h"

#include <gtest/gtest.h>

namespace {

// Checks small presentation helpers, mostly through the values they return or write on
// neighbouring components. The report and string checks need no engine, while sorting, masks and
// the font sheet run in a started world. The report case also fixes how checkpoints count: they
// hold time since the start and are printed as differences.
TEST(ExecutionTimerReport, TotalAloneOrWithTheTimeOfEachCheckpoint) {
    game::ExecutionTimer bare("Load");
    EXPECT_EQ(bare.Report(12), "Load: 12 ms.");
    game::ExecutionTimer timed("Load");
    timed.addCheckpointForTest({5, "read"});
    // Printed as 9 - 5 = 4 ms. With no name it is labelled by its index, counted from 0, hence
    // Checkpoint1 for the second one. The 11 ms after it appear in the total alone.
    timed.addCheckpointForTest({9, ""});
    EXPECT_EQ(timed.Report(20), "Load:\nTotal: 20 ms.\nread: 5 ms.\nCheckpoint1: 4 ms.");
}

TEST(UtilsStrings, AbsentAndEmptyTextsAreEmpty) {
    EXPECT_TRUE(game::Utils::IsNullOrEmpty(std::nullopt));
    EXPECT_TRUE(game::Utils::IsNullOrEmpty(std::string()));
    // Blanks are not trimmed, so a single space counts as text.
    EXPECT_FALSE(game::Utils::IsNullOrEmpty(std::string(" ")));
}

class SortingTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
    }
};

TEST_F(SortingTest, TheRendererOfTheTypeTakesTheLayerAndOrder) {
    engine::GameObject* go = world().createObject("Leaf");
    auto* sprite = go->addComponent<engine::SpriteRenderer>();
    auto* sorting = go->addComponent<game::SetSorting>();
    sorting->type = game::SetSorting::SortingLayerType::Sprite;
    sorting->sorting = {"Front", 7};
    // Set before the first frame, in which the component applies it without a call to Refresh.
    frames(1);
    EXPECT_EQ(sprite->sortingLayerName, "Front");
    EXPECT_EQ(sprite->sortingOrder, 7);
    // The object has no renderer of this type, so Refresh reports failure by returning false.
    sorting->type = game::SetSorting::SortingLayerType::Particle;
    EXPECT_FALSE(sorting->Refresh()) << "no particle system on the object";
}

TEST_F(SortingTest, MaskAndMaskablePairWhicheverRegistersFirstAndTheLaterOneWins) {
    auto* controller = add<game::SpriteMaskController>("Masks");
    // Builds an object with a sprite renderer, the component whose mask interaction the controller
    // changes.
    auto maskable = [&](const char* name) {
        engine::GameObject* go = world().createObject(name);
        go->addComponent<engine::SpriteRenderer>();
        return go;
    };
    // Mask first, then the object to cut.
    auto* mask = add<game::AlphaMask>("Window");
    controller->RegisterMask(mask);
    engine::GameObject* cat = maskable("Cat");
    controller->RegisterMaskableObject(cat);
    EXPECT_EQ(mask->maskedTransform.get(), cat);
    EXPECT_EQ(cat->getComponent<engine::SpriteRenderer>()->maskInteraction, engine::MaskInteraction::VisibleInsideMask);
    // A second object replaces the first in the current mask.
    engine::GameObject* dog = maskable("Dog");
    controller->RegisterMaskableObject(dog);
    EXPECT_EQ(mask->maskedTransform.get(), dog);
    // The object first, then a new mask.
    auto* other = add<game::AlphaMask>("Door");
    // The controller still remembers the last object registered, so a new mask is paired with the
    // dog at once, not with the cat.
    controller->RegisterMask(other);
    EXPECT_EQ(other->maskedTransform.get(), dog);
}

TEST_F(SortingTest, TheFontSheetLaysOutEveryTextOfALanguageFileOnce) {
    engine::GameObject* tmpl = world().createObject("Line");
    tmpl->addComponent<engine::UiText>();
    // The template stays hidden while the lines laid out from it are switched on, as the second
    // child shows.
    tmpl->setActive(false);
    auto* sheet = add<game::FontHelper>("Sheet");
    sheet->textTemplate = tmpl;
    // The ids run backwards on purpose of the check: lines follow the file's order, so "Zwei"
    // comes first.
    EXPECT_EQ(sheet->LayOut(R"(<root><line id="2">Zwei</line><line id="1">Eins &amp; mehr</line></root>)"), 2);
    ASSERT_EQ(sheet->gameObject()->childCount(), 2u);
    EXPECT_EQ(sheet->gameObject()->child(0)->getComponent<engine::UiText>()->text, "Zwei");
    EXPECT_TRUE(sheet->gameObject()->child(1)->activeSelf());
    engine::LogCapture log;
    // Broken markup gives -1, not 0, and leaves the two lines laid out before in place.
    EXPECT_EQ(sheet->LayOut("<root><line"), -1);
    EXPECT_EQ(sheet->gameObject()->childCount(), 2u);
}

} // namespace
