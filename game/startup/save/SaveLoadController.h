#pragma once
// The progress record kept in files of the data folder: numbered slot
// files "playerInfo<i>.dat" and one auto-save "playerInfoAutoSave.dat".
// Reads go through the strict record reader, so an unreadable file is a
// logged miss and never a half-read record. Writes replace the file
// atomically. Applying a record stores what it carries: language, the
// sound, music, vibration and story switches, the balances and the states
// of the levels it names.

#include "game/startup/save/ProgressRecord.h"

#include <filesystem>
#include <optional>

namespace game {

// The balances a record's inventory JSON holds; missing fields are 0.
struct InventoryBalances {
    int coins = 0, hints = 0, skips = 0;
    static std::optional<InventoryBalances> fromJson(const std::string& json);
    bool operator==(const InventoryBalances&) const = default;
};

class SaveLoadController {
public:
    // The slot's file in the data folder; empty without a data folder.
    static std::filesystem::path SlotFile(int index, bool autoSave);
    // The record of a slot file; nullopt (with a log line for a bad file)
    // when it is missing or cannot be read as a record.
    static std::optional<ProgressRecord> ReturnDataForSlot(const std::filesystem::path& file);
    // The running game's progress as a record.
    static ProgressRecord CurrentRecord();
    static bool SaveGameToFileSlot(int index, bool autoSave);
    // Reads the slot and applies it; false when there was nothing to apply.
    static bool SetCustomSaveFromFile(int slotId, bool autoSave);
    static void ApplyRecord(const ProgressRecord& record);
};

} // namespace game
