#include "platform/doubles/GameServicesDouble.h"

#include <algorithm>

namespace platform {

bool GameServicesDouble::isUnlocked(const std::string& id) const {
    return std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end();
}

int GameServicesDouble::stepsOf(const std::string& id) const {
    auto it = steps.find(id);
    return it != steps.end() ? it->second : 0;
}

void GameServicesDouble::signIn(std::function<void(bool)> done) {
    ++signInCalls;
    signedIn_ = signInAnswer.succeed;
    signInAnswer.answer(std::move(done));
}

void GameServicesDouble::submitScore(const std::string& leaderboardId, long long score) {
    scores.emplace_back(leaderboardId, score);
}

void GameServicesDouble::unlockAchievement(const std::string& achievementId) { unlocked.push_back(achievementId); }

void GameServicesDouble::incrementAchievement(const std::string& achievementId, int count) {
    steps[achievementId] += count;
}

void GameServicesDouble::reportScore(const std::string& leaderboardId, long long score, std::function<void(bool)> done) {
    ++reportCalls;
    const bool ok = signedIn_ && reportAnswer.succeed;
    if (ok) scores.emplace_back(leaderboardId, score);
    Scripted{ok, reportAnswer.delayFrames}.answer(std::move(done));
}

void GameServicesDouble::reportAchievementUnlock(const std::string& achievementId, std::function<void(bool)> done) {
    ++reportCalls;
    const bool ok = signedIn_ && reportAnswer.succeed;
    if (ok) unlocked.push_back(achievementId);
    Scripted{ok, reportAnswer.delayFrames}.answer(std::move(done));
}

void GameServicesDouble::reportAchievementSteps(const std::string& achievementId, int count, std::function<void(bool)> done) {
    ++reportCalls;
    const bool ok = signedIn_ && reportAnswer.succeed;
    if (ok) steps[achievementId] += count;
    Scripted{ok, reportAnswer.delayFrames}.answer(std::move(done));
}

void GameServicesDouble::checkAppUpdate(std::function<void(AppUpdateInfo)> done) {
    ++updateChecks;
    reportAnswer.deliver([done = std::move(done), info = updateAnswer] {
        if (done) done(info);
    });
}

void GameServicesDouble::saveGame(const SavedGame& game, std::function<void(bool)> done) {
    if (saveAnswer.succeed) saves[game.name] = game;
    saveAnswer.answer(std::move(done));
}

void GameServicesDouble::loadGame(const std::string& gameName, std::function<void(std::optional<SavedGame>)> done) {
    std::optional<SavedGame> game;
    if (auto it = saves.find(gameName); loadAnswer.succeed && it != saves.end()) game = it->second;
    loadAnswer.deliver([done = std::move(done), game = std::move(game)]() mutable {
        if (done) done(std::move(game));
    });
}

std::vector<std::string> GameServicesDouble::savedGameNames() const {
    std::vector<std::string> names;
    for (const auto& [n, g] : saves) names.push_back(n);
    return names;
}

SavedGameMetadata GameServicesDouble::metadataOf(const std::string& gameName) const {
    SavedGameMetadata meta = SavedGameMetadata::named(gameName);
    if (auto it = saves.find(gameName); it != saves.end()) meta.description = it->second.description;
    if (auto it = playedSeconds.find(gameName); it != playedSeconds.end()) meta.playedSeconds = it->second;
    return meta;
}

void GameServicesDouble::showSavedGamePicker(const SavedGamePicker& picker, SavedGameAnswer done) {
    pickers.push_back(picker);
    const SavedGameStatus status = pickerAnswer.succeed ? pickerStatus : SavedGameStatus::InternalError;
    const SavedGameMetadata chosen = pickerChoice.empty() ? SavedGameMetadata{} : metadataOf(pickerChoice);
    pickerAnswer.deliver([done = std::move(done), status, chosen] {
        if (done) done(status, chosen);
    });
}

void GameServicesDouble::openSavedGame(const std::string& gameName, SavedGameSource source, SavedGameConflict conflict,
                                       SavedGameAnswer done) {
    opened.push_back({gameName, source, conflict});
    const SavedGameStatus status = openAnswer.succeed ? SavedGameStatus::Success : SavedGameStatus::InternalError;
    const SavedGameMetadata meta = metadataOf(gameName);
    openAnswer.deliver([done = std::move(done), status, meta] {
        if (done) done(status, meta);
    });
}

void GameServicesDouble::readSavedGame(const SavedGameMetadata& game, SavedGameBytes done) {
    const SavedGameStatus status = readAnswer.succeed ? SavedGameStatus::Success : SavedGameStatus::InternalError;
    std::string bytes;
    if (auto it = saves.find(game.name); readAnswer.succeed && it != saves.end()) bytes = it->second.data;
    readAnswer.deliver([done = std::move(done), status, bytes = std::move(bytes)]() mutable {
        if (done) done(status, std::move(bytes));
    });
}

void GameServicesDouble::commitSavedGame(const SavedGameMetadata& game, const SavedGameUpdate& update, const std::string& data,
                                         SavedGameAnswer done) {
    commits.push_back({game.name, update, data});
    const SavedGameStatus status = commitAnswer.succeed ? SavedGameStatus::Success : SavedGameStatus::InternalError;
    if (commitAnswer.succeed) {
        saves[game.name] = SavedGame{game.name, update.description, data};
        playedSeconds[game.name] = update.playedSeconds;
    }
    const SavedGameMetadata meta = commitAnswer.succeed ? metadataOf(game.name) : game;
    commitAnswer.deliver([done = std::move(done), status, meta] {
        if (done) done(status, meta);
    });
}

} // namespace platform
