#pragma once
// The progress record as bytes and in the slot files of the data folder:
// "playerInfo<N>.dat" for slot N and "playerInfoAutoSave.dat", which is
// read when present and never written. Reads go through the strict record
// reader, so a missing or unreadable file is a log line and nothing is
// applied; writes replace the file atomically, so a crash never leaves a
// cut slot. A numbered slot's write or load shows `saveLoader` and ends a
// second later with DisableLoader. Survives scene loads; a second instance
// destroys its own object. Main thread.

#include "game/startup/save/SaveStatics.h"
#include "game/startup/save/ProgressRecord.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

// The balances a record's inventory JSON holds; missing fields are 0.
struct InventoryBalances {
    int coins = 0, hints = 0, skips = 0;
    static std::optional<InventoryBalances> fromJson(const std::string& json);
    bool operator==(const InventoryBalances&) const = default;
};

class SaveLoadController : public engine::Behaviour {
public:
    static inline engine::Handle<SaveLoadController>& instance = saveStatics.saveLoadController;
    static constexpr const char* kMissingFile = "CloudSave, ERROR ne postoji fajl na putanji : ";

    engine::Handle<engine::GameObject> saveLoader;

    void awake() override;
    void onDestroy() override;

    // A freshly built record's bytes.
    std::string GetCustomSaveData();
    // Decodes and applies; false (logged, nothing applied) for bytes that are
    // not a progress record.
    bool SetCustomSaveFromBytes(std::string_view bytes);
    // False (logged) when the slot could not be written.
    bool SaveGameToFileSlot(int fileIndex, bool autoSave);
    // False when the slot has no readable record: nothing is applied.
    bool SetCustomSaveFromFile(int fileIndex, bool autoSave);
    void DisableLoader(); // delayed call by name
    void CloudActivated(std::string text);

    // The slot's file in the data folder; empty without a data folder.
    static std::filesystem::path SlotFile(int index, bool autoSave);
    // The record of a slot file; nullopt (with a log line) when it is
    // missing or cannot be read as a record.
    static std::optional<ProgressRecord> ReturnDataForSlot(const std::filesystem::path& file);
    // The running game's progress, and applying one, through AndroidCloudSaveLoad.
    static ProgressRecord CurrentRecord();
    static void ApplyRecord(const ProgressRecord& record);

private:
    void ShowLoader(bool shown);
};

} // namespace game
