/*
 * Connects the cheat dialog's toggles and buttons to test flags, stored settings and grants.
 * onEnable loads the present state into the widgets and subscribes to them, the handlers write
 * changes back while the dialog is open, and onDisable unsubscribes. Each action checks cheat
 * access again through allowed, so it is refused even when called without the dialog's widgets.
 */
#include "game/testing/cheats/CheatSettingsDialog.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiText.h"
#include "game/EngineAccess.h"
#include "game/analytics/AnalyticsStatics.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelOrder.h"
#include "game/CheatAccess.h"
#include "game/testing/cheats/CheatGrants.h"

namespace game::testing {

namespace {
constexpr const char* kTag = "CheatSettingsDialog";
constexpr const char* kAdsKey = "YandexAdsActive";
constexpr const char* kCacheKey = "CacheActive";
} // namespace

void CheatSettingsDialog::awake() { CheatAccess::hideUnlessEnabled(*gameObject(), "cheat dialog"); }

void CheatSettingsDialog::onEnable() {
    // Without access no listener is added, so onDisable finds listened_ empty.
    if (!CheatAccess::enabled()) return;
    engine::SettingsStore& store = settingsStore();
    // The presence of the key is the state, not its value. Each caption names what a press would
    // do: with the ads key stored, the button offers the switch to ADMOB.
    adsButtonCaption = store.hasKey(kAdsKey) ? "Activate ADMOB Ads" : "Activate YANDEX Ads";
    cacheButtonCaption = store.hasKey(kCacheKey) ? "Deactivate Cache" : "Activate Cache";
    if (engine::UiText* label = testButtonAdsTxt.get()) label->text = adsButtonCaption;
    if (engine::UiText* label = testButtonAdsCacheTxt.get()) label->text = cacheButtonCaption;
    enabledFirebaseAnalytics = AnalyticsConstants::firebaseLogEnabled;
    const std::pair<engine::Handle<engine::Toggle>*, const char*> switches[] = {
        {&toggleTestDownload, "testDownload"},
        {&toggleTestNotEnoughSpace, "testNotEnoughSpace"},
        {&toggleTestUpdateAvailable, "testUpdateAvailable"},
        {&toggleTestPlayStoreNotFound, "testPlayStoreNotFound"},
        {&toggleTestAccessDenied, "testAccessDenied"},
        {&toggleTestApiNotAvailable, "testApiNotAvailable"},
        {&toggleTestPackUnavailable, "testPackUnavailable"},
        {&toggleTestGameNotAvailable, "testGameNotAvailable"},
    };
    // Paired with switches by index, so both arrays must keep the same order and length. A swapped
    // entry would show one flag's value on another flag's toggle.
    const bool* flags[] = {&testDownload,      &testNotEnoughSpace, &testUpdateAvailable, &testPlayStoreNotFound,
                           &testAccessDenied,  &testApiNotAvailable, &testPackUnavailable, &testGameNotAvailable};
    for (std::size_t i = 0; i < std::size(switches); ++i) {
        const std::string name = switches[i].second;
        // The handler holds its own copy of name, because the local one is gone by the time a
        // toggle changes. It also holds this, which is why onDisable has to disconnect it.
        listen(*switches[i].first, *flags[i], [this, name](bool on) { ToggleSwitch(name, on); });
    }
    listen(toggleTestHitTheWall, testErrorHitTheWall, [this](bool on) { ToggleTestErrorHitTheWall(on); });
    listen(toggleTestLevelFailedToLoad, testErrorLevelFailToLoad, [this](bool on) { ToggleTestErrorLevelFailToLoad(on); });
    listen(toggleFirebaseAnalytics, enabledFirebaseAnalytics, [this](bool on) { ToggleFirebaseAnalytics(on); });
}

// A toggle that is not assigned is skipped, so a dialog layout may leave some out. Each connection
// is recorded with its toggle for removal in onDisable.
void CheatSettingsDialog::listen(engine::Handle<engine::Toggle>& handle, bool value, std::function<void(bool)> handler) {
    engine::Toggle* toggle = handle.get();
    if (!toggle) return;
    // Set without notifying, so showing the stored value does not count as a change made by the
    // tester.
    toggle->setIsOnWithoutNotify(value);
    listened_.push_back({handle, toggle->onValueChanged.add(std::move(handler))});
}

void CheatSettingsDialog::onDisable() {
    for (Listened& l : listened_)
        if (engine::Toggle* toggle = l.toggle.get()) toggle->onValueChanged.remove(l.connection);
    // Emptied so that the next onEnable starts with no old connections; otherwise the list would
    // grow with each opening.
    listened_.clear();
    // Takes the global flag rather than enabledFirebaseAnalytics, so the toggle ends on the value
    // in force at closing.
    if (engine::Toggle* analytics = toggleFirebaseAnalytics.get())
        analytics->setIsOnWithoutNotify(AnalyticsConstants::firebaseLogEnabled);
}

bool CheatSettingsDialog::allowed(const char* what) const {
    if (CheatAccess::enabled()) return true;
    engine::Log::warning(kTag, std::string("cheats are off in this build; refused ") + what);
    return false;
}

// Finds the flag by its exact name. False means either that access was refused or that the name is
// unknown, and in both cases no flag changes.
bool CheatSettingsDialog::ToggleSwitch(const std::string& flag, bool on) {
    if (!allowed("a switch")) return false;
    std::pair<const char*, bool*> flags[] = {
        {"testDownload", &testDownload},           {"testNotEnoughSpace", &testNotEnoughSpace},
        {"testUpdateAvailable", &testUpdateAvailable}, {"testPlayStoreNotFound", &testPlayStoreNotFound},
        {"testAccessDenied", &testAccessDenied},   {"testApiNotAvailable", &testApiNotAvailable},
        {"testPackUnavailable", &testPackUnavailable}, {"testGameNotAvailable", &testGameNotAvailable},
    };
    for (auto& [name, field] : flags)
        if (flag == name) {
            *field = on;
            return true;
        }
    return false;
}

bool CheatSettingsDialog::ToggleTestErrorHitTheWall(bool on) {
    if (!allowed("the hit-the-wall switch")) return false;
    testErrorHitTheWall = on;
    // Without a LevelManager the choice is kept only in this dialog, and the call still returns
    // true.
    if (LevelManager* manager = LevelManager::instance.get()) manager->testLevelHitTheWall = on;
    return true;
}

bool CheatSettingsDialog::ToggleTestErrorLevelFailToLoad(bool on) {
    if (!allowed("the level-load-failure switch")) return false;
    testErrorLevelFailToLoad = on;
    if (LevelManager* manager = LevelManager::instance.get()) manager->testLevelFailedToLoad = on;
    return true;
}

bool CheatSettingsDialog::ToggleFirebaseAnalytics(bool on) {
    if (!allowed("the analytics switch")) return false;
    enabledFirebaseAnalytics = on;
    // Takes effect on the shared analytics flag at once; the dialog's own field only mirrors it.
    AnalyticsConstants::firebaseLogEnabled = on;
    engine::Log::info(kTag, on ? "Firebase Analytics Enabled" : "Firebase Analytics Disabled");
    return true;
}

void CheatSettingsDialog::AddSkipsAndHints() {
    // The arguments are coins, hints and skips, so this adds 5000 coins and 100 of each of the
    // others.
    if (allowed("currencies")) CheatGrants::addCurrencies(5000, 100, 100);
}

void CheatSettingsDialog::UnlockAllLevels() {
    if (allowed("unlocking levels")) CheatGrants::unlockAllLevels();
}

bool CheatSettingsDialog::OpenTestLevel(const std::string& levelName) {
    if (!allowed("opening a test level")) return false;
    LevelOrder* order = LevelOrder::instance.get();
    // A missing LevelOrder and an unknown name both give null, so they end in the same warning and
    // return false. A non-null level therefore also proves that order can be used below.
    const auto level = order ? order->FindTestLevel(levelName) : nullptr;
    if (!level) {
        engine::Log::warning("CheatSettingsDialog", "no test level named " + levelName);
        return false;
    }
    order->SpawnTestLevel(level);
    return true;
}

// Toggles a setting by adding or removing its key. The key also serves as the refusal text in the
// log.
void CheatSettingsDialog::flipKey(const char* key) {
    if (!allowed(key)) return;
    engine::SettingsStore& store = settingsStore();
    // This dialog tests only whether the key exists, so it never reads the stored text back. The
    // save after both branches covers removal as well as adding.
    if (store.hasKey(key))
        store.deleteKey(key);
    else
        store.setString(key, "sss");
    store.save();
}

void CheatSettingsDialog::ChangeAdsTypeClick() { flipKey(kAdsKey); }
void CheatSettingsDialog::ChangeCacheClick() { flipKey(kCacheKey); }

} // namespace game::testing
