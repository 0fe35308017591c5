// The evidence showcase after a pick-up: the envelope's opening on the fake
// clock (back ignored meanwhile), the flight of the copy and what follows
// it; and the HUD counter.
#include "StoryFixture.h"

#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/story/EnvelopeCollectedInfo.h"
#include "game/story/EvidenceDialog.h"
#include "game/story/EvidenceShowcase.h"
#include "game/story/EvidenceUIHelper.h"

#include <gtest/gtest.h>

namespace {

using namespace story_test;

// Assembles a showcase with an envelope and three pictures, opens it for a tile and follows the
// timeline on the fake clock. A tile is handed over first and then the dialog is shown; its
// picture rises out of the envelope, and back sends a copy of it flying off. When the flight ends,
// either the story dialog opens or the HUD counter plays its animation. The counter is also tested
// by itself, fed from the story's record of collected assets.
class EvidenceShowcaseTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        add<game::DialogInstance>("Hud")->dialogInstanceId = DialogIDs::GamePlayMenu;
        showcase = dialog<game::EvidenceShowcase>(DialogIDs::EvidenceShowcase, "Showcase");
        engine::GameObject* root = showcase->gameObject();
        engine::GameObject* pictures = world().createObject("Pictures", root);
        // A picture belongs to a tile by position: Picture1 goes with the tile at index 1, whose
        // evidenceID is 2.
        for (int i = 0; i < 3; ++i) world().createObject("Picture" + std::to_string(i), pictures)->addComponent<engine::RectTransform>();
        showcase->showcaseImage = pictures;
        engine::GameObject* envelope = world().createObject("Envelope", root);
        showcase->envelopeObj = envelope->addComponent<engine::CanvasGroup>();
        // Back, closed and open front are created in drawing order. The picture is later slipped
        // in at index 2, in front of the back and behind the open front.
        world().createObject("Back", envelope);
        showcase->envelopeClosed = world().createObject("Closed", envelope);
        showcase->envelopeOpened = world().createObject("Open", envelope);
        showcase->dialogObj = world().createObject("DialogRoot", root);
        // How far the picture rises before it settles at 0; the test of the timeline measures
        // against it.
        showcase->upValue = 650;
        engine::GameObject* row = world().createObject("Tiles");
        for (int i = 0; i < 3; ++i) {
            auto* tile = world().createObject("Tile" + std::to_string(i), row)->addComponent<game::EvidenceUIHelper>();
            tile->evidenceID = i + 1;
            // Only the third tile turns its picture, so the other tests deal with an upright one.
            tile->rotate = i == 2;
            tiles.push_back(tile);
        }
        counter = add<game::EnvelopeCollectedInfo>("Counter");
        counter->evidenceCollectedNumber = world().createObject("Number")->addComponent<engine::UiText>();
        // The counter and the showcase get their first frame here, before a tile is set.
        frames(1);
    }
    // Opens the showcase for a tile and returns the picture that rises.
    engine::GameObject* openFor(int tile) {
        showcase->SetShowcaseImage(tiles[static_cast<size_t>(tile)]);
        // Fetched before the dialog is shown, because opening moves the picture under the envelope
        // and child indices then no longer match the tiles.
        engine::GameObject* picture = showcase->showcaseImage->child(static_cast<size_t>(tile));
        game::UIManager::Show(DialogIDs::EvidenceShowcase);
        frames(1);
        return picture;
    }
    void back() {
        // Without this frame, a press right after another one in the same frame would not be
        // taken.
        frames(1); // one back press per frame
        showcase->EscapeButtonClicked();
    }
    game::EvidenceShowcase* showcase = nullptr;
    game::EnvelopeCollectedInfo* counter = nullptr;
    std::vector<game::EvidenceUIHelper*> tiles;
};

// Samples the timeline just before and after its turning points. The closed envelope gives way to
// the open one between 0.45 s and 0.55 s, and the opening has ended by about 1.8 s.
TEST_F(EvidenceShowcaseTest, EnvelopeOpensOnItsTimelineAndBackWaitsForIt) {
    engine::GameObject* picture = openFor(1);
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_FALSE(showcase->showcaseImage->child(0)->activeSelf()) << "only the tile's picture";
    EXPECT_EQ(picture->parent(), showcase->envelopeObj->gameObject());
    EXPECT_EQ(picture->siblingIndex(), 2) << "between the envelope's back and front";
    seconds(0.45);
    EXPECT_TRUE(showcase->envelopeClosed->activeSelf());
    seconds(0.1);
    EXPECT_FALSE(showcase->envelopeClosed->activeSelf());
    EXPECT_TRUE(showcase->envelopeOpened->activeSelf());
    // Now at about 1.4 s. The picture has changed its parent from the envelope to the dialog root
    // and is past its highest point, but has not yet come to rest.
    seconds(0.5 + 0.35);
    EXPECT_EQ(picture->parent(), showcase->dialogObj.get()) << "risen out of the envelope";
    EXPECT_GT(picture->getComponent<engine::RectTransform>()->anchoredPosition.y, 300.f) << "up by upValue, coming down";
    // The same press closes the showcase further down, once opening is false, so it is the running
    // timeline that blocks it here.
    back();
    EXPECT_TRUE(isOpen(DialogIDs::EvidenceShowcase)) << "back is ignored while the envelope opens";
    seconds(0.4);
    EXPECT_FALSE(showcase->opening);
    EXPECT_FLOAT_EQ(picture->getComponent<engine::RectTransform>()->anchoredPosition.y, 0.f);
    // The envelope has faded out completely, leaving the picture alone at its resting place.
    EXPECT_FLOAT_EQ(showcase->envelopeObj->alpha, 0.f);
    back();
    EXPECT_FALSE(isOpen(DialogIDs::EvidenceShowcase));
}

TEST_F(EvidenceShowcaseTest, TurningTilesEndAtMinusNinety) {
    engine::GameObject* picture = openFor(2);
    // Two seconds outlast the opening, which takes about 1.8 s; the other tests wait as long
    // before they press back.
    seconds(2);
    // Euler angles are read back in the range from 0 to 360, so a turn of -90 appears as 270.
    EXPECT_NEAR(picture->transform().localEulerAngles().z, 270.f, 0.5f);
}

// The story opens when the tile has one, the player has not switched it off and it is not the
// first room's tile. In each other case the counter plays at once instead.
TEST_F(EvidenceShowcaseTest, AfterTheFlightTheStoryOpensOrTheCounterPlays) {
    const struct {
        const char* name;
        int tile;
        bool hasStory;
        bool storyOff;
        bool storyOpens;
    } cases[] = {
        {"a level with a story", 1, true, false, true},
        {"no story on the tile", 1, false, false, false},
        {"story switched off", 1, true, true, false},
        {"the first room", 0, true, false, false},
    };
    for (const auto& c : cases) {
        // The cases share one fixture, so the open dialog, the flag and the last animation of the
        // previous case are cleared first.
        game::UIManager::Close(DialogIDs::StoryDialog);
        game::Constants::onCloseStoryShowEvidenceInfo = false;
        counter->lastPlayed.clear();
        game::Constants::storyDisabledByUser = c.storyOff;
        tiles[static_cast<size_t>(c.tile)]->hasStory = c.hasStory;
        openFor(c.tile);
        seconds(2);
        back();
        // The showcase is closing, but what comes next has to wait for the copy's flight, which
        // 1.1 s is enough to cover.
        EXPECT_FALSE(isOpen(DialogIDs::StoryDialog)) << c.name << ": nothing before the flight ends";
        seconds(1.1);
        EXPECT_EQ(isOpen(DialogIDs::StoryDialog), c.storyOpens) << c.name;
        // The flag and the counter exclude each other: when the story opens, the flag is set and
        // the counter has not played; otherwise the counter plays and the flag stays clear.
        EXPECT_EQ(game::Constants::onCloseStoryShowEvidenceInfo, c.storyOpens) << c.name;
        EXPECT_EQ(counter->lastPlayed, c.storyOpens ? "" : "ShowInfo") << c.name;
    }
}

TEST_F(EvidenceShowcaseTest, FlightCopyShrinksToNothingOffTheTop) {
    engine::GameObject* picture = openFor(1);
    seconds(2);
    // Inactive objects are counted too. The copy is switched off at the end of its flight, so a
    // search among active ones would miss it.
    const size_t before = world().findObjectsOfType<engine::RectTransform>(true).size();
    back();
    seconds(1.1);
    const auto rects = world().findObjectsOfType<engine::RectTransform>(true);
    ASSERT_EQ(rects.size(), before + 1) << "one copy";
    // The copy carries the original's name within its own, so it is told apart by being a
    // different object whose name contains Picture1.
    engine::GameObject* copy = nullptr;
    for (auto* rect : rects)
        if (rect->gameObject() != picture && rect->gameObject()->name().find("Picture1") != std::string::npos) copy = rect->gameObject();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform().localScale(), (engine::Vec3{0, 0, 0}));
    // Ends at 800, higher than the 650 the picture rose to during the opening, and with its scale
    // at zero.
    EXPECT_FLOAT_EQ(copy->getComponent<engine::RectTransform>()->anchoredPosition.y, 800.f);
}

// The second of the three entries belongs to the other family. Reading 3/16 shows that the counter
// adds up the record without looking at families.
TEST_F(EvidenceShowcaseTest, CounterReadsAllEntriesOutOfSixteen) {
    for (auto type : {StoryAssetType::Room_Koverta_A1, StoryAssetType::Room_Koverta_A2, StoryAssetType::Room_Koverta_A3})
        story->collectedStoryAssets_SC->collectedStoryAssets.push_back(
            {1, type, Constants::AssetGroup::FILES_DOCUMENTS,
             type == StoryAssetType::Room_Koverta_A2 ? game::LevelOrderType::US_Order : game::LevelOrderType::Default_Order});
    counter->PlayInfoAnimation();
    EXPECT_EQ(counter->evidenceCollectedNumber->text, "3/16");
    EXPECT_EQ(counter->lastPlayed, "ShowInfo");
    game::Constants::storyEnabled = false;
    counter->HideInfo();
    // lastPlayed still names the earlier animation, since a call with the story off returns
    // without playing or recording one.
    EXPECT_EQ(counter->lastPlayed, "ShowInfo") << "nothing plays while the story is off";
}

// The counter reads the record from its first frame on, a pick-up shows in
// the next frame, and with the story off it is neither seen nor pressed.
TEST_F(EvidenceShowcaseTest, CounterFollowsTheRecordAndHidesWithTheStoryOff) {
    // Added after the counter has had its first frame in SetUp(), so the counter must also find a
    // group that arrives later.
    auto* group = counter->gameObject()->addComponent<engine::CanvasGroup>();
    frames(1);
    EXPECT_EQ(counter->evidenceCollectedNumber->text, "0/16") << "read before any pick-up";
    story->collectedStoryAssets_SC->collectedStoryAssets.push_back(
        {1, StoryAssetType::Room_Koverta_A1, Constants::AssetGroup::FILES_DOCUMENTS, game::LevelOrderType::Default_Order});
    // Nobody tells the counter about the pick-up; it compares with the record as frames pass, so
    // one frame is enough.
    frames(1);
    EXPECT_EQ(counter->evidenceCollectedNumber->text, "1/16");
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    game::Constants::storyEnabled = false;
    frames(1);
    // Zero alpha only makes the counter invisible. The two flags after it are needed as well, or
    // the unseen counter would still take taps meant for what lies behind it.
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    // Switching back on restores the group within a frame, so hiding is a state that can be undone
    // and not a removal.
    game::Constants::storyEnabled = true;
    frames(1);
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    EXPECT_TRUE(group->blocksRaycasts);
}

} // namespace
