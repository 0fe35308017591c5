/*
 * Passes economy events on to the analytics hub. Each call looks the hub up afresh and does
 * nothing without one, so callers need no check of their own. Where an event also carries the
 * player's balances, they are read from the economy at the moment of sending.
 */
#include "game/economy/EconomyAnalytics.h"

#include "engine/util/EnumNames.h"
#include "game/analytics/EventLoggingController.h"
#include "game/economy/EconomyManager.h"

namespace game {

namespace {

EventLoggingController* hub() { return EventLoggingController::instance.get(); }

AnalyticsBalance economyBalances() {
    const EconomyManager* economy = EconomyManager::instance.get();
    if (!economy) return {};
    // Filled by position as coins, hints, skips. LogUserBalance below takes coins, skips, hints,
    // and with plain integers a mix-up would compile unnoticed.
    return {economy->coins, economy->hints, economy->skips};
}

} // namespace

bool EconomyAnalytics::available() { return hub() != nullptr; }

void EconomyAnalytics::CoinsSpent(const std::string& item, int amount, int previousBalance) {
    if (EventLoggingController* h = hub()) h->CoinsSpent(item, amount, previousBalance);
}

void EconomyAnalytics::CoinsEarned(int amount, int previousBalance, const std::string& source, const std::string& placement) {
    if (EventLoggingController* h = hub()) h->CoinsEarned(amount, previousBalance, source, placement);
}

void EconomyAnalytics::HelpEarned(const std::string& helpName, int amount, const std::string& source, const std::string& placement) {
    if (EventLoggingController* h = hub()) h->HelpEarned(helpName, amount, source, placement);
}

void EconomyAnalytics::HelpEarnedEvent(EconomyItemType type, int amount, const std::string& source, const std::string& placement) {
    // Goes out by raising the hub's event rather than calling a method, with the item type as its
    // enum name and the current balances attached.
    if (EventLoggingController* h = hub()) h->economyHelpEarnedEvent.raise(std::string(engine::enumName(type)), amount, source, placement, economyBalances());
}

void EconomyAnalytics::HelpUsed(const std::string& typeOfHelp, int helpCount) {
    if (EventLoggingController* h = hub()) h->HelpUsed(typeOfHelp, helpCount);
}

void EconomyAnalytics::EngageZeroEvent(const std::string& helpType) {
    if (EventLoggingController* h = hub()) h->EngageZeroEvent(helpType);
}

void EconomyAnalytics::LogZeroEvent(const std::string& name) {
    if (EventLoggingController* h = hub()) h->LogZeroEvent(name);
}

void EconomyAnalytics::LogUserBalance(int coins, int skips, int hints) {
    if (EventLoggingController* h = hub()) h->LogUserBalance(coins, skips, hints);
}

void EconomyAnalytics::SpendVirtualCurrency(int skipsBought, int hintsBought) {
    if (EventLoggingController* h = hub()) h->SpendVirtualCurrency(skipsBought, hintsBought);
}

void EconomyAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (EventLoggingController* h = hub()) h->SetUserProperty(name, value);
}

void EconomyAnalytics::PurchaseStatus(const std::string& state, const std::string& productId, const std::string& detail) {
    EventLoggingController* h = hub();
    if (!h) return;
    // States are matched by exact, case-sensitive text, and whatever is none of the four named
    // ones is logged as failed. `detail` is passed on for completed, canceled and failed, but
    // dropped for started and pending. Only started and completed carry balances.
    if (state == "started") h->LogPurchaseStatusStarted(productId, "", economyBalances());
    else if (state == "pending") h->LogPurchaseStatusPending(productId, "");
    else if (state == "completed") h->LogPurchaseStatusCompleted(productId, "", detail, economyBalances());
    else if (state == "canceled") h->LogPurchaseStatusCanceled(productId, detail);
    else h->LogPurchaseStatusFailed(productId, "", detail);
}

void EconomyAnalytics::PurchaseFailedKind(const std::string& productId, const std::string& kind) {
    // Sends a failure's kind as a separate hub call; PurchaseStatus does not send it.
    if (EventLoggingController* h = hub()) h->LogPurchaseStatusFailedKind(productId, kind);
}

} // namespace game
