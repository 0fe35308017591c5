/*
 * Moves the player's progress between the running game and one record file per steamID, which must
 * be set before saving or loading. PrepareToSave gathers the state into steamStorage and passes it
 * through Save and Encode to the disk. TryToLoad goes the other way through Load and Decode, and
 * calls SetProgressFromSteamStorage only once the whole record has been read, so a failed load
 * leaves the game's state alone. SteamStorage and steamStorage are separate records: the first
 * holds what was loaded, the second what is being saved.
 */
#include "game/startup/pc/SteamCloudSaveLoad.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/files/AtomicFileWriter.h"
#include "engine/files/FileIO.h"
#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/Constants.h"
#include "game/level/LevelOrder.h"
#include "game/level/SingleLevel.h"
#include "game/localization/LanguageManager.h"
#include "game/startup/save/ProgressRecordReader.h"
#include "game/startup/save/ProgressRecordWriter.h"
#include "game/story/StoryCollectedAssetsSCData.h"
#include "game/story/StorySystemController.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* kTag = "SteamCloudSaveLoad";
constexpr const char* kTutorialKey = "TutorialCompleted";
constexpr const char* kIntroKey = "introShown";
constexpr const char* kSoundKey = "SoundOn";
constexpr const char* kMusicKey = "MusicOn";
constexpr const char* kLanguageKey = "CurrentLanguage";

bool allDigits(const std::string& text) {
    // The empty test is needed because all_of is true for an empty range. Allowing only '0' to '9'
    // also keeps separators and dots out of the folder name, so an id such as "../1" cannot lead
    // out of the data folder.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A missing entry becomes an empty string instead of being dropped, so that names and states keep
// matching indexes.
std::vector<std::string> texts(const ProgressRecord::TextList& list) {
    std::vector<std::string> out;
    if (list)
        for (const ProgressRecord::Text& t : *list) out.push_back(t.value_or(std::string()));
    return out;
}

ProgressRecord::TextList textList(const std::vector<std::string>& list) {
    std::vector<ProgressRecord::Text> out(list.begin(), list.end());
    return out;
}

// A level state by one of its six names; numbers and other text are refused.
std::optional<SingleLevel::LevelState> stateNamed(const std::string& name) {
    const std::optional<SingleLevel::LevelState> state = engine::parseEnum<SingleLevel::LevelState>(name);
    // Comparing with enumName demands the exact name, so text that parses to a valid state but is
    // spelled differently is still refused.
    if (!state || !engine::isEnumValue<SingleLevel::LevelState>(static_cast<long long>(*state)) || engine::enumName(*state) != name)
        return std::nullopt;
    return state;
}

} // namespace

void SteamCloudSaveLoad::awake() { _instance = this; }

void SteamCloudSaveLoad::start() { gameObject()->world().dontDestroyOnLoad(gameObject()); }

// The empty path is the refusal that Save and Load test before touching the disk. The id is
// checked on each call because steamID is a public field that may change between calls.
std::filesystem::path SteamCloudSaveLoad::RecordFile() const {
    const engine::Engine* running = engine::Engine::current();
    if (!running || running->options().dataDir.empty()) return {};
    if (!allDigits(steamID)) return {};
    return running->options().dataDir / steamID / "playerInfo" / kFileName;
}

std::string SteamCloudSaveLoad::Encode(const SteamCloudPrefs& r) {
    // Each index is the member's position in kMembers, and the field filled must suit the kind
    // declared there: v[4] is an Int and uses number. Adding or moving a member means changing
    // kMembers, Encode and Decode together.
    std::vector<RecordMemberValue> v(kMembers.size());
    v[0].text = r.currentLevel;
    v[1].flag = r.tutorialCompleted;
    v[2].texts = textList(r.levelsName);
    v[3].texts = textList(r.levelsState);
    v[4].number = r.brojLevela;
    v[5].flag = r.SoundOn;
    v[6].flag = r.MusicOn;
    v[7].text = r.currentLanguage;
    v[8].flag = r.introShown;
    v[9].text = r.evidenceJson;
    return ProgressRecordWriter::writeValues(kLayout, v);
}

std::optional<SteamCloudSaveLoad::SteamCloudPrefs> SteamCloudSaveLoad::Decode(std::string_view bytes, std::string& error) {
    ProgressRecordReader::ValuesResult read = ProgressRecordReader::readValues(bytes, kLayout);
    if (!read.values) {
        error = read.error;
        return std::nullopt;
    }
    const std::vector<RecordMemberValue>& v = *read.values;
    SteamCloudPrefs r;
    r.currentLevel = v[0].text.value_or(std::string());
    r.tutorialCompleted = v[1].flag;
    r.levelsName = texts(v[2].texts);
    r.levelsState = texts(v[3].texts);
    r.brojLevela = v[4].number;
    r.SoundOn = v[5].flag;
    r.MusicOn = v[6].flag;
    r.currentLanguage = v[7].text.value_or(std::string());
    r.introShown = v[8].flag;
    r.evidenceJson = v[9].text.value_or(std::string());
    return r;
}

void SteamCloudSaveLoad::PrepareToSave() {
    const engine::SettingsStore& store = settingsStore();
    // The flag is only raised here, so once set it stays true for later saves even if the key is
    // gone.
    if (store.hasKey(kTutorialKey)) tutorialZavrsen = true;
    // These flags are stored as the presence of a key, whatever its value;
    // SetProgressFromSteamStorage follows the same convention.
    steamStorage.introShown = store.hasKey(kIntroKey);
    steamStorage.currentLanguage = store.hasKey(kLanguageKey) ? store.getString(kLanguageKey) : std::string("English");
    steamStorage.MusicOn = store.hasKey(kMusicKey);
    steamStorage.SoundOn = store.hasKey(kSoundKey);
    // steamStorage lives on between saves, so without clearing, the levels would be appended to
    // those of the previous save.
    steamStorage.levelsName.clear();
    steamStorage.levelsState.clear();
    if (const LevelOrder* order = LevelOrder::instance.get())
        for (const auto& level : order->finalLevels) {
            // Skipping a null level leaves out its name and state together, so the lists stay
            // paired but an index is not a position in finalLevels.
            if (!level) continue;
            steamStorage.levelsName.push_back(level->levelName);
            steamStorage.levelsState.push_back(level->GetLevelStateDirectly());
        }
    if (store.hasKey(StoryCollectedAssetsSCData::kSettingsKey)) {
        steamStorage.evidenceJson = store.getString(StoryCollectedAssetsSCData::kSettingsKey);
    } else {
        // With no stored evidence the live collection supplies the text, and without that a newly
        // constructed collection does.
        const StorySystemController* story = StorySystemController::instance.get();
        steamStorage.evidenceJson = story && story->collectedStoryAssets_SC ? story->collectedStoryAssets_SC->GetJson()
                                                                             : StoryCollectedAssetsSCData().GetJson();
    }
    steamStorage.tutorialCompleted = tutorialZavrsen;
    steamStorage.brojLevela = static_cast<std::int32_t>(steamStorage.levelsName.size());
    Save(steamStorage);
}

bool SteamCloudSaveLoad::Save(const SteamCloudPrefs& record) {
    const std::filesystem::path file = RecordFile();
    if (file.empty()) {
        engine::Log::error(kTag, "the PC record is not saved: no data folder or a player id that is not all digits (\"" + steamID + "\")");
        return false;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(file.parent_path(), ec)) {
        engine::Log::error(kTag, kNoDirectory);
        // The result is not tested here, because a folder that could not be made causes the write
        // below to fail and be logged. The error_code overloads keep file system errors from
        // throwing.
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    std::string error;
    if (!engine::AtomicFileWriter::writeFile(file, Encode(record), &error)) {
        engine::Log::error(kTag, "the PC record was not written: " + error);
        return false;
    }
    return true;
}

std::optional<SteamCloudSaveLoad::SteamCloudPrefs> SteamCloudSaveLoad::Load() {
    const std::filesystem::path file = RecordFile();
    if (file.empty()) {
        engine::Log::error(kTag, "the PC record is not read: no data folder or a player id that is not all digits (\"" + steamID + "\")");
        return std::nullopt;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        engine::Log::error(kTag, kNotFound + file.string());
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(file, ec);
    // The size is checked before reading, so an oversized file is never pulled into memory;
    // exactly kMaxBytes is still accepted.
    if (ec || size > ProgressRecordReader::kMaxBytes) {
        engine::Log::error(kTag, "the PC record " + file.string() + " is unreadable or too large; nothing is applied");
        return std::nullopt;
    }
    std::string error;
    const std::optional<std::string> bytes = engine::readFile(file, &error);
    // Decode runs only when the file was read, and both steps report through the same error
    // string, so one log line covers either failure.
    std::optional<SteamCloudPrefs> record = bytes ? Decode(*bytes, error) : std::nullopt;
    if (!record) engine::Log::error(kTag, "the PC record " + file.string() + " does not read (" + error + "); nothing is applied");
    return record;
}

bool SteamCloudSaveLoad::TryToLoad() {
    std::optional<SteamCloudPrefs> record = Load();
    if (!record) return false;
    SteamStorage = record;
    SetProgressFromSteamStorage(*record);
    return true;
}

void SteamCloudSaveLoad::SetProgressFromSteamStorage(const SteamCloudPrefs& record) {
    engine::SettingsStore& store = settingsStore();
    if (const LevelOrder* order = LevelOrder::instance.get()) {
        // Saving lists finalLevels while loading applies to defaultLevels; matching by name lets
        // the two differ in order and length.
        levels.assign(order->defaultLevels.begin(), order->defaultLevels.end());
        // The smallest of the three lengths bounds the loop: a count of 5 with 4 names and 3
        // states applies 3 levels. A negative count becomes 0 before the cast, which would
        // otherwise turn it into a huge number.
        const std::size_t count = std::min({static_cast<std::size_t>(std::max(record.brojLevela, 0)), record.levelsName.size(),
                                            record.levelsState.size()});
        for (std::size_t i = 0; i < count; ++i) {
            const std::optional<SingleLevel::LevelState> state = stateNamed(record.levelsState[i]);
            // An unknown state skips just this entry and the level keeps its present state.
            if (!state) continue;
            // The search does not stop at the first match, so levels sharing a name all get the
            // state; if the record repeats a name, its last valid entry wins.
            for (const auto& level : levels)
                if (level && level->levelName == record.levelsName[i]) level->SetLevelState(*state);
        }
    }
    // Tutorial and intro are only ever switched on: a record with false leaves progress already
    // made on this machine in place. Music and sound below follow the record both ways.
    if (record.tutorialCompleted) {
        store.setString(kTutorialKey, "aaa");
        Constants::tutorialActive = false;
    }
    if (record.introShown) store.setString(kIntroKey, "aaa");
    // LoadStoryFromJson is given no text, so the evidence is put in the store before the call.
    store.setString(StoryCollectedAssetsSCData::kSettingsKey, record.evidenceJson);
    if (StorySystemController* story = StorySystemController::instance.get(); story && story->collectedStoryAssets_SC)
        story->collectedStoryAssets_SC->LoadStoryFromJson();
    store.setString(kLanguageKey, record.currentLanguage);
    if (LanguageManager* language = LanguageManager::instance.get()) language->SwitchToLanguage(record.currentLanguage, false);
    // Off has to delete the key, since PrepareToSave reads any value at all as on.
    if (record.MusicOn) store.setString(kMusicKey, "sss");
    else store.deleteKey(kMusicKey);
    if (record.SoundOn) store.setString(kSoundKey, "sss");
    else store.deleteKey(kSoundKey);
    store.save();
}

} // namespace game
