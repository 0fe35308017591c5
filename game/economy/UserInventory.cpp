/*
 * Holds the player's balances in memory, changes them through spends and adds, and stores them as
 * one JSON record. A spend checks the balance, subtracts, reports to analytics and saves; an add
 * saves and then has the economy manager announce it. Loading picks between the stored record and
 * a default text, with firstStartRecord deciding whether a late default may still apply. The
 * economy manager may be absent, and its notices are then skipped.
 */
#include "game/economy/UserInventory.h"

#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/economy/EconomyAnalytics.h"
#include "game/economy/EconomyManager.h"
#include "game/economy/ItemJson.h"

#include "engine/core/FieldCodec.h"

namespace game {

namespace {

constexpr const char* kTag = "Economy";
void balanceNotice() {
    if (EconomyManager* economy = EconomyManager::instance.get()) economy->ScheduleBalanceAdded();
}

} // namespace

std::string UserInventory::GetJson() const {
    return engine::Json{{"coinsBalance", coinsBalance},   {"hintsBalance", hintsBalance},
                        {"skipsBalance", skipsBalance},   {"adsAreRemoved", adsAreRemoved},
                        {"zeroHintValue", zeroHintValue}, {"zeroSkipValue", zeroSkipValue},
                        {"zeroCoinsValue", zeroCoinsValue}, {"secondsInGame", secondsInGame}}
        .dump();
}

bool UserInventory::LoadFromJson(const std::string& json) {
    // A field missing from the document keeps its current value, so a default text may name just
    // the fields it wants to change.
    auto doc = item_json::parseObject(json, "the inventory record");
    if (!doc) return false;
    item_json::read(*doc, "coinsBalance", coinsBalance);
    item_json::read(*doc, "hintsBalance", hintsBalance);
    item_json::read(*doc, "skipsBalance", skipsBalance);
    item_json::read(*doc, "adsAreRemoved", adsAreRemoved);
    item_json::read(*doc, "zeroHintValue", zeroHintValue);
    item_json::read(*doc, "zeroSkipValue", zeroSkipValue);
    item_json::read(*doc, "zeroCoinsValue", zeroCoinsValue);
    item_json::read(*doc, "secondsInGame", secondsInGame);
    return true;
}

void UserInventory::SaveInventory() const {
    engine::SettingsStore& store = settingsStore();
    // Any save counts as a change to the first record, which closes the door to later defaults.
    // LoadInventory raises the flag again after its own saves.
    firstStartRecord = false;
    store.setString(kKey, GetJson());
    if (!store.save()) engine::Log::error(kTag, "the inventory could not be saved now; it is kept in memory");
}

void UserInventory::LoadStored() {
    engine::SettingsStore& store = settingsStore();
    if (!store.hasKey(kKey)) return;
    if (!LoadFromJson(store.getString(kKey)))
        engine::Log::error(kTag, "the stored inventory is unreadable; the stored text is left as it is");
    if (EconomyManager* economy = EconomyManager::instance.get()) economy->CheckInventoryForZeroLogs();
}

void UserInventory::LoadInventory(const std::string& defaultsJson) {
    // Taken before loading, because the record read below can overwrite adsAreRemoved.
    const bool adsWereRemoved = adsAreRemoved;
    engine::SettingsStore& store = settingsStore();
    // Example: a first run with an empty text stores 10 hints and sets the flag. A later text with
    // hintsBalance 5 then gives 5 hints. Had the player spent a hint in between, the save would
    // have cleared the flag, and the stored 9 would be read instead.
    if (firstStartRecord && store.hasKey(kKey)) {
        // This run's first record, unchanged: a later default text applies over it.
        if (!defaultsJson.empty() && LoadFromJson(defaultsJson)) {
            SaveInventory();
            // Must follow SaveInventory(), which clears the flag; this way a further default text
            // can still apply.
            firstStartRecord = true;
        }
    } else if (store.hasKey(kKey)) {
        if (!LoadFromJson(store.getString(kKey)))
            engine::Log::error(kTag, "the stored inventory is unreadable; the stored text is left as it is");
    } else {
        if (!defaultsJson.empty()) LoadFromJson(defaultsJson);
        SaveInventory();
        firstStartRecord = true;
    }
    EconomyManager* economy = EconomyManager::instance.get();
    if (adsWereRemoved && economy) economy->NoAdsDelay();
    if (economy) economy->refreshInventory.raise();
}

bool UserInventory::TryToSpendCoins(int num, const std::string& onWhat) {
    // The negative check matters because subtracting a negative amount would raise the balance.
    if (num < 0 || coinsBalance < num) return false;
    const int before = coinsBalance;
    coinsBalance -= num;
    EconomyAnalytics::CoinsSpent(onWhat, num, before);
    // Coins count as zero strictly below their threshold, hints and skips at or below theirs. With
    // the threshold at 200, spending 100 of 250 leaves 150 and reports "coins" if a hint or skip
    // is above its threshold, otherwise "all". Each spend that ends below the threshold reports,
    // not just the one that crosses it.
    if (coinsBalance < zeroCoinsValue)
        EconomyAnalytics::EngageZeroEvent(hintsBalance > zeroHintValue || skipsBalance > zeroSkipValue ? "coins" : "all");
    SaveInventory();
    EconomyAnalytics::LogUserBalance(coinsBalance, skipsBalance, hintsBalance);
    return true;
}

bool UserInventory::TryToSpendHints(int num) {
    if (num < 0 || hintsBalance < num) return false;
    hintsBalance -= num;
    // With threshold 0, using the last hint reports "hint" while there are at least 200 coins or a
    // skip above its threshold, otherwise "all".
    if (zeroHintValue >= hintsBalance) afterSpend("hint", coinsBalance >= zeroCoinsValue || skipsBalance > zeroSkipValue);
    SaveInventory();
    EconomyAnalytics::LogUserBalance(coinsBalance, skipsBalance, hintsBalance);
    return true;
}

bool UserInventory::TryToSpendSkips(int num) {
    if (num < 0 || skipsBalance < num) return false;
    skipsBalance -= num;
    if (zeroSkipValue >= skipsBalance) afterSpend("skip", coinsBalance >= zeroCoinsValue || hintsBalance > zeroHintValue);
    SaveInventory();
    EconomyAnalytics::LogUserBalance(coinsBalance, skipsBalance, hintsBalance);
    return true;
}

void UserInventory::afterSpend(const char* help, bool othersAboveZero) {
    EconomyAnalytics::EngageZeroEvent(othersAboveZero ? help : "all");
}

// The balance is a reference to one of this object's own fields, so the save that follows already
// writes the new amount. The result tells the overloads with a source whether there is anything to
// report as earned.
bool UserInventory::add(int& balance, int num, const char* what) {
    if (num <= 0) {
        engine::Log::warning(kTag, std::string("an add of ") + std::to_string(num) + " " + what + " is ignored");
        return false;
    }
    balance += num;
    SaveInventory();
    balanceNotice();
    return true;
}

void UserInventory::AddCoins(int num) { add(coinsBalance, num, "coins"); }
void UserInventory::AddHints(int num) { add(hintsBalance, num, "hints"); }
void UserInventory::AddSkips(int num) { add(skipsBalance, num, "skips"); }

void UserInventory::AddHints(int num, const std::string& source, const std::string& placement) {
    if (add(hintsBalance, num, "hints")) EconomyAnalytics::HelpEarned("hint", num, source, placement);
}

void UserInventory::AddSkips(int num, const std::string& source, const std::string& placement) {
    if (add(skipsBalance, num, "skips")) EconomyAnalytics::HelpEarned("skip", num, source, placement);
}

bool UserInventory::CheckAllZero() const {
    // With the default thresholds, 199 coins with no hints and no skips is all zero; 200 coins is
    // not.
    return coinsBalance < zeroCoinsValue && hintsBalance <= zeroHintValue && skipsBalance <= zeroSkipValue;
}

// Changes memory only: the stored record keeps its old text until the next SaveInventory(). The
// three thresholds keep their values.
void UserInventory::Reset() {
    coinsBalance = 0;
    hintsBalance = 10;
    skipsBalance = 1;
    adsAreRemoved = false;
    secondsInGame = 0;
}

} // namespace game
