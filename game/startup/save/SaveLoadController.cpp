/*
 * Moves the progress record between the running game, a byte string and the slot files. Saving
 * gathers a record through CurrentRecord, encodes it and replaces the slot file; loading decodes a
 * whole record first and only then hands it to ApplyRecord, so bad bytes leave the running game
 * untouched. AndroidCloudSaveLoad is the one door to the live progress in both directions. The
 * slot calls also drive the loader, which DisableLoader takes down through a delayed call by name.
 */
#include "game/startup/save/SaveLoadController.h"
#include "engine/core/JsonText.h"

#include "engine/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/files/AtomicFileWriter.h"
#include "engine/log/Log.h"
#include "game/startup/StartupStatics.h"
#include "game/startup/save/AndroidCloudSaveLoad.h"
#include "game/startup/save/ProgressRecordReader.h"
#include "game/startup/save/ProgressRecordWriter.h"
#include "game/ui/DialogIDs.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
constexpr const char* kTag = "SaveLoad";
} // namespace

// Nullopt means the text could not be read as a JSON object; an object without the expected keys
// still gives a result. For {"coinsBalance": 120, "hintsBalance": "3"} the result is 120, 0, 0,
// since the hints value is a string and the skips key is absent.
std::optional<InventoryBalances> InventoryBalances::fromJson(const std::string& json) {
    engine::JsonText::Result<engine::Json> read = engine::JsonText::readObject(json, "inventory balances");
    if (!read.json) return std::nullopt;
    const engine::Json& doc = *read.json;
    auto number = [&doc](const char* key) {
        const auto it = doc.find(key);
        return it != doc.end() && it->is_number_integer() ? it->get<int>() : 0;
    };
    // Filled by position: the three members are all int, so swapped arguments would compile and
    // mix up the balances.
    return InventoryBalances{number("coinsBalance"), number("hintsBalance"), number("skipsBalance")};
}

// The first instance wins. A later one returns before dontDestroyOnLoad, so only the registered
// object is kept across scenes.
void SaveLoadController::awake() {
    if (SaveLoadController* other = instance.get(); other && other != this) {
        gameObject()->world().destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->world().dontDestroyOnLoad(gameObject());
}

void SaveLoadController::onDestroy() {
    // A duplicate destroyed by awake also comes through here; the check keeps it from clearing the
    // handle of the surviving instance.
    if (instance.get() == this) instance = nullptr;
}

// The index is ignored for the automatic slot: SlotFile(2, false) ends in "playerInfo2.dat",
// SlotFile(2, true) in "playerInfoAutoSave.dat". Callers have to test for the empty path.
std::filesystem::path SaveLoadController::SlotFile(int index, bool autoSave) {
    const engine::Engine* running = engine::Engine::current();
    if (!running || running->options().dataDir.empty()) return {};
    return running->options().dataDir / (autoSave ? std::string("playerInfoAutoSave.dat") : "playerInfo" + std::to_string(index) + ".dat");
}

std::optional<ProgressRecord> SaveLoadController::ReturnDataForSlot(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code overload reports a failed lookup instead of throwing, so a folder that cannot
    // be queried is treated like a missing file.
    if (file.empty() || !std::filesystem::exists(file, ec)) {
        engine::Log::info(kTag, kMissingFile + file.string());
        return std::nullopt;
    }
    ProgressRecordReader::Result result = ProgressRecordReader::readFile(file);
    if (!result.record) engine::Log::warning(kTag, "skipped a save that is not a progress record: " + result.error);
    // The record is a member of a local, which a return would copy; the move avoids that.
    return std::move(result.record);
}

// Without the component the caller still gets a record to encode, so the log line is the only sign
// that it holds no progress.
ProgressRecord SaveLoadController::CurrentRecord() {
    if (AndroidCloudSaveLoad* gather = AndroidCloudSaveLoad::instance.get()) return gather->PrepareToSave();
    engine::Log::error(kTag, "no AndroidCloudSaveLoad: an empty progress record is built");
    ProgressRecord empty;
    empty.currentLevel = std::string();
    return empty;
}

void SaveLoadController::ApplyRecord(const ProgressRecord& record) {
    if (AndroidCloudSaveLoad* apply = AndroidCloudSaveLoad::instance.get()) apply->LoadFromSave(record);
    else engine::Log::error(kTag, "no AndroidCloudSaveLoad: the progress record is not applied");
}

std::string SaveLoadController::GetCustomSaveData() { return ProgressRecordWriter::write(CurrentRecord()); }

// True means that the bytes decoded and were passed to ApplyRecord.
bool SaveLoadController::SetCustomSaveFromBytes(std::string_view bytes) {
    ProgressRecordReader::Result result = ProgressRecordReader::read(bytes);
    if (!result.record) {
        engine::Log::warning(kTag, "the saved progress is not a progress record and is not applied: " + result.error);
        return false;
    }
    ApplyRecord(*result.record);
    return true;
}

bool SaveLoadController::SaveGameToFileSlot(int fileIndex, bool autoSave) {
    // Only numbered slots are checked, because SlotFile does not use the index of an automatic
    // save.
    if (fileIndex < 0 && !autoSave) {
        engine::Log::error(kTag, "no save slot " + std::to_string(fileIndex) + ": slots are numbered from 0");
        return false;
    }
    const std::filesystem::path file = SlotFile(fileIndex, autoSave);
    // Both refusals come before ShowLoader, so they cannot leave the loader on screen.
    if (file.empty()) {
        engine::Log::warning(kTag, "no data folder: the progress is not saved to a slot");
        return false;
    }
    if (!autoSave) ShowLoader(true);
    std::string error;
    const bool written = engine::AtomicFileWriter::writeFile(file, GetCustomSaveData(), &error);
    if (!written) engine::Log::error(kTag, "could not save " + file.string() + ": " + error);
    // Runs after a failed write too, since nothing else here would hide the loader again. The name
    // has to match the method registered in registerSaveTypes.
    if (!autoSave) invoke("DisableLoader", 1.0f);
    return written;
}

bool SaveLoadController::SetCustomSaveFromFile(int fileIndex, bool autoSave) {
    ShowLoader(true);
    const std::optional<ProgressRecord> record = ReturnDataForSlot(SlotFile(fileIndex, autoSave));
    if (!record) {
        // No delayed call is pending yet, so the loader is hidden directly and the open dialogs
        // stay as they are.
        ShowLoader(false);
        return false;
    }
    ApplyRecord(*record);
    invoke("DisableLoader", 1.0f);
    return true;
}

// Ends numbered saves as well as successful loads. The loader goes last, so it is still up while
// the dialogs change.
void SaveLoadController::DisableLoader() {
    UIManager::Close(DialogIDs::SaveLoadDialog);
    UIManager::Close(DialogIDs::ReplaceProgressDialog);
    UIManager::Show(StartupConstants::saveDialogActive ? DialogIDs::MainSettings : DialogIDs::MainMenu);
    ShowLoader(false);
}

void SaveLoadController::CloudActivated(std::string text) { engine::Log::info(kTag, "CloudActivated " + text); }

void SaveLoadController::ShowLoader(bool shown) {
    if (engine::GameObject* loader = saveLoader.get()) loader->setActive(shown);
}

} // namespace game
