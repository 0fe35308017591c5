#pragma once
// The desktop edition's progress record in a local file:
// <data folder>/<steamID>/playerInfo/SteamCloud_Quillmark.dat, in the same
// binary object format as the phone's slots (class
// "SteamCloudSaveLoad+SteamCloudPrefs", ten members). PrepareToSave fills the
// record from the settings store and the final level list and writes it
// (replaced atomically); TryToLoad reads it with the strict record reader and
// applies it: level states by name over the editor list, tutorial, intro,
// evidence, language, music and sound. No vibration, story switch,
// inventory, battle pass or level order, and no level starts. The steamID
// names a folder: only digits are accepted, anything else is refused with a
// log line. A file that is missing or does not read applies nothing.

#include "game/startup/StartupStatics.h"
#include "game/startup/save/ProgressRecordFormat.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class SingleLevel;

class SteamCloudSaveLoad : public engine::Behaviour {
public:
    struct SteamCloudPrefs {
        std::string currentLevel;
        bool tutorialCompleted = false;
        std::vector<std::string> levelsName;
        std::vector<std::string> levelsState;
        std::int32_t brojLevela = 0;
        bool SoundOn = false;
        bool MusicOn = false;
        std::string currentLanguage;
        bool introShown = false;
        std::string evidenceJson;

        bool operator==(const SteamCloudPrefs&) const = default;
    };

    static constexpr std::string_view kRecordClass = "SteamCloudSaveLoad+SteamCloudPrefs";
    static constexpr std::array<progress_format::MemberSpec, 10> kMembers{{
        {"currentLevel", progress_format::Member::Text},
        {"tutorialCompleted", progress_format::Member::Bool},
        {"levelsName", progress_format::Member::TextList},
        {"levelsState", progress_format::Member::TextList},
        {"brojLevela", progress_format::Member::Int},
        {"SoundOn", progress_format::Member::Bool},
        {"MusicOn", progress_format::Member::Bool},
        {"currentLanguage", progress_format::Member::Text},
        {"introShown", progress_format::Member::Bool},
        {"evidenceJson", progress_format::Member::Text},
    }};
    static constexpr progress_format::RecordLayout kLayout{kRecordClass, kMembers};
    static constexpr const char* kFileName = "SteamCloud_Quillmark.dat";
    static constexpr const char* kNotFound = "Steam save file NOT FOUND at: ";
    static constexpr const char* kNoDirectory = "Directory Not Exist";

    static inline engine::Handle<SteamCloudSaveLoad>& _instance = startupStatics.steamCloudSaveLoad;

    std::optional<SteamCloudPrefs> SteamStorage; // the last record loaded
    std::vector<std::shared_ptr<SingleLevel>> levels;
    std::string steamID;
    SteamCloudPrefs steamStorage; // the record saves fill
    bool tutorialZavrsen = false;

    void awake() override;
    void start() override;

    void PrepareToSave();
    bool Save(const SteamCloudPrefs& record);
    std::optional<SteamCloudPrefs> Load();
    bool TryToLoad();
    void SetProgressFromSteamStorage(const SteamCloudPrefs& record);

    // The record's file; empty without a data folder or with a steamID that
    // is not all digits.
    std::filesystem::path RecordFile() const;

    static std::string Encode(const SteamCloudPrefs& record);
    // nullopt with `error` set for bytes that are not such a record.
    static std::optional<SteamCloudPrefs> Decode(std::string_view bytes, std::string& error);
};

} // namespace game
