#pragma once
// Game services of a desktop run, from the profile's "gameServices" section:
//   "signIn": bool (default true), "playerName": text (default "Player"),
//   "playerAvatarUrl": text (default empty), "online": bool (default true;
//   false refuses every report), "updateAvailable": bool (default false),
//   "updateCheckError": text (default empty; set, the update check fails
//   with that error name), "savedGamePicker": what the picker chooses:
//   "newest" (default: the most recently saved game shown, else "create
//   new" when offered), "new" or "cancel".
// The player's achievements and best scores are the profile file
// <data folder>/gameservices.json, replaced atomically at each change and
// read back at construction; a file that does not read as a profile is set
// aside as gameservices.json.corrupt with a log line and a fresh profile
// starts. Without a data folder they are kept for the run. Saved games are
// files in <data folder>/savedgames: <name>.sav holds the payload,
// <name>.json the description, played time and save time, <name>.png the
// cover, each replaced atomically. Without a data folder they are kept in
// memory. Names are reduced to a safe file name.

#include "platform/core/DeviceProfile.h"
#include "platform/gameservices/GameServices.h"

#include <filesystem>
#include <map>

namespace platform {

class LocalGameServices : public GameServices {
public:
    LocalGameServices(const Json& section, const std::filesystem::path& dataDir);

    void signIn(std::function<void(bool)> done) override;
    bool signedIn() const override { return signedIn_; }
    std::string playerName() const override { return signedIn_ ? playerName_ : std::string(); }

    void submitScore(const std::string& leaderboardId, long long score) override;
    void unlockAchievement(const std::string& achievementId) override;
    void incrementAchievement(const std::string& achievementId, int steps) override;

    void saveGame(const SavedGame& game, std::function<void(bool)> done) override;
    void loadGame(const std::string& name, std::function<void(std::optional<SavedGame>)> done) override;
    std::vector<std::string> savedGameNames() const override;
    void showSavedGamePicker(const SavedGamePicker& picker, SavedGameAnswer done) override;
    void openSavedGame(const std::string& name, SavedGameSource source, SavedGameConflict conflict,
                       SavedGameAnswer done) override;
    void readSavedGame(const SavedGameMetadata& game, SavedGameBytes done) override;
    void commitSavedGame(const SavedGameMetadata& game, const SavedGameUpdate& update, const std::string& data,
                         SavedGameAnswer done) override;

    std::string playerAvatarUrl() const override { return signedIn_ ? avatarUrl_ : std::string(); }
    void reportScore(const std::string& leaderboardId, long long score, std::function<void(bool)> done) override;
    void reportAchievementUnlock(const std::string& achievementId, std::function<void(bool)> done) override;
    void reportAchievementSteps(const std::string& achievementId, int steps, std::function<void(bool)> done) override;
    void showLeaderboard(const std::string& leaderboardId) override;
    void showAchievements() override;
    void checkAppUpdate(std::function<void(AppUpdateInfo)> done) override;

    static constexpr const char* kProfileFile = "gameservices.json";
    static constexpr std::size_t kMaxProfileBytes = 4 << 20;

    long long bestScore(const std::string& leaderboardId) const;
    int achievementSteps(const std::string& achievementId) const;
    bool achievementUnlocked(const std::string& achievementId) const;
    const std::filesystem::path& folder() const { return folder_; }

private:
    void loadProfile();
    void storeProfile() const;
    // Whether a report may reach the service; logs why not.
    bool reachable(const std::string& what) const;
    static void answer(std::function<void(bool)> done, bool ok);

    std::optional<SavedGame> read(const std::string& name) const;
    bool write(const SavedGame& game, const SavedGameMetadata& meta = {}, const std::string& coverPng = {});
    std::optional<SavedGameMetadata> metadata(const std::string& name) const;

    bool canSignIn_ = true;
    std::string pickerChoice_;
    bool signedIn_ = false;
    std::string playerName_;
    std::string avatarUrl_;
    bool online_ = true;
    bool updateAvailable_ = false;
    std::string updateCheckError_;
    std::filesystem::path profileFile_;
    std::filesystem::path folder_;
    std::map<std::string, long long> scores_;
    std::map<std::string, int> steps_;
    std::map<std::string, bool> unlocked_;
    std::map<std::string, SavedGame> memory_; // without a folder
    std::map<std::string, SavedGameMetadata> memoryMeta_;
};

} // namespace platform
