/*
 * Runs saved-game operations as a chain of service callbacks. Begin starts a request or queues it,
 * Run goes through the picker or straight to a named save, and the opened game is then read or
 * committed. Each branch of the chain has to finish in End, which clears running_ and starts the
 * next request; a branch without it would leave later requests waiting for good. The callbacks
 * hold a handle instead of a bare pointer and do nothing once the object is gone.
 */
#include "game/startup/save/CloudSavedGames.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/economy/EconomyManager.h"
#include "game/level/LevelOrder.h"
#include "game/startup/save/SaveLoadController.h"
#include "platform/Services.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* kTag = "CloudSavedGames";

platform::GameServices& service() { return *platform::services().gameServices; }

} // namespace

void CloudSavedGames::awake() { instance = this; }

void CloudSavedGames::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

bool CloudSavedGames::IsUserLoggedIn() const { return service().signedIn(); }

void CloudSavedGames::LoadGameProgress() {
    if (IsUserLoggedIn()) LoadFromCloud();
    else LogInForLoad();
}

void CloudSavedGames::SaveGameProgress() {
    if (IsUserLoggedIn()) SaveToCloud();
    else LogIn(true);
}

// Unlike the save button this does not start a sign-in; for a signed-out player the automatic save
// is simply skipped.
void CloudSavedGames::AutoSave() {
    if (IsUserLoggedIn()) SaveToCloud(mAutoSaveName);
}

// With save false this only signs in. A failed sign-in is logged and drops the save that was asked
// for.
void CloudSavedGames::LogIn(bool save) {
    engine::Handle<CloudSavedGames> self(this);
    service().signIn([self, save](bool ok) {
        CloudSavedGames* games = self.get();
        if (!games) return;
        if (!ok) {
            engine::Log::warning(kTag, "sign-in failed");
            return;
        }
        if (save) games->SaveToCloud();
    });
}

void CloudSavedGames::LogInForLoad() {
    if (IsUserLoggedIn()) {
        LoadFromCloud();
        return;
    }
    engine::Handle<CloudSavedGames> self(this);
    service().signIn([self](bool ok) {
        CloudSavedGames* games = self.get();
        if (!games) return;
        if (ok) games->LoadFromCloud();
        else engine::Log::warning(kTag, "sign-in for loading failed");
    });
}

void CloudSavedGames::LoadFromCloud() { Begin({false, std::nullopt}); }

void CloudSavedGames::SaveToCloud(const std::optional<std::string>& name) {
    if (!IsUserLoggedIn()) return;
    Begin({true, name});
}

// A request is dropped only if an equal one is already waiting; being equal to the running one is
// not enough. While an "Autosave" save runs, two more AutoSave calls leave one waiting, so
// progress made since the running commit is still saved.
void CloudSavedGames::Begin(Operation op) {
    if (running_) {
        if (std::find(waiting_.begin(), waiting_.end(), op) == waiting_.end()) {
            waiting_.push_back(op);
            engine::Log::info(kTag, std::string("a saved-game operation is running; the ") + (op.saving ? "save" : "load") + " waits for it");
        }
        return;
    }
    Run(op);
}

void CloudSavedGames::Run(const Operation& op) {
    // Set before any service call, because OpenSavedGame reads the name from running_ to choose
    // how conflicts are settled.
    running_ = op;
    mSaving = op.saving;
    if (op.name) {
        OpenSavedGame(op.saving, *op.name);
        return;
    }
    platform::SavedGamePicker picker;
    picker.title = op.saving ? kSaveTitle : kLoadTitle;
    // A save offers up to four games and the creation of a new one; a load offers one and cannot
    // create.
    picker.maxShown = op.saving ? 4 : 1;
    picker.allowCreate = op.saving;
    picker.allowDelete = true;
    engine::Handle<CloudSavedGames> self(this);
    const bool saving = op.saving;
    service().showSavedGamePicker(picker, [self, saving](platform::SavedGameStatus status, platform::SavedGameMetadata game) {
        if (CloudSavedGames* games = self.get()) games->SavedGameSelected(saving, status, game);
    });
}

// Takes the next request off the queue by value, since popping destroys the front element. When a
// waiting save is dropped it calls itself to reach the following request; each call removes one
// entry, so this stops with the queue at the latest.
void CloudSavedGames::End() {
    running_.reset();
    if (waiting_.empty()) return;
    const Operation next = waiting_.front();
    waiting_.pop_front();
    // A save that waited needs the player still signed in.
    if (next.saving && !IsUserLoggedIn()) {
        End();
        return;
    }
    Run(next);
}

// Any status other than a selection, a cancelled picker included, ends the operation before a game
// is opened.
void CloudSavedGames::SavedGameSelected(bool saving, platform::SavedGameStatus status, const platform::SavedGameMetadata& game) {
    if (status != platform::SavedGameStatus::SavedGameSelected) {
        engine::Log::warning(kTag, std::string("Error selecting save game: ") + platform::savedGameStatusName(status));
        End();
        return;
    }
    std::string name = game.name;
    // Gives an unnamed choice a name from the clock in milliseconds. The number always grows while
    // this object lives: if the last one was 5000 and the clock again says 5000, the name is
    // "save5001", so two new saves do not share a name.
    if (saving && name.empty()) {
        long long number = engine::Time::utcUnixMicros() / 1000;
        number = std::max(number, lastUnnamedNumber_ + 1);
        lastUnnamedNumber_ = number;
        name = "save" + std::to_string(number);
    }
    // From here on, each outcome of a load schedules DisableLoader, which hides the object again.
    // A new exit on the load path must do the same.
    if (!saving) ShowLoading(true);
    OpenSavedGame(saving, name);
}

void CloudSavedGames::OpenSavedGame(bool saving, const std::string& name) {
    // A named save keeps the version saved last; the picker's choice the one played longest.
    const platform::SavedGameConflict conflict =
        saving && running_ && running_->name ? platform::SavedGameConflict::UseMostRecentlySaved : platform::SavedGameConflict::UseLongestPlaytime;
    engine::Handle<CloudSavedGames> self(this);
    service().openSavedGame(name, platform::SavedGameSource::ReadCacheOrNetwork, conflict,
                            [self, saving](platform::SavedGameStatus status, platform::SavedGameMetadata game) {
                                if (CloudSavedGames* games = self.get()) games->SavedGameOpened(saving, status, game);
                            });
}

void CloudSavedGames::SavedGameOpened(bool saving, platform::SavedGameStatus status, const platform::SavedGameMetadata& game) {
    if (status != platform::SavedGameStatus::Success) {
        engine::Log::warning(kTag, std::string("Error opening game: ") + platform::savedGameStatusName(status));
        // Called by its name after one second, so renaming DisableLoader means changing this
        // string as well.
        if (!saving) invoke("DisableLoader", 1.0f);
        End();
        return;
    }
    engine::Handle<CloudSavedGames> self(this);
    // The chain splits here: a load goes on to read the bytes, a save commits at once.
    if (!saving) {
        service().readSavedGame(game, [self](platform::SavedGameStatus read, std::string bytes) {
            if (CloudSavedGames* games = self.get()) games->SavedGameLoaded(read, bytes);
        });
        return;
    }
    SaveLoadController* saves = SaveLoadController::instance.get();
    if (!saves) {
        engine::Log::error(kTag, "no SaveLoadController: nothing to save");
        End();
        return;
    }
    platform::SavedGameUpdate update;
    update.playedSeconds = PlayedSeconds();
    update.description = Description(game.name);
    update.coverPng = mScreenImage;
    // The data is asked for at this point and not when the save was requested, so a save that had
    // to wait gets what the controller returns now.
    service().commitSavedGame(game, update, saves->GetCustomSaveData(),
                              [self](platform::SavedGameStatus written, platform::SavedGameMetadata meta) {
                                  if (CloudSavedGames* games = self.get()) games->SavedGameWritten(written, meta);
                              });
}

void CloudSavedGames::SavedGameLoaded(platform::SavedGameStatus status, const std::string& bytes) {
    if (status == platform::SavedGameStatus::Success) {
        ProcessCloudData(bytes);
    } else {
        invoke("DisableLoader", 1.0f);
        engine::Log::warning(kTag, std::string("Error reading game: ") + platform::savedGameStatusName(status));
    }
    // Runs after the bytes have been handed on, so the next waiting operation does not start in
    // the middle of a load.
    End();
}

void CloudSavedGames::ProcessCloudData(const std::string& bytes) {
    // No bytes is treated as a game that was never written, not as an error, and the current
    // progress stays untouched.
    if (bytes.empty()) {
        engine::Log::info(kTag, "No data saved to the cloud yet...");
        invoke("DisableLoader", 1.0f);
        return;
    }
    if (SaveLoadController* saves = SaveLoadController::instance.get()) saves->SetCustomSaveFromBytes(bytes);
    else engine::Log::error(kTag, "no SaveLoadController: the cloud record is not applied");
    invoke("DisableLoader", 1.0f);
}

// A failed write is logged and not retried; the queue moves on either way.
void CloudSavedGames::SavedGameWritten(platform::SavedGameStatus status, const platform::SavedGameMetadata& game) {
    if (status == platform::SavedGameStatus::Success) engine::Log::info(kTag, "Game " + game.description + " written");
    else engine::Log::warning(kTag, std::string("Error saving game: ") + platform::savedGameStatusName(status));
    End();
}

void CloudSavedGames::DisableLoader() { ShowLoading(false); }

void CloudSavedGames::ShowLoading(bool shown) {
    if (engine::GameObject* loading = loadingObject.get()) loading->setActive(shown);
}

// The active level's index serves as the number of levels done. For the automatic save on a device
// named Phone, on 5 March 2024 with index 7, the text is "AutoSave_Device Phone at 3/5/2024 Levels
// Completed 7". Without a LevelOrder the number is 0.
std::string CloudSavedGames::Description(const std::string& savedGameName) const {
    const engine::DateTime today = engine::Time::now();
    // The short date pattern of the device's culture (en-US): M/d/yyyy.
    const std::string date = std::to_string(today.month()) + "/" + std::to_string(today.day()) + "/" + std::to_string(today.year());
    const LevelOrder* order = LevelOrder::instance.get();
    return (savedGameName == mAutoSaveName ? "AutoSave_Device " : "Device ") + platform::services().device->deviceName() + " at " + date +
           " Levels Completed " + std::to_string(order ? order->activeLevelIndex : 0);
}

// Falls back to the time since startup when there is no EconomyManager or its counter is still 0.
double CloudSavedGames::PlayedSeconds() const {
    const EconomyManager* economy = EconomyManager::instance.get();
    const double played = economy ? economy->inventory.secondsInGame : 0.0;
    return played != 0 ? played : engine::Time::realtimeSinceStartup();
}

} // namespace game
