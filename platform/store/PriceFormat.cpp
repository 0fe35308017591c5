/*
 * Turns an amount in millionths into price text by table lookups: the locale's language picks a
 * row of separators and symbol placement, and the currency code picks a symbol and a number of
 * fraction digits. The formatting call rounds to the smallest shown unit in whole numbers, groups
 * the whole part, appends the fraction, swaps digits for Arabic if the row asks, and joins sign,
 * number and currency last. Nothing is kept between calls.
 */
#include "platform/store/PriceFormat.h"

#include <cctype>
#include <cstdlib>

namespace platform {

namespace {

struct LocaleStyle {
    const char* language;
    bool symbolFirst;
    const char* decimal;
    const char* group;
    const char* gap; // between symbol and number
    bool arabicDigits;
};

// U+00A0 no-break space, U+202F narrow no-break space, U+066B and U+066C the
// Arabic decimal and thousands separators.
constexpr LocaleStyle kStyles[] = {
    {"en", true, ".", ",", "", false},
    {"ja", true, ".", ",", "", false},
    {"zh", true, ".", ",", "", false},
    {"ko", true, ".", ",", "", false},
    {"tr", true, ",", ".", "", false},
    {"de", false, ",", ".", "\u00A0", false},
    {"es", false, ",", ".", "\u00A0", false},
    {"it", false, ",", ".", "\u00A0", false},
    {"pt", false, ",", ".", "\u00A0", false},
    {"nl", false, ",", ".", "\u00A0", false},
    {"hr", false, ",", ".", "\u00A0", false},
    {"fr", false, ",", "\u202F", "\u00A0", false},
    {"ru", false, ",", "\u00A0", "\u00A0", false},
    {"pl", false, ",", "\u00A0", "\u00A0", false},
    {"ar", false, "\u066B", "\u066C", "\u00A0", true},
};

// Cuts the locale at its first '-' or '_' and lower-cases the rest, so "pt_BR" and "PT-br" both
// find "pt". The reference points into the static table and stays valid after the call.
const LocaleStyle& priceStyleOf(std::string_view locale) {
    std::string language;
    for (char c : locale) {
        if (c == '-' || c == '_') break;
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const LocaleStyle& s : kStyles)
        if (language == s.language) return s;
    // The fallback goes by position, so the English row must stay first; an empty locale lands
    // here too.
    return kStyles[0];
}

std::string upperCode(std::string_view text) {
    std::string out;
    for (char c : text) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The digits of `value`, grouped by threes with `group`.
std::string groupedDigits(unsigned long long value, const char* group) {
    const std::string digits = std::to_string(value);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in where the digits left are a multiple of three: 1234567 gets one at i
        // = 1 (6 left) and i = 4 (3 left). The i > 0 test keeps 123456 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += group;
        out += digits[i];
    }
    return out;
}

// Works byte by byte: the bytes of a multi-byte UTF-8 character lie outside '0' to '9', so the
// Arabic separators pass through whole.
std::string arabicIndicDigits(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            // U+0660 + digit, two bytes in UTF-8: D9 A0..A9.
            out += static_cast<char>(0xD9);
            out += static_cast<char>(0xA0 + (c - '0'));
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

std::string PriceFormat::symbol(std::string_view currency) {
    struct Entry {
        const char* code;
        const char* symbol;
    };
    static constexpr Entry kSymbols[] = {{"EUR", "€"}, {"USD", "$"},  {"GBP", "£"}, {"JPY", "¥"}, {"CNY", "¥"},
                                         {"RUB", "₽"}, {"TRY", "₺"}, {"KRW", "₩"}, {"INR", "₹"}, {"BRL", "R$"}};
    const std::string code = upperCode(currency);
    for (const Entry& e : kSymbols)
        if (code == e.code) return e.symbol;
    return code;
}

int PriceFormat::fractionDigits(std::string_view currency) {
    const std::string code = upperCode(currency);
    return code == "JPY" || code == "KRW" || code == "IDR" ? 0 : 2;
}

std::string PriceFormat::format(long long micros, std::string_view currency, std::string_view locale) {
    const LocaleStyle& style = priceStyleOf(locale);
    const int digits = fractionDigits(currency);
    const unsigned long long unit = digits == 0 ? 1'000'000ULL : 10'000ULL; // micros per shown minor unit
    const unsigned long long magnitude = static_cast<unsigned long long>(micros < 0 ? -micros : micros);
    // Adding half a unit rounds halves up, away from zero for negative amounts too. It happens
    // before the split into whole and cents, so a carry reaches the whole part: 1995000 micros
    // give 200, shown as 2.00 and not 1.100.
    const unsigned long long minor = (magnitude + unit / 2) / unit;
    std::string number = digits == 0 ? groupedDigits(minor, style.group) : groupedDigits(minor / 100, style.group);
    if (digits > 0) {
        const unsigned long long cents = minor % 100;
        number += style.decimal;
        // Both digits are written even when the first is zero, so 5 cents read "05".
        number += static_cast<char>('0' + cents / 10);
        number += static_cast<char>('0' + cents % 10);
    }
    if (style.arabicDigits) number = arabicIndicDigits(number);
    const std::string sign = micros < 0 ? "-" : "";
    const std::string mark = symbol(currency);
    // A code rather than a symbol stands apart from the number.
    const char* gap = style.gap;
    // A currency without a symbol comes back as its upper-case code, which this comparison
    // detects: "chf" in "en" gets a no-break space after "CHF". Rows with a gap of their own keep
    // it.
    if (mark == upperCode(currency) && *gap == '\0') gap = "\u00A0";
    return style.symbolFirst ? sign + mark + gap + number : sign + number + gap + mark;
}

} // namespace platform
