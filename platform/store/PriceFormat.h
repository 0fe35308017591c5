#pragma once
// A store's price text for an amount in a currency, written as a store of
// that locale writes it: the currency's symbol (or its code) before or after
// the number, the locale's decimal and group separators, and, for Arabic,
// Arabic-Indic digits. "en": "€0.99", "de": "0,99 €", "tr": "€0,99",
// "ru": "0,99 €", "ja": "€0.99", "ar": "٠٫٩٩ €". Yen, won and rupiah have
// no fraction digits. An unknown language is written as English.

#include <string>
#include <string_view>

namespace platform {

class PriceFormat {
public:
    // `micros` millionths of a unit of `currency` (an ISO 4217 code) in the
    // locale `locale` ("de", "pt_BR", "zh-TW": its language decides).
    static std::string format(long long micros, std::string_view currency, std::string_view locale);
    // The currency's symbol; the code itself for one without a symbol here.
    static std::string symbol(std::string_view currency);
    // Fraction digits the currency's prices show: 0 or 2.
    static int fractionDigits(std::string_view currency);
};

} // namespace platform
