// The save-slot list over slot files in the data folder: which slots a
// listing shows in load and save mode, what a slot shows from its record,
// unreadable files skipped, the player's balances untouched by a listing,
// and loading, saving and overwriting a slot.
#include "support/LevelTestUtil.h"

#include <fstream>

#include "engine/log/Log.h"
#include "engine/ui/UiText.h"
#include "game/economy/EconomyManager.h"
#include "game/Constants.h"
#include "game/level/audio/SoundManager.h"
#include "game/startup/save/AndroidCloudSaveLoad.h"
#include "game/startup/save/ProgressRecordReader.h"
#include "game/startup/save/SaveLoadController.h"
#include "game/ui/UIManager.h"
#include "game/ui/saves/ReplaceProgressDialog.h"
#include "game/ui/saves/SaveLoadIOSDialog.h"
#include "game/ui/saves/SaveLoadSlotIOS.h"

namespace {

using game::DialogIDs;
namespace fs = std::filesystem;

// Folder of sample records, under a test-data path fixed at build time. Tests copy from it into
// the data folder and never write to it.
const fs::path kRecords = fs::path(DESKBOUND_TESTDATA_DIR) / "nrbf";

// A test puts slot files into the data folder, calls show() to make the dialog list them, and
// compares listed() with the expected row. Clicks on a slot then go through the real save and load
// controllers, so their effect is checked in the economy, the store and the files.
class SaveSlotDialogTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        ui = add<game::UIManager>("UI");
        add<game::SoundManager>("Sounds");
        economy = add<game::EconomyManager>("Economy");
        add<game::AndroidCloudSaveLoad>("AndroidCloudSaveLoad");
        add<game::SaveLoadController>("SaveLoadController");
        frames(1);
        engine::GameObject* o = world().createObject("SaveLoad");
        // Inactive while it is wired, so no listing runs before the titles and slots are set.
        o->setActive(false);
        list = o->addComponent<game::SaveLoadIOSDialog>();
        list->saveTitle = world().createObject("SaveTitle");
        list->loadTitle = world().createObject("LoadTitle");
        list->autoSaveSlot = slot("AutoSave");
        // Three buttons for indices 0 to 2; a save file with index 3 has no button to appear on.
        for (int i = 0; i < 3; ++i) list->slots.push_back(slot("Slot" + std::to_string(i)));
    }
    game::SaveLoadSlotIOS* slot(const std::string& name) {
        auto* s = world().createObject(name)->addComponent<game::SaveLoadSlotIOS>();
        s->deviceName = world().createObject(name + "Device", s->gameObject())->addComponent<engine::UiText>();
        s->levelTxt = world().createObject(name + "Level", s->gameObject())->addComponent<engine::UiText>();
        s->coinsTxt = world().createObject(name + "Coins", s->gameObject())->addComponent<engine::UiText>();
        s->fullSlotObj = world().createObject(name + "Full", s->gameObject());
        s->emptySlotObj = world().createObject(name + "Empty", s->gameObject());
        return s;
    }
    // Replaces a file already in the slot; without the option, copy_file would fail on an existing
    // target.
    void put(const std::string& file, const fs::path& from) { fs::copy_file(from, dataDir() / file, fs::copy_options::overwrite_existing); }
    void show() {
        // The list is built when the dialog is enabled. Switching it off first makes sure that a
        // dialog already open lists again after the files have changed.
        list->gameObject()->setActive(false);
        list->gameObject()->setActive(true);
    }
    // Per slot: "-" hidden, "empty", or the device label of a full slot.
    std::vector<std::string> listed() const {
        std::vector<std::string> out;
        // The auto-save comes first, so slot i is entry i + 1 of the result.
        for (auto* s : {list->autoSaveSlot.get(), list->slots[0].get(), list->slots[1].get(), list->slots[2].get()}) {
            // Hidden is tested first, because a hidden slot may still hold the state and texts of
            // an earlier listing.
            if (!s->gameObject()->activeSelf()) out.push_back("-");
            else if (s->emptySlot) out.push_back("empty");
            else out.push_back(s->deviceName->text);
        }
        return out;
    }

    game::UIManager* ui = nullptr;
    game::EconomyManager* economy = nullptr;
    game::SaveLoadIOSDialog* list = nullptr;
};

TEST_F(SaveSlotDialogTest, LoadModeListsOnlyReadableSavesAndNeverTouchesTheLiveBalances) {
    show();
    EXPECT_EQ(listed(), (std::vector<std::string>{"-", "-", "-", "-"})) << "no save files: no slot at all";
    EXPECT_TRUE(list->loadTitle.get()->activeSelf() && !list->saveTitle.get()->activeSelf());

    // Index 1 gets no file, so in load mode its slot must be hidden, not shown as empty.
    put("playerInfo0.dat", kRecords / "midgame.dat");
    put("playerInfo2.dat", kRecords / "empty.dat");
    put("playerInfo3.dat", kRecords / "midgame.dat"); // past the three buttons
    put("playerInfoAutoSave.dat", kRecords / "midgame.dat");
    // The sample record holds 250 coins. A listing that decoded into the live economy would
    // overwrite this 7.
    economy->coins = 7;
    show();
    EXPECT_EQ(listed(), (std::vector<std::string>{"Pixel 7_AutoSave", "Pixel 7", "-", ""}));
    const game::SaveLoadSlotIOS& first = *list->slots[0].get();
    EXPECT_EQ(first.slotID, 0);
    EXPECT_EQ(first.levelTxt->text, "3");
    EXPECT_EQ(first.coinsTxt->text, "250");
    EXPECT_TRUE(first.fullSlotObj.get()->activeSelf() && !first.emptySlotObj.get()->activeSelf());
    EXPECT_EQ(list->slots[2]->coinsTxt->text, "0") << "a record without inventory shows zero balances";
    EXPECT_TRUE(list->autoSaveSlot->autoSave);
    EXPECT_EQ(economy->coins, 7) << "listing decodes balances into a value of its own";

    // A damaged or foreign file is skipped with a line in the log.
    std::string bytes;
    {
        std::ifstream in(kRecords / "midgame.dat", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The first half of a real record: it starts correctly and then breaks off. The next file is
    // whole but in another format, so both kinds of failure are covered.
    level_test::writeFile(dataDir() / "playerInfo1.dat", bytes.substr(0, bytes.size() / 2));
    level_test::writeFile(dataDir() / "playerInfo0.dat", "{\"deviceId\": \"json is not a record\"}");
    // Capturing starts just before the listing, so the two lines counted are one for each bad
    // file.
    engine::LogCapture log;
    show();
    // Slots 0 and 1 disappear while the auto-save and slot 2 are still listed: one bad file does
    // not stop the listing.
    EXPECT_EQ(listed(), (std::vector<std::string>{"Pixel 7_AutoSave", "-", "-", ""}));
    EXPECT_EQ(log.count("skipped a save that is not a progress record"), 2u);
}

TEST_F(SaveSlotDialogTest, ALoadedSlotAppliesItsRecordAndLeavesForTheMainMenu) {
    put("playerInfo1.dat", kRecords / "midgame.dat");
    show();
    game::UIManager::Show(DialogIDs::SaveLoadDialog);
    // saveDialogActive is not set in this test, so the click loads the slot. The values checked
    // next come from the record and must be in place as soon as the click returns.
    list->slots[1]->ButtonClick();
    EXPECT_EQ(economy->coins, 250);
    EXPECT_EQ(economy->hints, 3);
    EXPECT_EQ(economy->skips, 1);
    EXPECT_FALSE(game::SoundManager::musicOn);
    EXPECT_FALSE(store().hasKey("MusicOn"));
    EXPECT_EQ(store().getString("CurrentLanguage"), "English");
    seconds(1.1);
    // Comparing the whole list also proves that the save dialog shown above has been closed.
    EXPECT_EQ(ui->openedDialogs, std::vector<DialogIDs>{DialogIDs::MainMenu});
}

TEST_F(SaveSlotDialogTest, SaveModeListsEverySlotSavesIntoTheFirstFreeFileAndAsksBeforeOverwriting) {
    // This static flag selects save mode and must be set before show(). Slots without a file are
    // then offered as empty instead of being hidden.
    game::Constants::saveDialogActive = true;
    put("playerInfo1.dat", kRecords / "midgame.dat");
    put("playerInfoAutoSave.dat", kRecords / "midgame.dat");
    economy->coins = 42;
    show();
    EXPECT_EQ(listed(), (std::vector<std::string>{"-", "empty", "Pixel 7", "empty"})) << "no auto-save in save mode";
    EXPECT_TRUE(list->saveTitle.get()->activeSelf());

    game::UIManager::Show(DialogIDs::SaveLoadDialog);
    // The button's position does not choose the file. Index 0 is free and 1 is taken, so clicking
    // the third button writes playerInfo0.dat.
    list->slots[2]->ButtonClick(); // empty: saves into the first index without a file
    const auto saved = game::ProgressRecordReader::readFile(dataDir() / "playerInfo0.dat");
    // Must stop the test on failure, since the record is dereferenced on the next line.
    ASSERT_TRUE(saved.record) << saved.error;
    EXPECT_NE(saved.record->inventoryJson.value_or("").find("\"coinsBalance\":42"), std::string::npos);
    seconds(1.1);
    EXPECT_EQ(ui->openedDialogs, std::vector<DialogIDs>{DialogIDs::MainSettings});

    auto* replace = world().createObject("Replace")->addComponent<game::ReplaceProgressDialog>();
    // A value of -1 means that no slot is waiting to be replaced, so confirming must leave the
    // files as they are.
    game::Constants::tempActiveSlot = -1;
    replace->YesButtonClick();
    EXPECT_EQ(game::ProgressRecordReader::readFile(dataDir() / "playerInfo1.dat").record->deviceId, "Pixel 7") << "-1 writes nothing";
    show();
    // A click on a full slot writes nothing yet. It leaves the index in tempActiveSlot and opens
    // the question; the yes button then reads that index to know which file to overwrite.
    list->slots[1]->ButtonClick(); // full: asks first
    EXPECT_EQ(game::Constants::tempActiveSlot, 1);
    EXPECT_TRUE(ui->IsThisDialogActive(DialogIDs::ReplaceProgressDialog));
    replace->YesButtonClick();
    const auto overwritten = game::ProgressRecordReader::readFile(dataDir() / "playerInfo1.dat");
    ASSERT_TRUE(overwritten.record);
    // The file held the sample's 250 coins before, so finding 42 proves it was replaced by the
    // live state.
    EXPECT_NE(overwritten.record->inventoryJson.value_or("").find("\"coinsBalance\":42"), std::string::npos);
    seconds(1.1);
    EXPECT_FALSE(ui->IsThisDialogActive(DialogIDs::ReplaceProgressDialog));
}

} // namespace
