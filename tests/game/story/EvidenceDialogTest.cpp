// The evidence board: documents paged eight at a time, the other tabs, the
// collected look, the tiles and the back button.
#include "StoryFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/story/EvidenceDialog.h"
#include "game/story/EvidenceUIHelper.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace story_test;
using Group = game::Constants::AssetGroup;
using Family = game::LevelOrderType;

// Builds an evidence board by hand, opens it through the UIManager and reads back which of its
// items and tiles are active. The items form one list shared by the three tabs, and the board
// narrows it by asset group, level family and page. What the player has collected comes from the
// story's record, which decides how an item looks and whether a tile shows. Items, tiles and
// records are put in place before openBoard(), because the board evaluates them as it opens.
class EvidenceDialogTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        board = dialog<game::EvidenceDialog>(DialogIDs::EvidenceDialog, "Board");
        items = world().createObject("Items", board->gameObject());
        // Lets the board go through its first frame while its list is still empty; the tests fill
        // the list afterwards.
        frames(1);
    }
    // Items numbered from 1 in list order, each with a picture, a frame and a label.
    void addItems(int count, Group group, Family family = Family::Default_Order, int firstType = 3) {
        // The order of the children matters: the tests read the picture as child 0 and the label
        // as child 2, with the frame between them.
        for (int i = 0; i < count; ++i) {
            engine::GameObject* object = world().createObject("Item", items);
            world().createObject("Picture", object)->addComponent<engine::UiImage>();
            world().createObject("Frame", object);
            world().createObject("Label", object)->addComponent<engine::UiText>()->text = "name";
            auto* item = object->addComponent<game::StoryAssetSingleData>();
            item->dialog = true;
            item->assetGroup = group;
            item->lvlOrderType = family;
            // Types count upwards from firstType. Tests that call this several times pass starts
            // far enough apart (3, 10, 20, 30) to keep the types distinct.
            item->assetType = static_cast<StoryAssetType>(firstType + i);
            board->assetsList.push_back(item);
            // Taken after the push, so numbering starts at 1 and runs on over several calls: 2
            // documents followed by 3 photos give the photos the numbers 3 to 5.
            numbers[item] = static_cast<int>(board->assetsList.size());
        }
    }
    // Numbers of the items whose own active flag is set, in list order. Comparing whole lists
    // catches an item too many as well as one missing.
    std::vector<int> shown() const {
        std::vector<int> out;
        for (const auto& item : board->assetsList)
            if (item->gameObject()->activeSelf()) out.push_back(numbers.at(item.get()));
        return out;
    }
    // Adds one pick-up to the story's record. Type and family together identify an item, while the
    // evidence number is what the tiles go by.
    void collect(StoryAssetType type, Family family, int evidence = 1) {
        story->collectedStoryAssets_SC->collectedStoryAssets.push_back({evidence, type, Group::FILES_DOCUMENTS, family});
    }
    void openBoard() {
        game::UIManager::Show(DialogIDs::EvidenceDialog);
        frames(1);
    }
    game::EvidenceDialog* board = nullptr;
    engine::GameObject* items = nullptr;
    std::map<const game::StoryAssetSingleData*, int> numbers;
};

// Both ends are included, and a range whose end lies before its start is empty.
std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) out.push_back(i);
    return out;
}

// Walks over both ends of the paging: 12 items at 8 a page make a full page and a rest of 4.
TEST_F(EvidenceDialogTest, TwelveDocumentsPageAsEightAndFour) {
    addItems(12, Group::FILES_DOCUMENTS);
    openBoard();
    EXPECT_EQ(shown(), range(1, 8));
    board->ArrowRightClicked();
    EXPECT_EQ(shown(), range(9, 12));
    // The right arrow stops at the last page; it does not wrap to the first or open an empty one.
    board->ArrowRightClicked();
    EXPECT_EQ(shown(), range(9, 12)) << "the last page again";
    board->FilesButtonClicked();
    EXPECT_EQ(shown(), range(9, 12)) << "the tab stays on the last page";
    board->ArrowLeftClicked();
    EXPECT_EQ(shown(), range(1, 8));
}

// The border case of the page count: a list that exactly fills one page must not bring an empty
// second page.
TEST_F(EvidenceDialogTest, EightDocumentsAreOnePage) {
    addItems(8, Group::FILES_DOCUMENTS);
    openBoard();
    EXPECT_EQ(shown(), range(1, 8));
    board->ArrowRightClicked();
    EXPECT_EQ(shown(), range(1, 8));
}

// The items are numbered across the calls: documents 1 and 2, photos 3 to 5, photos of the other
// family 6 and 7, belongings 8 and 9. Media must therefore stop at 5.
TEST_F(EvidenceDialogTest, TabsShowOnlyTheirGroupOfTheCurrentFamily) {
    addItems(2, Group::FILES_DOCUMENTS);
    addItems(3, Group::RECORDING_PHOTOS, Family::Default_Order, 10);
    addItems(2, Group::RECORDING_PHOTOS, Family::US_Order, 20);
    addItems(2, Group::BELONGINGS_ASSETS, Family::Default_Order, 30);
    openBoard();
    board->MediaButtonClicked();
    EXPECT_EQ(shown(), range(3, 5));
    board->AssetsButtonClicked();
    EXPECT_EQ(shown(), range(8, 9));
    board->FilesButtonClicked();
    EXPECT_EQ(shown(), range(1, 2));
}

TEST_F(EvidenceDialogTest, CollectedItemsAreWhiteOthersASilhouetteWithoutName) {
    addItems(2, Group::FILES_DOCUMENTS);
    collect(StoryAssetType::Room_Koverta_A1, Family::Default_Order);
    // Recorded under the type of the second item but with another family, so a lookup by type
    // alone would wrongly show that item as collected.
    collect(StoryAssetType::Room_Koverta_A2, Family::US_Order); // the other family does not count
    openBoard();
    const auto look = [](const engine::Handle<game::StoryAssetSingleData>& item) {
        return item->gameObject()->child(0)->getComponent<engine::UiImage>()->color;
    };
    const auto label = [](const engine::Handle<game::StoryAssetSingleData>& item) {
        return item->gameObject()->child(2)->getComponent<engine::UiText>()->text;
    };
    EXPECT_EQ(look(board->assetsList[0]), (engine::Color{1, 1, 1, 1}));
    // Black with full alpha: the outline of the picture remains visible, which tells the player
    // that something is still to be found.
    EXPECT_EQ(look(board->assetsList[1]), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(label(board->assetsList[0]), "name");
    EXPECT_EQ(label(board->assetsList[1]), "");
}

// Tiles follow the evidence number of a record, whatever its family; items need the family to
// match as well.
TEST_F(EvidenceDialogTest, TilesShowOnceTheirLevelsEvidenceIsCollected) {
    engine::GameObject* row = world().createObject("Tiles", board->gameObject());
    for (int i = 1; i <= 3; ++i) {
        auto* tile = world().createObject("Tile", row)->addComponent<game::EvidenceUIHelper>();
        tile->evidenceID = i;
        board->allEvidences.push_back(tile);
    }
    collect(StoryAssetType::Room_Koverta_A2, Family::US_Order, 2);
    openBoard();
    EXPECT_FALSE(board->allEvidences[0]->gameObject()->activeSelf());
    EXPECT_TRUE(board->allEvidences[1]->gameObject()->activeSelf()) << "either family";
    // The search covers hidden tiles too: tile 3 is found although nothing has been collected for
    // it.
    EXPECT_EQ(board->getEvidenceByID(3), board->allEvidences[2].get());
    EXPECT_EQ(board->getEvidenceByID(9), board->allEvidences[0].get()) << "no such tile: the first";
}

// Back undoes one layer at a time, and a press during a fade has no effect. The fades are
// therefore given 0.3 s to end before the next press counts.
TEST_F(EvidenceDialogTest, BackClosesTheZoomFirstThenTheBoard) {
    board->ZoomInEvidence = world().createObject("Zoom", board->gameObject())->addComponent<engine::CanvasGroup>();
    board->ZoomInEvidence->gameObject()->setActive(false);
    engine::GameObject* row = world().createObject("Tiles", board->gameObject());
    auto* tile = world().createObject("Tile", row)->addComponent<game::EvidenceUIHelper>();
    openBoard();
    tile->evidenceClicked();
    frames(1);
    board->BackButton();
    EXPECT_TRUE(board->fading) << "back waits for the fade";
    seconds(0.3);
    // Still open after the fade, so the press made while it was running was dropped and not
    // carried out late.
    EXPECT_TRUE(board->ZoomInEvidence->gameObject()->activeSelf());
    board->BackButton();
    seconds(0.3);
    EXPECT_FALSE(board->ZoomInEvidence->gameObject()->activeSelf());
    EXPECT_TRUE(isOpen(DialogIDs::EvidenceDialog));
    // Set just before the last press, since that one closes the board. The board then clears the
    // flag, so that a later opening from elsewhere does not inherit it.
    game::Constants::evidenceDialogFromHeader = true;
    board->BackButton();
    frames(1);
    EXPECT_FALSE(isOpen(DialogIDs::EvidenceDialog));
    EXPECT_FALSE(game::Constants::evidenceDialogFromHeader);
    EXPECT_FALSE(isOpen(DialogIDs::MainMenu)) << "opened from the HUD: the game stays where it was";
}

// Claim is the one state a click changes. A click on Default gives nothing away, and a second
// click on Collected leaves it as it is.
TEST_F(EvidenceDialogTest, GiftButtonOnlyMovesFromClaimToCollected) {
    using State = game::EvidenceDialog::GiftButtonState;
    const struct {
        State from, to;
    } cases[] = {{State::Claim, State::Collected}, {State::Default, State::Default}, {State::Collected, State::Collected}};
    for (const auto& c : cases) {
        board->gifButtonState = c.from;
        board->GiftButtonClicked();
        EXPECT_EQ(board->gifButtonState, c.to);
    }
}

} // namespace
