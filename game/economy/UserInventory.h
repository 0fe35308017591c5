#pragma once
// The one record of what the player owns: coins, hints, skips, ad removal,
// the thresholds below which a balance counts as zero, and seconds played.
// Its JSON form (the eight fields by name, in this order) is stored under
// "LocalUserInventory" in the settings store; every spend and add stores
// it and saves the store at once, so a paid change survives a crash.
// Reading overwrites only the fields a document holds; a document that is
// not a JSON object is logged and changes nothing. Spends never take a
// balance below 0; adds of a negative or zero amount are logged and ignored.
// Main thread only.

#include <string>

namespace game {

class UserInventory {
public:
    static constexpr const char* kKey = "LocalUserInventory";

    int coinsBalance = 0;
    int hintsBalance = 10;
    int skipsBalance = 1;
    bool adsAreRemoved = false;
    int zeroHintValue = 0;
    int zeroSkipValue = 0;
    int zeroCoinsValue = 200;
    float secondsInGame = 0;

    std::string GetJson() const;
    // True when the document was an object and was read.
    bool LoadFromJson(const std::string& json);
    void SaveInventory() const;
    // The start-up load: the stored record when there is one, else the
    // default text (may be empty) over the current values, stored at once.
    // A default text that arrives later in the same first run (the remote
    // one) still applies while nothing has changed that first record.
    void LoadInventory(const std::string& defaultsJson);
    // At enable: the stored record, when there is one.
    void LoadStored();

    bool HasCoins(int num) const { return coinsBalance >= num; }
    bool HasHints(int num) const { return hintsBalance >= num; }
    bool HasSkips(int num) const { return skipsBalance >= num; }
    // `onWhat` names what the coins pay for (analytics).
    bool TryToSpendCoins(int num, const std::string& onWhat);
    bool TryToSpendHints(int num);
    bool TryToSpendSkips(int num);
    void AddCoins(int num);
    void AddHints(int num);
    void AddSkips(int num);
    void AddHints(int num, const std::string& source, const std::string& placement);
    void AddSkips(int num, const std::string& source, const std::string& placement);
    bool CheckAllZero() const;
    void Reset();
    void ResetInventory() { Reset(); }

    // Not stored: the stored record is the one this run's first start wrote
    // and nothing has changed it since (a record of an earlier run is the
    // player's). Kept public so the record stays an aggregate.
    mutable bool firstStartRecord = false;

private:
    bool add(int& balance, int num, const char* what);
    void afterSpend(const char* help, bool othersAboveZero);
};

} // namespace game
