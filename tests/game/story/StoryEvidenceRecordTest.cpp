// The evidence record: its stored JSON text, the one-entry-per-type rule,
// reading back (missing, empty, broken text) and the reset.
#include "support/LevelTestUtil.h"

#include "game/story/StoryCollectedAssetsSCData.h"

#include <gtest/gtest.h>

namespace {

using game::CollectedAssetData;
using game::LevelOrderType;
using game::StoryAssetType;
using Group = game::Constants::AssetGroup;
using Record = game::StoryCollectedAssetsSCData;

// Exercises the record of collected evidence against the engine's settings store. A pick-up goes
// through AssetCollected, which refuses a type already present and otherwise appends the entry and
// stores the whole list as JSON; LoadStoryFromJson takes the opposite way and replaces the list in
// memory. The tests compare exact text, since enum values are stored as numbers and saved records
// depend on them. The record is a plain member, so the engine must be started first to have a
// store behind it.
class StoryEvidenceRecordTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
    }
    // The fallback text tells a key that was not written apart from one that holds an empty
    // string.
    std::string stored() { return store().getString(Record::kSettingsKey, "<missing>"); }
    Record record;
};

TEST_F(StoryEvidenceRecordTest, StoresTheCompactTextAfterEveryPickUp) {
    EXPECT_EQ(record.GetJson(), R"({"collectedStoryAssets":[]})");
    EXPECT_TRUE(record.AssetCollected({3, StoryAssetType::Room_Koverta_A3, Group::FILES_DOCUMENTS, LevelOrderType::Default_Order}));
    // No save call is needed in between: the pick-up itself writes. Room_Koverta_A3 is stored as
    // 5, FILES_DOCUMENTS as 1 and Default_Order as 2.
    EXPECT_EQ(stored(), R"({"collectedStoryAssets":[{"evidenceID":3,"assetType":5,"assetGroup":1,"lvlOrderType":2}]})");
    EXPECT_TRUE(record.AssetCollected({7, StoryAssetType::U_3_Newspaper, Group::BELONGINGS_ASSETS, LevelOrderType::US_Order}));
    EXPECT_EQ(stored(), record.GetJson());
    EXPECT_EQ(stored(), R"({"collectedStoryAssets":[{"evidenceID":3,"assetType":5,"assetGroup":1,"lvlOrderType":2},)"
                        R"({"evidenceID":7,"assetType":2,"assetGroup":3,"lvlOrderType":1}]})");
}

// Rooms run from A1 = 3 in steps of one, five to a letter: A5 is 7, B1 is 8, and O5, the 75th
// room, is 3 + 74 = 77. Shifting these values would make stored records point at other evidence.
TEST_F(StoryEvidenceRecordTest, EnvelopeValuesFollowTheRoomOrder) {
    const struct {
        StoryAssetType type;
        int value;
    } cases[] = {{StoryAssetType::Room_Koverta_A1, 3}, {StoryAssetType::Room_Koverta_A5, 7},
                 {StoryAssetType::Room_Koverta_B1, 8}, {StoryAssetType::Room_Koverta_O5, 77}};
    for (const auto& c : cases) EXPECT_EQ(static_cast<int>(c.type), c.value) << engine::enumName(c.type);
}

TEST_F(StoryEvidenceRecordTest, RefusesASecondEntryOfTheSameType) {
    ASSERT_TRUE(record.AssetCollected({1, StoryAssetType::Room_Koverta_A1, Group::FILES_DOCUMENTS, LevelOrderType::Default_Order}));
    const std::string first = stored();
    // The same object again, and the same type under the other family.
    EXPECT_FALSE(record.AssetCollected({1, StoryAssetType::Room_Koverta_A1, Group::FILES_DOCUMENTS, LevelOrderType::Default_Order}));
    // Id, group and family all differ here; the type alone decides the refusal.
    EXPECT_FALSE(record.AssetCollected({4, StoryAssetType::Room_Koverta_A1, Group::RECORDING_PHOTOS, LevelOrderType::US_Order}));
    ASSERT_EQ(record.Count(), 1);
    // The entry that came first stays as it was, its family included.
    EXPECT_EQ(record.collectedStoryAssets[0].lvlOrderType, LevelOrderType::Default_Order);
    EXPECT_EQ(stored(), first);
}

TEST_F(StoryEvidenceRecordTest, NothingIsWrittenBeforeTheFirstPickUp) {
    record.LoadStoryFromJson();
    EXPECT_EQ(record.Count(), 0);
    // Loading with no stored text gives an empty record and does not create the key.
    EXPECT_FALSE(store().hasKey(Record::kSettingsKey));
}

// Reading is lenient: a missing family becomes None, an unknown field such as x is passed over,
// and numbers without an enum name, such as type 200, are kept as they are. Text that yields no
// list gives an empty record.
TEST_F(StoryEvidenceRecordTest, ReadsStoredTextAndFallsBackOnBadText) {
    const struct {
        const char* name;
        std::string text;
        std::vector<CollectedAssetData> expected;
    } cases[] = {
        {"one entry", R"({"collectedStoryAssets":[{"evidenceID":3,"assetType":5,"assetGroup":1,"lvlOrderType":2}]})",
         {{3, StoryAssetType::Room_Koverta_A3, Group::FILES_DOCUMENTS, LevelOrderType::Default_Order}}},
        {"missing family reads as None", R"({"collectedStoryAssets":[{"evidenceID":2,"assetType":4,"assetGroup":1}]})",
         {{2, StoryAssetType::Room_Koverta_A2, Group::FILES_DOCUMENTS, LevelOrderType::None}}},
        {"out-of-range values kept", R"({"collectedStoryAssets":[{"evidenceID":9,"assetType":200,"assetGroup":7,"lvlOrderType":5,"x":1}]})",
         {{9, static_cast<StoryAssetType>(200), static_cast<Group>(7), static_cast<LevelOrderType>(5)}}},
        {"no list", R"({"other":1})", {}},
        {"empty text", "", {}},
        {"not JSON", "{collectedStoryAssets:[", {}},
        {"not an object", "[1,2]", {}},
    };
    for (const auto& c : cases) {
        // The record starts with an entry that none of the cases expects, so a load that left the
        // old list in place on bad text would fail here.
        record.collectedStoryAssets = {{1, StoryAssetType::U_3_Newspaper, Group::FILES_DOCUMENTS, LevelOrderType::US_Order}};
        store().setString(Record::kSettingsKey, c.text);
        record.LoadStoryFromJson();
        EXPECT_EQ(record.collectedStoryAssets, c.expected) << c.name;
        EXPECT_EQ(stored(), c.text) << c.name << ": reading never rewrites the stored text";
    }
}

TEST_F(StoryEvidenceRecordTest, ResetStoresTheEmptyRecordAndARestartKeepsIt) {
    record.AssetCollected({1, StoryAssetType::Room_Koverta_A1, Group::FILES_DOCUMENTS, LevelOrderType::Default_Order});
    record.ResetData();
    // A reset writes an empty list rather than removing the key, unlike the state before the first
    // pick-up.
    EXPECT_EQ(stored(), R"({"collectedStoryAssets":[]})");
    restartEngine();
    // A new record has no entries of its own, so what it reports after loading comes from the
    // store.
    Record fresh;
    fresh.LoadStoryFromJson();
    EXPECT_EQ(fresh.Count(), 0);
}

TEST_F(StoryEvidenceRecordTest, QueriesCountByFamilyAndGroup) {
    // Assigned directly, past AssetCollected, so nothing is stored; the queries work on the list
    // in memory.
    record.collectedStoryAssets = {
        {1, StoryAssetType::Room_Koverta_A1, Group::FILES_DOCUMENTS, LevelOrderType::Default_Order},
        {2, StoryAssetType::Room_Koverta_A2, Group::FILES_DOCUMENTS, LevelOrderType::US_Order},
        {3, StoryAssetType::Room_Koverta_A3, Group::RECORDING_PHOTOS, LevelOrderType::Default_Order},
        {4, StoryAssetType::Room_Koverta_A4, Group::FILES_DOCUMENTS, LevelOrderType::None},
    };
    // Three entries share this group, but one is US_Order and one None, which leaves a count of 1.
    // The None entry counts for neither family.
    EXPECT_EQ(record.Count(Group::FILES_DOCUMENTS, LevelOrderType::Default_Order), 1);
    EXPECT_EQ(record.Count(Group::FILES_DOCUMENTS, LevelOrderType::US_Order), 1);
    EXPECT_EQ(record.Count(Group::RECORDING_PHOTOS, LevelOrderType::Default_Order), 1);
    EXPECT_FALSE(record.HasType(StoryAssetType::Room_Koverta_A2, LevelOrderType::Default_Order));
    EXPECT_TRUE(record.HasType(StoryAssetType::Room_Koverta_A2, LevelOrderType::US_Order));
    // The lookup by id takes no family, so the None entry is found as well.
    EXPECT_TRUE(record.HasEvidence(4));
    EXPECT_FALSE(record.HasEvidence(5));
}

} // namespace
