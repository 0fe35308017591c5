#pragma once
// Converts local prices and ad revenue into US dollars through a table of
// rates quoted against one base currency. The table is built once per run,
// on first use, from the rates document stored in the settings (downloaded
// daily by UserEarningsController) or else from the copy shipped in the
// content (config/currency-rates.json), which is then stored. A currency
// missing from the table, or a table that cannot be built, converts to 0.

#include <optional>
#include <string>
#include <string_view>

namespace game {

class CurrencyConversationHelper {
public:
    static constexpr const char* kUsd = "USD";
    static constexpr const char* kRatesMember = "rates";
    static constexpr const char* kDocumentKey = "json_currency_prefs_key";
    static constexpr const char* kShippedDocument = "config/currency-rates.json";

    // value / rate[isoCode] * rate["USD"], or 0.
    static float ReturnPriceInUSDollars(const std::string& isoCode, float value);
    // An ad impression's paid value in micros of `currency`, in dollars;
    // nullopt (logged) when the currency cannot be converted.
    static std::optional<double> AdRevenueInUsd(long long valueMicros, const std::string& currency);
    // A document the table can be built from: a JSON object whose "rates"
    // object holds "USD" and only numbers.
    static bool IsRatesDocument(std::string_view text);
    // The table is built again on the next conversion.
    static void Forget();
};

} // namespace game
