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

} // namespace platform
