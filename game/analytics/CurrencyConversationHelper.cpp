/*
 * Converts amounts into US dollars by dividing by the source currency's rate and multiplying by
 * the dollar's. Both conversions rely on build, which fills the shared table in analyticsStatics
 * from a document that passes IsRatesDocument, and then only look up in it. Forget empties the
 * table and lowers its flag so that a newer document can be taken up.
 */
#include "game/analytics/CurrencyConversationHelper.h"
#include "engine/core/JsonText.h"

#include "engine/core/FieldCodec.h"
#include "engine/files/FileIO.h"
#include "engine/log/Log.h"
#include "game/EngineAccess.h"
#include "game/analytics/AnalyticsStatics.h"

namespace game {

namespace {

constexpr const char* kTag = "CurrencyConversationHelper";

std::map<std::string, float>& table() { return analyticsStatics.currencyRates; }

std::string shippedDocument() {
    const engine::Catalogue* content = catalogue();
    if (!content) return {};
    std::string error;
    auto text = engine::readFile(content->contentDir() / CurrencyConversationHelper::kShippedDocument, &error);
    if (!text) engine::Log::error(kTag, "no shipped rates: " + error);
    return text.value_or("");
}

// The stored document, else the shipped one (stored first).
std::string ratesDocument() {
    engine::SettingsStore& store = settingsStore();
    std::string text = store.getString(CurrencyConversationHelper::kDocumentKey);
    if (CurrencyConversationHelper::IsRatesDocument(text)) return text;
    if (!text.empty()) engine::Log::warning(kTag, "the stored rates are not a rates document; the shipped ones serve");
    text = shippedDocument();
    // Only a document that passed the check is stored, so the next run finds it under the key and
    // does not read the shipped file.
    if (CurrencyConversationHelper::IsRatesDocument(text)) store.setString(CurrencyConversationHelper::kDocumentKey, text);
    return text;
}

void build() {
    if (analyticsStatics.currencyRatesBuilt) return;
    // The flag goes up before the work, so a failed build is not tried again on every conversion;
    // Forget lowers it.
    analyticsStatics.currencyRatesBuilt = true;
    const std::string text = ratesDocument();
    if (!CurrencyConversationHelper::IsRatesDocument(text)) {
        engine::Log::error(kTag, "no rates document: prices convert to 0 dollars");
        return;
    }
    const engine::Json doc = engine::JsonText::readObject(text, "currency rates").json.value_or(engine::Json::object());
    for (const auto& [code, rate] : doc[CurrencyConversationHelper::kRatesMember].items()) table()[code] = rate.get<float>();
}

} // namespace

bool CurrencyConversationHelper::IsRatesDocument(std::string_view text) {
    const engine::Json doc = engine::JsonText::readObject(text, "currency rates").json.value_or(engine::Json());
    if (!doc.is_object() || !doc.contains(kRatesMember)) return false;
    const engine::Json& rates = doc[kRatesMember];
    if (!rates.is_object() || !rates.contains(kUsd)) return false;
    // Zero and negative rates fail the whole document, because the conversions divide by the rate.
    for (const auto& [code, rate] : rates.items())
        if (!rate.is_number() || rate.get<double>() <= 0) return false;
    return true;
}

float CurrencyConversationHelper::ReturnPriceInUSDollars(const std::string& isoCode, float value) {
    build();
    auto from = table().find(isoCode);
    auto usd = table().find(kUsd);
    if (from == table().end() || usd == table().end()) return 0;
    // With made-up rates of 0.8 for the currency and 1.2 for USD, a price of 8 gives 8 / 0.8 * 1.2
    // = 12 dollars.
    return value / from->second * usd->second;
}

std::optional<double> CurrencyConversationHelper::AdRevenueInUsd(long long valueMicros, const std::string& currency) {
    const double value = static_cast<double>(valueMicros) / 1e6;
    // Dollars, and an empty currency taken as dollars, need no table: 2500000 micros give 2.5 even
    // when no rates could be loaded.
    if (currency.empty() || currency == kUsd) return value;
    build();
    auto from = table().find(currency);
    auto usd = table().find(kUsd);
    if (from == table().end() || usd == table().end()) {
        engine::Log::warning(kTag, "ad revenue in " + currency + " cannot be converted to dollars; it is not counted");
        return std::nullopt;
    }
    return value / from->second * usd->second;
}

void CurrencyConversationHelper::Forget() {
    table().clear();
    analyticsStatics.currencyRatesBuilt = false;
}

} // namespace game
