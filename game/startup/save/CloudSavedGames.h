#pragma once
// The progress record as a saved game of the platform's game services. The
// settings' save and load buttons go through the service's picker (signing
// in first when needed), and each level-done dialog of a signed-in player
// writes the automatic save "Autosave". A save commits the record with a
// description ("AutoSave_Device ..." for the automatic save, "Device ..."
// otherwise), the played time and the cover picture; a load applies the
// chosen game's record through the save-slot controller, which refuses
// bytes that are not a record before anything is applied.
//
// Each operation carries its own mode (save or load) through its
// completions, and one runs at a time: a request made while another runs
// waits behind it (the same request twice waits once), so a load never
// turns a pending save into a read. Main thread; the service answers on it.

#include "game/startup/save/SaveStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "platform/gameservices/GameServices.h"

#include <deque>
#include <optional>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

class CloudSavedGames : public engine::Behaviour {
public:
    static inline engine::Handle<CloudSavedGames>& instance = saveStatics.cloudSavedGames;

    static constexpr const char* kLoadTitle = "Select saved game to load";
    static constexpr const char* kSaveTitle = "Save game progress";

    std::string mAutoSaveName = "Autosave";
    bool mSaving = false;       // the running operation writes
    std::string mScreenImage;   // the cover picture as PNG; empty: none
    engine::Handle<engine::GameObject> loadingObject;

    void awake() override;
    void onDestroy() override;

    // The settings' buttons and the level-done dialogs.
    void LoadGameProgress();
    void SaveGameProgress();
    void AutoSave();

    bool IsUserLoggedIn() const;
    void LogIn(bool save);
    void LogInForLoad();
    void LoadFromCloud();
    // Without a name: through the picker.
    void SaveToCloud(const std::optional<std::string>& name = std::nullopt);
    void DisableLoader(); // delayed call by name

    bool OperationRunning() const { return running_.has_value(); }
    size_t OperationsWaiting() const { return waiting_.size(); }

    // The saved game's description and played time as a save writes them.
    std::string Description(const std::string& savedGameName) const;
    double PlayedSeconds() const;

private:
    struct Operation {
        bool saving = false;
        std::optional<std::string> name; // none: the picker
        bool operator==(const Operation&) const = default;
    };

    void Begin(Operation op);
    void Run(const Operation& op);
    void End();

    void SavedGameSelected(bool saving, platform::SavedGameStatus status, const platform::SavedGameMetadata& game);
    void OpenSavedGame(bool saving, const std::string& name);
    void SavedGameOpened(bool saving, platform::SavedGameStatus status, const platform::SavedGameMetadata& game);
    void SavedGameLoaded(platform::SavedGameStatus status, const std::string& bytes);
    void ProcessCloudData(const std::string& bytes);
    void SavedGameWritten(platform::SavedGameStatus status, const platform::SavedGameMetadata& game);
    void ShowLoading(bool shown);

    std::optional<Operation> running_;
    std::deque<Operation> waiting_;
    long long lastUnnamedNumber_ = 0;
};

} // namespace game
