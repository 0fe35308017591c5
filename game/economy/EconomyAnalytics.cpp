#include "game/economy/EconomyAnalytics.h"

#include "game/analytics/EventLoggingController.h"

namespace game {

namespace {

platform::AnalyticsValue num(int v) { return static_cast<long long>(v); }

EventLoggingController* hub() { return EventLoggingController::instance.get(); }

void send(const std::string& name, platform::AnalyticsParameters parameters) {
    if (EventLoggingController* h = hub()) h->LogEvent(name, std::move(parameters));
}

} // namespace

bool EconomyAnalytics::available() { return hub() != nullptr; }

void EconomyAnalytics::CoinsSpent(const std::string& item, int amount, int previousBalance) {
    send("coins_spent", {{"item", item}, {"amount", num(amount)}, {"previous_balance", num(previousBalance)}});
}

void EconomyAnalytics::CoinsEarned(int amount, int previousBalance, const std::string& source, const std::string& placement) {
    send("coins_earned", {{"amount", num(amount)},
                          {"previous_balance", num(previousBalance)},
                          {"source", source},
                          {"placement", placement}});
}

void EconomyAnalytics::HelpEarned(const std::string& helpName, int amount, const std::string& source, const std::string& placement) {
    send("help_earned", {{"help_name", helpName}, {"amount", num(amount)}, {"source", source}, {"placement_id", placement}});
}

void EconomyAnalytics::HelpEarnedEvent(EconomyItemType type, int amount, const std::string& source, const std::string& placement) {
    send("economy_help_earned", {{"help_name", std::string(engine::enumName(type))},
                                 {"amount", num(amount)},
                                 {"source", source},
                                 {"placement_id", placement}});
}

void EconomyAnalytics::HelpUsed(const std::string& typeOfHelp, int helpCount) {
    send("help_used", {{"type_of_help", typeOfHelp}, {"help_count", num(helpCount)}});
}

void EconomyAnalytics::EngageZeroEvent(const std::string& helpType) { send("engage_zero", {{"help_type", helpType}}); }

void EconomyAnalytics::LogZeroEvent(const std::string& name) { send(name, {}); }

void EconomyAnalytics::LogUserBalance(int coins, int skips, int hints) {
    send("user_balance", {{"coins", num(coins)}, {"skips", num(skips)}, {"hints", num(hints)}});
}

void EconomyAnalytics::SpendVirtualCurrency(int skipsBought, int hintsBought) {
    send("spend_virtual_currency", {{"skips_bought", num(skipsBought)}, {"hints_bought", num(hintsBought)}});
}

void EconomyAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (EventLoggingController* h = hub()) h->SetUserProperty(name, value);
}

void EconomyAnalytics::PurchaseStatus(const std::string& state, const std::string& productId, const std::string& detail) {
    platform::AnalyticsParameters p{{"iap_id", productId}};
    if (!detail.empty()) p.emplace_back("detail", detail);
    send("purchase_status_" + state, std::move(p));
}

} // namespace game
