/*
 * Plays a game-services account on one device. The constructor takes its behaviour from a settings
 * section; signIn() then sets signedIn_, which scores, achievements and saved games all require,
 * while scores and achievements also need online_. Scores and achievements sit in maps that are
 * written whole to a profile file after a change, and each saved game is a group of files sharing
 * one stem. With an empty data folder everything stays in memory. Methods do their work at once
 * and post just the answer to the main thread, so state has already changed when a callback runs.
 */
#include "platform/gameservices/LocalGameServices.h"
#include "engine/core/JsonText.h"

#include "engine/log/Log.h"
#include "engine/files/AtomicFileWriter.h"
#include "engine/files/FileIO.h"
#include "platform/core/MainThread.h"

#include <algorithm>
#include <limits>
#include <chrono>

namespace platform {

namespace {

constexpr const char* kTag = "LocalGameServices";

// Letters, digits, '-' and '_' only, so a name never leaves the folder.
std::string fileStem(const std::string& name) {
    // For example "../x" becomes "___x". The mapping cannot be reversed, so the real name is also
    // stored in the .json file. An empty name gives "_", because a file called just ".json" has no
    // extension and savedGameNames() would pass over it.
    std::string stem;
    for (char c : name) {
        bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        stem += safe ? c : '_';
    }
    return stem.empty() ? "_" : stem;
}

} // namespace

LocalGameServices::LocalGameServices(const Json& section, const std::filesystem::path& dataDir)
    : canSignIn_(profileValue(section, "signIn", true)),
      playerName_(profileValue<std::string>(section, "playerName", "Player")),
      avatarUrl_(profileValue<std::string>(section, "playerAvatarUrl", "")),
      online_(profileValue(section, "online", true)),
      updateAvailable_(profileValue(section, "updateAvailable", false)),
      updateCheckError_(profileValue<std::string>(section, "updateCheckError", "")) {
    pickerChoice_ = profileValue<std::string>(section, "savedGamePicker", "newest");
    // An empty dataDir leaves folder_ and profileFile_ empty, and the other methods take that as
    // the sign to work in memory.
    if (!dataDir.empty()) {
        folder_ = dataDir / "savedgames";
        profileFile_ = dataDir / kProfileFile;
        loadProfile();
    }
}

void LocalGameServices::loadProfile() {
    // `why` collects the first reason to refuse the profile; while it is empty the file counts as
    // good. The error_code overloads keep a file system error from throwing. No file at all is a
    // normal first run and logs nothing.
    std::error_code ec;
    if (!std::filesystem::exists(profileFile_, ec)) return;
    std::string why;
    // The size is checked before reading, so an oversized file is never pulled into memory.
    const auto size = std::filesystem::file_size(profileFile_, ec);
    std::optional<std::string> text;
    if (ec) why = ec.message();
    else if (size > kMaxProfileBytes) why = "larger than " + std::to_string(kMaxProfileBytes) + " bytes";
    else if (!(text = engine::readFile(profileFile_, &why))) why = why.empty() ? "unreadable" : why;
    // Filled apart from the members and moved over only at the end, so a profile that fails
    // halfway leaves no partial state behind.
    std::map<std::string, long long> scores;
    std::map<std::string, int> steps;
    std::map<std::string, bool> unlocked;
    if (text) {
        engine::JsonText::Result<Json> read = engine::JsonText::readObject(*text, profileFile_.string());
        if (!read.json) why = read.reason;
        const Json json = read.json.value_or(Json::object());
        const auto objectAt = [&](const char* key) -> const Json* {
            auto it = json.find(key);
            return it != json.end() && it->is_object() ? &*it : nullptr;
        };
        const Json* boards = json.is_object() ? objectAt("leaderboards") : nullptr;
        const Json* achievements = json.is_object() ? objectAt("achievements") : nullptr;
        // Both objects must be present, though either may be empty: {"leaderboards": {},
        // "achievements": {}} loads as a fresh profile.
        if ((!boards || !achievements) && why.empty()) why = "not a profile";
        // With no `boards` the iterator is a default one that must not be compared; the `boards
        // &&` test stops the loop before that happens. The achievements loop works the same way.
        for (auto it = boards ? boards->begin() : Json::const_iterator(); boards && it != boards->end() && why.empty(); ++it) {
            if (it->is_number_integer()) scores[it.key()] = it->get<long long>();
            else why = "leaderboard " + it.key() + " has no whole-number score";
        }
        for (auto it = achievements ? achievements->begin() : Json::const_iterator(); achievements && it != achievements->end() && why.empty(); ++it) {
            const Json& a = *it;
            const auto s = a.is_object() ? a.find("steps") : a.end();
            const auto u = a.is_object() ? a.find("unlocked") : a.end();
            // The order of these tests matters: s and u are dereferenced only once they are known
            // to exist. The range is checked as long long before the value is narrowed to int, so
            // 3000000000 steps are refused rather than wrapped.
            if (!a.is_object() || s == a.end() || !s->is_number_integer() || u == a.end() || !u->is_boolean() ||
                s->get<long long>() < 0 || s->get<long long>() > std::numeric_limits<int>::max()) {
                why = "achievement " + it.key() + " is not steps and an unlock flag";
                continue;
            }
            steps[it.key()] = s->get<int>();
            unlocked[it.key()] = u->get<bool>();
        }
    }
    // Moving the file aside keeps its content from being overwritten by the next storeProfile(),
    // which writes to the same path.
    if (!why.empty()) {
        std::filesystem::path aside = profileFile_;
        aside += ".corrupt";
        std::filesystem::rename(profileFile_, aside, ec);
        engine::Log::error(kTag, "the game-services profile " + profileFile_.string() + " does not read (" + why +
                                     "); it is kept as " + aside.filename().string() + " and a fresh profile starts");
        return;
    }
    scores_ = std::move(scores);
    steps_ = std::move(steps);
    unlocked_ = std::move(unlocked);
}

void LocalGameServices::storeProfile() const {
    if (profileFile_.empty()) return;
    Json boards = Json::object();
    for (const auto& [id, best] : scores_) boards[id] = best;
    Json achievements = Json::object();
    // Achievements with steps go first and take their flag from unlocked_. The next loop adds
    // those unlocked without any steps, so an id found only there is stored as 0 steps and true.
    // Each entry thus has both fields, which loadProfile() insists on.
    for (const auto& [id, n] : steps_) achievements[id] = {{"steps", n}, {"unlocked", achievementUnlocked(id)}};
    for (const auto& [id, on] : unlocked_)
        if (!achievements.contains(id)) achievements[id] = {{"steps", 0}, {"unlocked", on}};
    const Json profile = {{"leaderboards", boards}, {"achievements", achievements}};
    std::string error;
    std::error_code ec;
    // The error code is not looked at here: if the folder cannot be made, the write below fails
    // and logs the reason.
    std::filesystem::create_directories(profileFile_.parent_path(), ec);
    if (!engine::AtomicFileWriter::writeFile(profileFile_, profile.dump(2), &error))
        engine::Log::error(kTag, "the game-services profile was not written: " + error);
}

bool LocalGameServices::reachable(const std::string& what) const {
    // Sign-in is tested first, so an account that is both signed out and offline logs just the
    // sign-in reason.
    if (!signedIn_) engine::Log::warning(kTag, what + " refused: not signed in");
    else if (!online_) engine::Log::warning(kTag, what + " refused: the service is offline");
    return signedIn_ && online_;
}

void LocalGameServices::answer(std::function<void(bool)> done, bool ok) {
    postToMainThread([done = std::move(done), ok] {
        // `done` may be empty: submitScore(), unlockAchievement() and incrementAchievement() pass
        // none.
        if (done) done(ok);
    });
}

void LocalGameServices::reportScore(const std::string& leaderboardId, long long score, std::function<void(bool)> done) {
    const bool ok = reachable("score for " + leaderboardId);
    if (ok) {
        // A new board starts at 0, the value bestScore() gives for an unknown one. Only the best
        // score is kept: 120 followed by 90 leaves 120, and the lower report is still answered
        // true.
        long long& best = scores_[leaderboardId];
        best = std::max(best, score);
        engine::Log::info(kTag, "leaderboard " + leaderboardId + " score " + std::to_string(score));
        storeProfile();
    }
    answer(std::move(done), ok);
}

void LocalGameServices::reportAchievementUnlock(const std::string& achievementId, std::function<void(bool)> done) {
    const bool ok = reachable("unlock of " + achievementId);
    // std::exchange sets the flag and returns the old one, so a repeated unlock answers true
    // without logging or writing again. When the service is out of reach, `ok` stops the test
    // first and no entry is made.
    if (ok && !std::exchange(unlocked_[achievementId], true)) {
        engine::Log::info(kTag, "achievement unlocked: " + achievementId);
        storeProfile();
    }
    answer(std::move(done), ok);
}

void LocalGameServices::reportAchievementSteps(const std::string& achievementId, int steps, std::function<void(bool)> done) {
    // Zero or negative steps are answered false without a log line, as reachable() is not asked.
    const bool ok = steps > 0 && reachable("steps of " + achievementId);
    if (ok) {
        int& total = steps_[achievementId];
        // Stops at the largest int instead of overflowing. The room left is compared before
        // adding: at 2147483640 there is room for 7, so 10 more steps give 2147483647. The total
        // is never negative, since loading refuses negative counts and only positive steps are
        // added. Reaching a count does not unlock the achievement.
        total = steps > std::numeric_limits<int>::max() - total ? std::numeric_limits<int>::max() : total + steps;
        engine::Log::info(kTag, "achievement " + achievementId + " at " + std::to_string(total) + " steps");
        storeProfile();
    }
    answer(std::move(done), ok);
}

void LocalGameServices::showLeaderboard(const std::string& leaderboardId) {
    engine::Log::info(kTag, "leaderboard " + leaderboardId + ": " + playerName_ + " " + std::to_string(bestScore(leaderboardId)));
}

void LocalGameServices::showAchievements() {
    std::string list;
    for (const auto& [id, on] : unlocked_)
        if (on) list += (list.empty() ? "" : ", ") + id;
    engine::Log::info(kTag, "achievements unlocked: " + (list.empty() ? std::string("none") : list));
}

void LocalGameServices::checkAppUpdate(std::function<void(AppUpdateInfo)> done) {
    // A configured error wins: `ok` and updateAvailable are then both false, whatever
    // updateAvailable_ says. Neither sign-in nor online_ matters to this check.
    AppUpdateInfo info{updateCheckError_.empty(), updateCheckError_, updateCheckError_.empty() && updateAvailable_};
    postToMainThread([done = std::move(done), info] {
        if (done) done(info);
    });
}

void LocalGameServices::signIn(std::function<void(bool)> done) {
    signedIn_ = canSignIn_;
    engine::Log::info(kTag, signedIn_ ? "signed in as " + playerName_ : "sign-in refused by the device profile");
    // The result is captured by value, so the answer reports this attempt even if signedIn_
    // changes before it runs.
    postToMainThread([done = std::move(done), ok = signedIn_] {
        if (done) done(ok);
    });
}

void LocalGameServices::submitScore(const std::string& leaderboardId, long long score) { reportScore(leaderboardId, score, {}); }

void LocalGameServices::unlockAchievement(const std::string& achievementId) { reportAchievementUnlock(achievementId, {}); }

void LocalGameServices::incrementAchievement(const std::string& achievementId, int steps) {
    reportAchievementSteps(achievementId, steps, {});
}

long long LocalGameServices::bestScore(const std::string& leaderboardId) const {
    auto it = scores_.find(leaderboardId);
    return it != scores_.end() ? it->second : 0;
}

int LocalGameServices::achievementSteps(const std::string& achievementId) const {
    auto it = steps_.find(achievementId);
    return it != steps_.end() ? it->second : 0;
}

bool LocalGameServices::achievementUnlocked(const std::string& achievementId) const {
    auto it = unlocked_.find(achievementId);
    return it != unlocked_.end() && it->second;
}

bool LocalGameServices::write(const SavedGame& game, const SavedGameMetadata& info, const std::string& coverPng) {
    // Only playedSeconds is kept from `info`. Name and description come from `game`, the time from
    // the clock and hasCover from whether cover bytes were given.
    SavedGameMetadata stamped = info;
    stamped.name = game.name;
    stamped.description = game.description;
    stamped.savedAtUnixMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    stamped.hasCover = !coverPng.empty();
    // In memory the cover's bytes are not stored, just the flag saying there was one.
    if (folder_.empty()) {
        memory_[game.name] = game;
        memoryMeta_[game.name] = stamped;
        return true;
    }
    std::string stem = fileStem(game.name);
    std::string error;
    // The payload first: a description without its payload reads as no save.
    Json meta = {{"name", game.name},
                 {"description", game.description},
                 {"playedSeconds", stamped.playedSeconds},
                 {"savedAtUnixMs", stamped.savedAtUnixMs}};
    std::error_code ec;
    // metadata() tells a cover by its .png file, so a save without one must remove the picture
    // left by an earlier save of that name.
    if (coverPng.empty()) std::filesystem::remove(folder_ / (stem + ".png"), ec);
    // The chain stops at the first failed write. The .json comes last, and savedGameNames() lists
    // saves by it, so a new save that failed before that point is not listed.
    if (!engine::writeFileAtomic(folder_ / (stem + ".sav"), game.data, &error) ||
        (!coverPng.empty() && !engine::writeFileAtomic(folder_ / (stem + ".png"), coverPng, &error)) ||
        !engine::writeFileAtomic(folder_ / (stem + ".json"), meta.dump(2), &error)) {
        engine::Log::error(kTag, "saved game " + game.name + " not written: " + error);
        return false;
    }
    return true;
}

std::optional<SavedGame> LocalGameServices::read(const std::string& name) const {
    if (folder_.empty()) {
        auto it = memory_.find(name);
        return it != memory_.end() ? std::optional(it->second) : std::nullopt;
    }
    std::string stem = fileStem(name);
    std::optional<std::string> data = engine::readFile(folder_ / (stem + ".sav"));
    // The .sav file alone decides whether a save exists. A missing or broken .json only costs the
    // description.
    if (!data) return std::nullopt;
    SavedGame game{name, "", std::move(*data)};
    if (std::optional<std::string> meta = engine::readFile(folder_ / (stem + ".json"))) {
        engine::JsonText::Result<Json> read = engine::JsonText::readObject(*meta, "saved game " + name + ": its description");
        if (read.json) game.description = profileValue<std::string>(*read.json, "description", "");
        else engine::Log::error(kTag, read.error + "; the payload is kept");
    }
    return game;
}

void LocalGameServices::saveGame(const SavedGame& game, std::function<void(bool)> done) {
    // Nothing is written while signed out, because && skips write(). Unlike scores, saved games do
    // not look at online_.
    bool ok = signedIn_ && write(game);
    if (!signedIn_) engine::Log::warning(kTag, "saved game " + game.name + " not written: not signed in");
    postToMainThread([done = std::move(done), ok] {
        if (done) done(ok);
    });
}

void LocalGameServices::loadGame(const std::string& name, std::function<void(std::optional<SavedGame>)> done) {
    // Signed out and not found give the caller the same nullopt.
    std::optional<SavedGame> game = signedIn_ ? read(name) : std::nullopt;
    // The lambda is mutable so that the payload can be moved into the callback rather than copied.
    postToMainThread([done = std::move(done), game = std::move(game)]() mutable {
        if (done) done(std::move(game));
    });
}

std::vector<std::string> LocalGameServices::savedGameNames() const {
    std::vector<std::string> names;
    if (folder_.empty()) {
        for (const auto& [name, game] : memory_) names.push_back(name);
        return names;
    }
    std::error_code ec;
    // If the folder does not exist yet, the error code is set and the loop has nothing to visit,
    // giving an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        if (entry.path().extension() != ".json") continue;
        std::optional<std::string> meta = engine::readFile(entry.path());
        const Json json = engine::JsonText::readObject(meta.value_or(""), entry.path().string()).json.value_or(Json());
        std::string name = json.is_object() ? profileValue<std::string>(json, "name", "") : "";
        // The name comes from inside the .json, as the file name may have lost characters. An
        // entry without its .sav is left out, in line with read() and metadata().
        if (!name.empty() && std::filesystem::exists(folder_ / (fileStem(name) + ".sav"), ec)) names.push_back(name);
    }
    // Directory order is unspecified, so sorting gives the same list each time.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace platform

namespace platform {

std::optional<SavedGameMetadata> LocalGameServices::metadata(const std::string& name) const {
    if (folder_.empty()) {
        auto it = memoryMeta_.find(name);
        if (it != memoryMeta_.end()) return it->second;
        // A game held without metadata still counts as a save, with its description and otherwise
        // default values.
        return memory_.count(name) ? std::optional(SavedGameMetadata::named(name, memory_.at(name).description)) : std::nullopt;
    }
    const std::string stem = fileStem(name);
    std::error_code ec;
    if (!std::filesystem::exists(folder_ / (stem + ".sav"), ec)) return std::nullopt;
    // Without a readable .json the defaults stay: a save time of 0 makes the picker treat this
    // save as the oldest.
    SavedGameMetadata meta = SavedGameMetadata::named(name);
    meta.hasCover = std::filesystem::exists(folder_ / (stem + ".png"), ec);
    if (std::optional<std::string> text = engine::readFile(folder_ / (stem + ".json"))) {
        const Json json = engine::JsonText::readObject(*text, stem + ".json").json.value_or(Json());
        if (json.is_object()) {
            meta.description = profileValue<std::string>(json, "description", "");
            meta.playedSeconds = profileValue<double>(json, "playedSeconds", 0.0);
            meta.savedAtUnixMs = profileValue<long long>(json, "savedAtUnixMs", 0);
        }
    }
    return meta;
}

void LocalGameServices::showSavedGamePicker(const SavedGamePicker& picker, SavedGameAnswer done) {
    SavedGameStatus status = SavedGameStatus::UserCancelled;
    SavedGameMetadata chosen;
    if (!signedIn_) {
        status = SavedGameStatus::NotSignedIn;
    } else if (pickerChoice_ == "newest" || pickerChoice_ == "new") {
        std::vector<SavedGameMetadata> shown;
        for (const std::string& name : savedGameNames())
            if (std::optional<SavedGameMetadata> meta = metadata(name)) shown.push_back(*meta);
        // Newest first; the stable sort keeps saves with equal times in the order savedGameNames()
        // gave.
        std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.savedAtUnixMs > b.savedAtUnixMs; });
        // The limit is raised to 0 before the cast, since -1 as size_t would be huge and cut
        // nothing. With a limit of 0 or less the list is empty, and "newest" falls through to the
        // create entry, or to UserCancelled when creating is not allowed.
        if (shown.size() > static_cast<size_t>(std::max(picker.maxShown, 0))) shown.resize(static_cast<size_t>(std::max(picker.maxShown, 0)));
        if (pickerChoice_ == "newest" && !shown.empty()) {
            chosen = shown.front();
            status = SavedGameStatus::SavedGameSelected;
        } else if (picker.allowCreate) {
            status = SavedGameStatus::SavedGameSelected; // "create new": no name
        }
    }
    engine::Log::info(kTag, "saved-game picker \"" + picker.title + "\": " + savedGameStatusName(status) +
                                (status == SavedGameStatus::SavedGameSelected ? " " + (chosen.name.empty() ? std::string("(new)") : chosen.name) : ""));
    postToMainThread([done = std::move(done), status, chosen] {
        if (done) done(status, chosen);
    });
}

void LocalGameServices::openSavedGame(const std::string& name, SavedGameSource, SavedGameConflict, SavedGameAnswer done) {
    // One device holds one copy: there is never a conflict to resolve.
    SavedGameStatus status = SavedGameStatus::Success;
    SavedGameMetadata meta = SavedGameMetadata::named(name);
    if (!signedIn_) status = SavedGameStatus::NotSignedIn;
    else if (name.empty()) status = SavedGameStatus::InternalError;
    else if (std::optional<SavedGameMetadata> stored = metadata(name)) meta = *stored;
    postToMainThread([done = std::move(done), status, meta] {
        if (done) done(status, meta);
    });
}

void LocalGameServices::readSavedGame(const SavedGameMetadata& game, SavedGameBytes done) {
    SavedGameStatus status = signedIn_ ? SavedGameStatus::Success : SavedGameStatus::NotSignedIn;
    std::string bytes;
    if (signedIn_)
        if (std::optional<SavedGame> stored = read(game.name)) bytes = std::move(stored->data);
    postToMainThread([done = std::move(done), status, bytes = std::move(bytes)]() mutable {
        if (done) done(status, std::move(bytes));
    });
}

void LocalGameServices::commitSavedGame(const SavedGameMetadata& game, const SavedGameUpdate& update, const std::string& data,
                                        SavedGameAnswer done) {
    SavedGameStatus status = SavedGameStatus::Success;
    SavedGameMetadata written = SavedGameMetadata::named(game.name, update.description, update.playedSeconds);
    if (!signedIn_) status = SavedGameStatus::NotSignedIn;
    else if (game.name.empty() || !write(SavedGame{game.name, update.description, data}, written, update.coverPng))
        status = SavedGameStatus::InternalError;
    // Read back so the answer has the save time and cover flag that write() set. After a failure
    // the answer keeps the requested values, with a save time of 0.
    if (status == SavedGameStatus::Success)
        if (std::optional<SavedGameMetadata> stored = metadata(game.name)) written = *stored;
    postToMainThread([done = std::move(done), status, written] {
        if (done) done(status, written);
    });
}

} // namespace platform
