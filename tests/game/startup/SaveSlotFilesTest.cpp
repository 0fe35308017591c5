// Slot files in the data folder: the first free slot number fills gaps, a
// write replaces the whole file (nothing half-written or left beside it)
// under the loader for a second, the auto-save file is read and never
// written, and a slot that is missing or damaged is left as it is.
#include "SaveFixture.h"

#include "engine/log/Log.h"
#include "game/startup/save/ProgressRecordReader.h"
#include "game/ui/DialogIDs.h"
#include "game/ui/saves/SaveLoadSlotIOS.h"

#include <algorithm>

namespace {

namespace fs = std::filesystem;
using game::DialogIDs;
using game::SaveLoadController;

using save_test::bytesOf;
using save_test::kRecords;

// The tests write and read slot files in the data folder through the controller and then look at
// the folder, the coins and the loader. Slots are prepared by copying reference records, so what a
// file held before is known. The loader starts hidden: it appears for a successful write or load
// and stays away when a load fails.
class SaveSlotFilesTest : public save_test::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        controller->saveLoader = world().createObject("Loader");
        controller->saveLoader->setActive(false);
        frames(1);
    }
    // Lists slot files and also any .tmp file, so a leftover of a write shows up. Sorted because a
    // directory is iterated in no fixed order.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dataDir()))
            if (entry.path().filename().string().rfind("playerInfo", 0) == 0 || entry.path().extension() == ".tmp")
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// With 0 and 2 present the answer is 1, the lowest gap; with 0, 1 and 2 it is 3, the number after
// the last.
TEST_F(SaveSlotFilesTest, TheFirstFreeSlotNumberFillsGaps) {
    struct Case {
        std::vector<int> present;
        int expected;
    } cases[] = {{{}, 0}, {{0}, 1}, {{0, 2}, 1}, {{1, 2}, 0}, {{0, 1, 2}, 3}};
    for (const Case& c : cases) {
        // Clears the slots of the row before, since copy_file fails on an existing target.
        // Removing a file that isn't there is no error.
        for (int i = 0; i < 4; ++i) fs::remove(SaveLoadController::SlotFile(i, false));
        for (int i : c.present) fs::copy_file(kRecords / "empty.dat", SaveLoadController::SlotFile(i, false));
        EXPECT_EQ(game::SaveLoadSlotIOS::ReturnId(), c.expected) << c.present.size();
    }
    EXPECT_EQ(SaveLoadController::SlotFile(3, false).filename(), "playerInfo3.dat");
    // For the automatic save the slot number plays no part in the name.
    EXPECT_EQ(SaveLoadController::SlotFile(3, true).filename(), "playerInfoAutoSave.dat");
}

TEST_F(SaveSlotFilesTest, AWriteReplacesTheWholeSlotUnderTheLoaderForASecond) {
    // The slot holds 250 coins beforehand, so finding 31 shows that it was replaced.
    fs::copy_file(kRecords / "midgame.dat", SaveLoadController::SlotFile(1, false));
    game::UIManager::Show(DialogIDs::SaveLoadDialog);
    economy->coins = 31;
    ASSERT_TRUE(controller->SaveGameToFileSlot(1, false));
    EXPECT_TRUE(controller->saveLoader->activeSelf());
    EXPECT_EQ(files(), (std::vector<std::string>{"playerInfo1.dat"})) << "no temporary file beside the slot";
    const auto written = game::ProgressRecordReader::readFile(SaveLoadController::SlotFile(1, false));
    ASSERT_TRUE(written.record) << written.error;
    EXPECT_NE(written.record->inventoryJson.value_or("").find("\"coinsBalance\":31"), std::string::npos);
    // Checks at 0.9 and 1.1 seconds enclose the one second the loader stays.
    seconds(0.9);
    EXPECT_TRUE(controller->saveLoader->activeSelf());
    seconds(0.2);
    EXPECT_FALSE(controller->saveLoader->activeSelf());
    // The save dialog opened above has closed by then too.
    EXPECT_EQ(ui->openedDialogs, std::vector<DialogIDs>{DialogIDs::MainMenu});
}

TEST_F(SaveSlotFilesTest, ANegativeSlotIsRefusedAndWritesNothing) {
    engine::LogCapture log;
    EXPECT_FALSE(controller->SaveGameToFileSlot(-1, false));
    EXPECT_TRUE(files().empty()) << "no playerInfo-1.dat";
    EXPECT_TRUE(log.contains("no save slot -1"));
}

TEST_F(SaveSlotFilesTest, AMissingOrDamagedSlotAppliesNothingAndIsLeftAlone) {
    const std::string good = bytesOf(kRecords / "midgame.dat");
    // Cut 40 bytes short, so the file is there but no whole record.
    level_test::writeFile(SaveLoadController::SlotFile(0, false), good.substr(0, good.size() - 40));
    const std::string damaged = bytesOf(SaveLoadController::SlotFile(0, false));
    economy->coins = 12;
    engine::LogCapture log;
    EXPECT_FALSE(controller->SetCustomSaveFromFile(0, false));
    EXPECT_EQ(log.count("skipped a save that is not a progress record"), 1u);
    // No slot 4 exists: this warning names the file, unlike the one for damaged contents. The
    // automatic slot tried next is missing as well.
    EXPECT_FALSE(controller->SetCustomSaveFromFile(4, false));
    EXPECT_EQ(log.count(std::string(SaveLoadController::kMissingFile) + SaveLoadController::SlotFile(4, false).string()), 1u);
    EXPECT_FALSE(controller->SetCustomSaveFromFile(0, true));
    EXPECT_FALSE(controller->saveLoader->activeSelf());
    // The undamaged record would have brought 250, so nothing of the cut one was applied.
    EXPECT_EQ(economy->coins, 12);
    EXPECT_EQ(bytesOf(SaveLoadController::SlotFile(0, false)), damaged) << "the slot is not touched";

    // The auto-save slot is read when there is one.
    fs::copy_file(kRecords / "midgame.dat", SaveLoadController::SlotFile(0, true));
    EXPECT_TRUE(controller->SetCustomSaveFromFile(0, true));
    EXPECT_EQ(economy->coins, 250);
    EXPECT_TRUE(controller->saveLoader->activeSelf());
}

} // namespace
