#include "game/startup/save/SaveLoadController.h"

#include "engine/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/files/AtomicFileWriter.h"
#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/economy/EconomyManager.h"
#include "game/level/Constants.h"
#include "game/level/LevelOrder.h"
#include "game/level/audio/SoundManager.h"
#include "game/localization/LanguageManager.h"
#include "game/startup/save/ProgressRecordReader.h"
#include "game/startup/save/ProgressRecordWriter.h"
#include "game/ui/VibrationController.h"
#include "platform/Services.h"

#include <ctime>

namespace game {

namespace {

constexpr const char* kTag = "SaveLoad";

// The wall-clock time as the slot list shows it: "March 1, 2026 @ 10:04:05 AM".
std::string timeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    std::strftime(text, sizeof text, "%B %d, %Y @ %I:%M:%S %p", &local);
    return text;
}

void setPresence(const char* key, bool on) {
    if (on) settingsStore().setString(key, SoundManager::kPresent);
    else settingsStore().deleteKey(key);
}

} // namespace

std::optional<InventoryBalances> InventoryBalances::fromJson(const std::string& json) {
    const engine::Json doc = engine::Json::parse(json, nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    auto number = [&doc](const char* key) {
        const auto it = doc.find(key);
        return it != doc.end() && it->is_number_integer() ? it->get<int>() : 0;
    };
    return InventoryBalances{number("coinsBalance"), number("hintsBalance"), number("skipsBalance")};
}

std::filesystem::path SaveLoadController::SlotFile(int index, bool autoSave) {
    const engine::Engine* running = engine::Engine::current();
    if (!running || running->options().dataDir.empty()) return {};
    return running->options().dataDir / (autoSave ? std::string("playerInfoAutoSave.dat") : "playerInfo" + std::to_string(index) + ".dat");
}

std::optional<ProgressRecord> SaveLoadController::ReturnDataForSlot(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    ProgressRecordReader::Result result = ProgressRecordReader::readFile(file);
    if (!result.record) engine::Log::warning(kTag, "skipped a save that is not a progress record: " + result.error);
    return std::move(result.record);
}

ProgressRecord SaveLoadController::CurrentRecord() {
    ProgressRecord r;
    const engine::SettingsStore& store = settingsStore();
    r.deviceId = platform::services().device->deviceModel();
    r.timeOfSave = timeNow();
    r.currentLanguage = store.hasKey("CurrentLanguage") ? store.getString("CurrentLanguage") : std::string("English");
    r.soundOn = SoundManager::soundOn;
    r.musicOn = SoundManager::musicOn;
    r.vibrationOn = VibrationController::vibrationOn;
    r.storyDisabled = Constants::storyDisabledByUser;
    r.tutorialCompleted = store.hasKey("TutorialCompleted");
    std::vector<ProgressRecord::Text> names, states;
    if (const LevelOrder* order = LevelOrder::instance.get()) {
        r.currentLevel = std::to_string(order->GetActiveLevelIndex());
        for (const auto& level : order->finalLevels) {
            if (!level) continue;
            names.emplace_back(level->levelName);
            states.emplace_back(level->GetLevelStateDirectly());
        }
        r.levelNumber = static_cast<std::int32_t>(order->finalLevels.size());
    } else {
        r.currentLevel = std::string();
    }
    r.levelsName = names;
    r.levelsState = states;
    if (const EconomyManager* economy = EconomyManager::instance.get())
        r.inventoryJson = engine::Json{{"coinsBalance", economy->coins}, {"hintsBalance", economy->hints}, {"skipsBalance", economy->skips}, {"adsAreRemoved", false}}.dump();
    r.battlePassVipCollected = std::vector<std::int32_t>{};
    r.battlePassFreeCollected = std::vector<std::int32_t>{};
    r.battlePassDoubleFreeCollected = std::vector<std::int32_t>{};
    return r;
}

bool SaveLoadController::SaveGameToFileSlot(int index, bool autoSave) {
    const std::filesystem::path file = SlotFile(index, autoSave);
    if (file.empty()) {
        engine::Log::warning(kTag, "no data folder: the progress is not saved to a slot");
        return false;
    }
    std::string error;
    if (!engine::AtomicFileWriter::writeFile(file, ProgressRecordWriter::write(CurrentRecord()), &error)) {
        engine::Log::error(kTag, "could not save " + file.string() + ": " + error);
        return false;
    }
    return true;
}

bool SaveLoadController::SetCustomSaveFromFile(int slotId, bool autoSave) {
    const std::optional<ProgressRecord> record = ReturnDataForSlot(SlotFile(slotId, autoSave));
    if (!record) return false;
    ApplyRecord(*record);
    return true;
}

void SaveLoadController::ApplyRecord(const ProgressRecord& record) {
    engine::SettingsStore& store = settingsStore();
    if (record.currentLanguage && !record.currentLanguage->empty()) {
        store.setString("CurrentLanguage", *record.currentLanguage);
        if (LanguageManager* language = LanguageManager::instance.get()) language->SwitchToLanguage(*record.currentLanguage, false);
    }
    if (SoundManager* sounds = SoundManager::instance.get()) {
        sounds->SetSound(record.soundOn); // the mixer follows
        sounds->SetMusic(record.musicOn);
        sounds->SetVibration(record.vibrationOn);
    } else {
        SoundManager::soundOn = record.soundOn;
        SoundManager::musicOn = record.musicOn;
        setPresence(SoundManager::kSoundKey, record.soundOn);
        setPresence(SoundManager::kMusicKey, record.musicOn);
        setPresence(SoundManager::kVibrationKey, record.vibrationOn);
    }
    VibrationController::vibrationOn = record.vibrationOn;
    Constants::storyDisabledByUser = record.storyDisabled;
    setPresence("storyDisabledByUser", record.storyDisabled);
    if (record.inventoryJson) {
        if (const auto balances = InventoryBalances::fromJson(*record.inventoryJson)) {
            if (EconomyManager* economy = EconomyManager::instance.get()) {
                economy->coins = balances->coins;
                economy->hints = balances->hints;
                economy->skips = balances->skips;
                economy->RefreshInventoryAfterSave();
            }
        } else {
            engine::Log::warning(kTag, "the save's inventory is not JSON; balances kept");
        }
    }
    if (LevelOrder* order = LevelOrder::instance.get(); order && record.levelsName && record.levelsState) {
        const auto& names = *record.levelsName;
        const auto& states = *record.levelsState;
        for (size_t i = 0; i < names.size() && i < states.size(); ++i) {
            if (!names[i] || !states[i]) continue;
            for (const auto& level : order->finalLevels)
                if (level && level->levelName == *names[i]) level->SetLevelStateDirectly(*states[i]);
        }
    }
    store.save();
}

} // namespace game
