#include "platform/gameservices/LocalGameServices.h"

#include "engine/log/Log.h"
#include "engine/files/FileIO.h"
#include "platform/core/MainThread.h"

#include <algorithm>

namespace platform {

namespace {

constexpr const char* kTag = "LocalGameServices";

// Letters, digits, '-' and '_' only, so a name never leaves the folder.
std::string fileStem(const std::string& name) {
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
      playerName_(profileValue<std::string>(section, "playerName", "Player")) {
    if (!dataDir.empty()) folder_ = dataDir / "savedgames";
}

void LocalGameServices::signIn(std::function<void(bool)> done) {
    signedIn_ = canSignIn_;
    engine::Log::info(kTag, signedIn_ ? "signed in as " + playerName_ : "sign-in refused by the device profile");
    postToMainThread([done = std::move(done), ok = signedIn_] {
        if (done) done(ok);
    });
}

void LocalGameServices::submitScore(const std::string& leaderboardId, long long score) {
    long long& best = scores_[leaderboardId];
    best = std::max(best, score);
    engine::Log::info(kTag, "leaderboard " + leaderboardId + " score " + std::to_string(score));
}

void LocalGameServices::unlockAchievement(const std::string& achievementId) {
    if (!std::exchange(unlocked_[achievementId], true)) engine::Log::info(kTag, "achievement unlocked: " + achievementId);
}

void LocalGameServices::incrementAchievement(const std::string& achievementId, int steps) {
    steps_[achievementId] += steps;
    engine::Log::info(kTag, "achievement " + achievementId + " at " + std::to_string(steps_[achievementId]) + " steps");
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

bool LocalGameServices::write(const SavedGame& game) {
    if (folder_.empty()) {
        memory_[game.name] = game;
        return true;
    }
    std::string stem = fileStem(game.name);
    std::string error;
    // The payload first: a description without its payload reads as no save.
    Json meta = {{"name", game.name}, {"description", game.description}};
    if (!engine::writeFileAtomic(folder_ / (stem + ".sav"), game.data, &error) ||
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
    if (!data) return std::nullopt;
    SavedGame game{name, "", std::move(*data)};
    if (std::optional<std::string> meta = engine::readFile(folder_ / (stem + ".json"))) {
        Json json = Json::parse(*meta, nullptr, false);
        if (json.is_object()) game.description = profileValue<std::string>(json, "description", "");
        else engine::Log::error(kTag, "saved game " + name + ": its description is not valid JSON; the payload is kept");
    }
    return game;
}

void LocalGameServices::saveGame(const SavedGame& game, std::function<void(bool)> done) {
    bool ok = signedIn_ && write(game);
    if (!signedIn_) engine::Log::warning(kTag, "saved game " + game.name + " not written: not signed in");
    postToMainThread([done = std::move(done), ok] {
        if (done) done(ok);
    });
}

void LocalGameServices::loadGame(const std::string& name, std::function<void(std::optional<SavedGame>)> done) {
    std::optional<SavedGame> game = signedIn_ ? read(name) : std::nullopt;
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
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        if (entry.path().extension() != ".json") continue;
        std::optional<std::string> meta = engine::readFile(entry.path());
        Json json = meta ? Json::parse(*meta, nullptr, false) : Json();
        std::string name = json.is_object() ? profileValue<std::string>(json, "name", "") : "";
        if (!name.empty() && std::filesystem::exists(folder_ / (fileStem(name) + ".sav"), ec)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace platform
