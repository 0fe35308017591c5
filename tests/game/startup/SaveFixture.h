#pragma once
// A running engine with the pieces a progress record passes through: the
// dialog bus, the economy, the record's gatherer and the slot controller;
// and the reference records of tests/data/nrbf.
#include "support/LevelTestUtil.h"

#include "game/economy/EconomyManager.h"
#include "game/startup/save/AndroidCloudSaveLoad.h"
#include "game/startup/save/SaveLoadController.h"
#include "game/ui/UIManager.h"

#include <fstream>
#include <iterator>

namespace save_test {

inline const std::filesystem::path kRecords = std::filesystem::path(DESKBOUND_TESTDATA_DIR) / "nrbf";

inline std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SaveFixture : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        startEngine();
        std::filesystem::create_directories(dataDir());
        ui = add<game::UIManager>("UI");
        economy = add<game::EconomyManager>("Economy");
        saves = add<game::AndroidCloudSaveLoad>("AndroidCloudSaveLoad");
        controller = add<game::SaveLoadController>("SaveLoadController");
    }

    game::UIManager* ui = nullptr;
    game::EconomyManager* economy = nullptr;
    game::AndroidCloudSaveLoad* saves = nullptr;
    game::SaveLoadController* controller = nullptr;
};

} // namespace save_test
