#pragma once
// The economy's analytics events, sent through the analytics hub when it
// exists (nothing is sent otherwise). No receipt, signature or transaction
// id is ever a parameter.

#include "game/economy/EconomyItemType.h"

#include <string>

namespace game {

class EconomyAnalytics {
public:
    static bool available();
    static void CoinsSpent(const std::string& item, int amount, int previousBalance);
    static void CoinsEarned(int amount, int previousBalance, const std::string& source, const std::string& placement);
    static void HelpEarned(const std::string& helpName, int amount, const std::string& source, const std::string& placement);
    static void HelpEarnedEvent(EconomyItemType type, int amount, const std::string& source, const std::string& placement);
    static void HelpUsed(const std::string& typeOfHelp, int helpCount);
    static void EngageZeroEvent(const std::string& helpType);
    static void LogZeroEvent(const std::string& name);
    static void LogUserBalance(int coins, int skips, int hints);
    static void SpendVirtualCurrency(int skipsBought, int hintsBought);
    static void SetUserProperty(const std::string& name, const std::string& value);
    // Purchase states: "started", "pending", "completed", "failed", "canceled".
    static void PurchaseStatus(const std::string& state, const std::string& productId, const std::string& detail);
    // A failed purchase whose store names the failure's kind (sent where the
    // receipt would stand).
    static void PurchaseFailedKind(const std::string& productId, const std::string& kind);
};

} // namespace game
