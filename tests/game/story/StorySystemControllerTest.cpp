// The per-level story: selection by family and level number, placement and
// pick-up of the evidence, the level-entry monologue, the story-off switch,
// the header counter, replays and the fifth level's blocker.
#include "StoryFixture.h"

#include "engine/core/Time.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include <gtest/gtest.h>

namespace {

using namespace story_test;
using Type = game::StorySCData::StoryType;

// Follows one level's story through the controller: loading a level selects its table entry and
// places the room's evidence, a press and release on that evidence records it, and a separate call
// opens the monologue on level entry. SetUp fills the table with entries of two families and adds
// evidence for three rooms, and the tests vary the level, the family, the user's switch and the
// waiting time. Indices count from 0 while replays use numbers from 1, so entry index 6 is
// replayed as 7. Several flags are static and shared by all controllers, so tests set them before
// the step that reads them.
class StorySystemControllerTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        auto& entries = story->scStoryData->storyData.storyLevelData;
        entries.push_back(entry(0, Type::Collectible, true));
        entries.push_back(entry(1, Type::Monologue, false, 2));
        entries.push_back(entry(2, Type::Collectible, true, 3));
        // Same level index as the entry above but the other family; 5 lines against 3 let a test
        // tell from the line count which one was selected.
        entries.push_back(entry(2, Type::Monologue, false, 5, game::LevelOrderType::US_Order));
        entries.push_back(entry(4, Type::Collectible, true));
        entries.push_back(entry(6, Type::Monologue, false, 4, game::LevelOrderType::US_Order));
        a1 = evidence("A1", StoryAssetType::Room_Koverta_A1);
        a3 = evidence("A3", StoryAssetType::Room_Koverta_A3);
        a5 = evidence("A5", StoryAssetType::Room_Koverta_A5);
    }
    // Active in the hierarchy means that the parents are on too, so evidence under a switched-off
    // positioning holder does not count as placed.
    bool placed(game::StoryAssetSingleData* asset) const { return asset->gameObject()->activeInHierarchy(); }
    game::StoryAssetSingleData* a1 = nullptr;
    game::StoryAssetSingleData* a3 = nullptr;
    game::StoryAssetSingleData* a5 = nullptr;
};

TEST_F(StorySystemControllerTest, LevelLoadSelectsTheEntryAndPlacesTheRoomsEvidence) {
    // An offset given beforehand, so that the zero position checked below must come from the load.
    a3->gameObject()->parent()->transform().setLocalPosition({5, 6, 0});
    load(2);
    ASSERT_TRUE(story->storyLevelData);
    EXPECT_EQ(story->storyLevelData->storyType, Type::Collectible);
    EXPECT_EQ(story->storyLevelData->storyLineData.size(), 3u) << "the Default_Order entry, not the US one";
    EXPECT_TRUE(placed(a3));
    EXPECT_FALSE(placed(a1));
    EXPECT_FALSE(a3->gameObject()->child(0)->activeSelf()) << "the first child is switched off";
    EXPECT_EQ(a3->gameObject()->parent()->transform().localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(story->activeAssetOnLoad.get(), a3);
    EXPECT_TRUE(story->StoryInThisLevel());
}

TEST_F(StorySystemControllerTest, PressAndReleaseOnTheEvidenceRecordsIt) {
    load(2);
    pick(a3);
    // The evidenceID of 3 agrees with the level's number, index 2 plus one; the other three
    // numbers are the type, group and family of the evidence.
    EXPECT_EQ(story->collectedStoryAssets_SC->GetJson(),
              R"({"collectedStoryAssets":[{"evidenceID":3,"assetType":5,"assetGroup":1,"lvlOrderType":2}]})");
    EXPECT_EQ(store().getString("StoryAssetsCollected"), story->collectedStoryAssets_SC->GetJson());
    EXPECT_FALSE(placed(a3));
    EXPECT_TRUE(isOpen(DialogIDs::EvidenceShowcase));
    // Re-entering the level places nothing and the entry counts as no story.
    load(2);
    EXPECT_FALSE(placed(a3));
    // The table still has an entry for this level; it stops counting because its evidence is
    // already in the record.
    EXPECT_FALSE(story->StoryInThisLevel());
}

TEST_F(StorySystemControllerTest, APressElsewhereThenAReleaseOnTheEvidenceCollectsNothing) {
    load(2);
    // An empty hit has no collider, so the press did not land on the evidence. A release over it
    // is then not enough: both halves of the tap must hit.
    a3->Pressed({}, engine::RaycastHit2D{});
    a3->Released({}, true, hitOn(a3));
    EXPECT_EQ(story->collectedStoryAssets_SC->Count(), 0);
    EXPECT_TRUE(placed(a3));
}

TEST_F(StorySystemControllerTest, LevelEntryOpensTheMonologueOnlyWhileTheStoryIsOn) {
    const struct {
        const char* name;
        int level;
        bool disabledByUser;
        bool opens;
    } cases[] = {
        {"monologue", 1, false, true},
        {"story switched off", 1, true, false},
        {"collectible waits for the pick-up", 2, false, false},
        {"no entry", 3, false, false},
    };
    for (const auto& c : cases) {
        // The first case leaves the dialog open, which would make the later ones look as if they
        // had opened it.
        game::UIManager::Close(DialogIDs::StoryDialog);
        game::Constants::storyDisabledByUser = c.disabledByUser;
        load(c.level);
        // Loading selects the entry; this second call is the one that may open the dialog, so it
        // has to come after load().
        story->LevelLoadedShowStory();
        EXPECT_EQ(isOpen(DialogIDs::StoryDialog), c.opens) << c.name;
    }
}

TEST_F(StorySystemControllerTest, StoryOffStillPlacesAndCollectsEvidence) {
    // The switch concerns the story dialogs, not the envelopes: evidence is still placed and
    // recorded, and the choice itself is stored under its own key.
    story->DisableWholeStory();
    EXPECT_EQ(store().getString(game::StorySystemController::kDisabledByUserKey), "sss");
    load(2);
    EXPECT_TRUE(placed(a3));
    pick(a3);
    EXPECT_TRUE(story->IsAssetAlreadyCollected(StoryAssetType::Room_Koverta_A3));
}

TEST_F(StorySystemControllerTest, FamilyFollowsTheLevelOrderVersion) {
    const struct {
        const char* version;
        game::LevelOrderType family;
    } cases[] = {{"IOSLevelOrder", game::LevelOrderType::US_Order}, {"default", game::LevelOrderType::Default_Order},
                 {"Android_iOs_2", game::LevelOrderType::US_Order}};
    for (const auto& c : cases) {
        // Stored before the controller is added, because the family is picked while the new
        // controller starts up in the two frames that follow.
        store().setString("LevelOrderVersion", c.version);
        auto* fresh = add<game::StorySystemController>(std::string("Story_") + c.version);
        frames(2);
        EXPECT_EQ(game::Constants::levelOrderType, c.family) << c.version;
        // Switched off so that controllers from earlier cases do not stay active beside the next
        // one.
        fresh->gameObject()->setActive(false);
    }
}

TEST_F(StorySystemControllerTest, HeaderCounterCountsTheCurrentFamily) {
    auto* text = world().createObject("Progress")->addComponent<engine::UiText>();
    auto* fill = world().createObject("Fill")->addComponent<engine::UiImage>();
    story->progressTxt = text;
    story->fillProgres = fill;
    story->collectedStoryAssets_SC->collectedStoryAssets = {
        {1, StoryAssetType::Room_Koverta_A1, game::Constants::AssetGroup::FILES_DOCUMENTS, game::LevelOrderType::Default_Order},
        {2, StoryAssetType::Room_Koverta_A2, game::Constants::AssetGroup::BELONGINGS_ASSETS, game::LevelOrderType::Default_Order},
        {3, StoryAssetType::Room_Koverta_A3, game::Constants::AssetGroup::FILES_DOCUMENTS, game::LevelOrderType::US_Order},
    };
    story->ShowHeaderFromHelpDialog(true);
    // Three entries are recorded, but the US_Order one is left out while Default_Order is current,
    // so the header shows 2 and the bar fills to 2/16 = 0.125.
    EXPECT_EQ(text->text, "2/16");
    EXPECT_FLOAT_EQ(fill->fillAmount, 2.f / 16.f);
    EXPECT_TRUE(story->headerShownFromHelp);
    EXPECT_EQ(game::StorySystemController::CounterText(3, 16.f), "3/16");
}

TEST_F(StorySystemControllerTest, ReplayTakesTheFirstEntryWithThatNumberOfEitherFamily) {
    // Number 7 is level index 6, which the table holds for US_Order alone. Its 4 lines are found
    // although the current family is Default_Order, so a replay does not filter by family.
    story->ShowStoryFromEvidence(7);
    EXPECT_EQ(story->levelDataFromEvidence.storyLineData.size(), 4u);
    EXPECT_FALSE(story->levelDataFromEvidence.tutorial);
    EXPECT_TRUE(game::Constants::storyfromevidence);
    EXPECT_TRUE(isOpen(DialogIDs::StoryDialog));
    // Closed again so that the last check cannot pass on the dialog left from the first replay.
    game::UIManager::Close(DialogIDs::StoryDialog);
    story->ShowStoryFromEvidence(40);
    // An unknown number also clears the previous selection; otherwise the 4 lines of the earlier
    // replay would be shown again.
    EXPECT_TRUE(story->levelDataFromEvidence.storyLineData.empty());
    EXPECT_TRUE(isOpen(DialogIDs::StoryDialog)) << "opened even without an entry";
}

TEST_F(StorySystemControllerTest, FifthLevelEnvelopeBlocksTheUiOnlyWhileItWaits) {
    load(4);
    ASSERT_TRUE(placed(a5));
    EXPECT_TRUE(a5->openGameplayAfter);
    EXPECT_FLOAT_EQ(a5->gameObject()->transform().position().z, -9.f);
    // Just past the 4 s wait, after which the blocker comes on if the envelope is still there.
    seconds(4.2);
    EXPECT_TRUE(hub->UI_blocker->activeSelf()) << "left alone for 4 s, only the envelope can be touched";
    // The pick-up has to lift the blocker as well as open the HUD; otherwise the player would be
    // left with a blocked screen.
    pick(a5);
    EXPECT_FALSE(hub->UI_blocker->activeSelf());
    EXPECT_TRUE(isOpen(DialogIDs::GamePlayMenu));
}

TEST_F(StorySystemControllerTest, FifthLevelEnvelopePickedUpWithinFourSecondsLeavesTheUiFree) {
    load(4);
    seconds(2);
    pick(a5);
    // Together with the 2 s before the pick-up this makes 5 s, beyond the point where the blocker
    // would have come on, so the pick-up must also have called off the pending block.
    seconds(3);
    EXPECT_FALSE(hub->UI_blocker->activeSelf());
}

TEST_F(StorySystemControllerTest, ResetEmptiesTheRecord) {
    load(2);
    pick(a3);
    // Something was collected first, so both the stored text and the controller's own answer have
    // to change.
    story->ResetCollectables();
    EXPECT_EQ(store().getString("StoryAssetsCollected"), R"({"collectedStoryAssets":[]})");
    EXPECT_FALSE(story->IsEvidenceCollectedOnLevel(Constants::Rooms::A3));
}

TEST_F(StorySystemControllerTest, LevelQueriesLookAtTheHolder) {
    load(2);
    EXPECT_TRUE(story->IsEvidenceExistsOnLevel(Constants::Rooms::A3, true));
    // The second argument asks for evidence that is placed at the moment. A1 has an object under
    // the holder, so it is found with false but not with true; B1 has no object at all.
    EXPECT_FALSE(story->IsEvidenceExistsOnLevel(Constants::Rooms::A1, true)) << "not placed";
    EXPECT_TRUE(story->IsEvidenceExistsOnLevel(Constants::Rooms::A1, false));
    EXPECT_FALSE(story->IsEvidenceExistsOnLevel(Constants::Rooms::B1, false));
    // Takes a level index and looks at the table: index 1 has a Default_Order monologue, index 3
    // has no entry.
    EXPECT_TRUE(story->IsStoryLevel(1));
    EXPECT_FALSE(story->IsStoryLevel(3));
}

} // namespace
