// A store's price texts in the shipped languages' formats, and the local
// store writing them for products whose profile entry gives no text.
#include "platform/store/LocalStore.h"
#include "platform/store/PriceFormat.h"

#include <gtest/gtest.h>

namespace {

using platform::PriceFormat;

TEST(PriceFormatTest, EachLanguageWritesTheSymbolSeparatorsAndDigitsOfItsStores) {
    struct Case {
        long long micros;
        const char* currency;
        const char* locale;
        const char* text;
    } cases[] = {
        {990000, "EUR", "en", "€0.99"},
        {990000, "EUR", "de", "0,99\u00A0€"},
        {990000, "EUR", "tr", "€0,99"},
        {990000, "EUR", "ru", "0,99\u00A0€"},
        {990000, "EUR", "ja", "€0.99"},
        {990000, "EUR", "zh-TW", "€0.99"},
        {990000, "EUR", "ar", "\u0660\u066B\u0669\u0669\u00A0€"},
        {1234500000, "USD", "en", "$1,234.50"},
        {1234500000, "EUR", "de_DE", "1.234,50\u00A0€"},
        {1234500000, "EUR", "fr", "1\u202F234,50\u00A0€"},
        {1234500000, "RUB", "ru", "1\u00A0234,50\u00A0₽"},
        {160000000, "JPY", "ja", "¥160"},
        {1200000000, "JPY", "en", "¥1,200"},
        {2990000, "CHF", "en", "CHF\u00A02.99"},
        {2990000, "chf", "de", "2,99\u00A0CHF"},
        {2994999, "EUR", "en", "€2.99"},
        {2995000, "EUR", "en", "€3.00"},
        {0, "GBP", "en", "£0.00"},
        {990000, "EUR", "xx", "€0.99"},
        {990000, "EUR", "", "€0.99"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PriceFormat::format(c.micros, c.currency, c.locale), c.text) << c.micros << " " << c.currency << " " << c.locale;
}

TEST(PriceFormatTest, TheLocalStoreWritesMissingPriceTextsInTheDevicesLocaleAndKeepsGivenOnes) {
    const platform::Json section = platform::Json::parse(R"({"products": [
        {"id": "coins_500", "priceMicros": 990000, "currency": "EUR"},
        {"id": "given", "price": "0.99 EUR", "priceMicros": 990000, "currency": "EUR"},
        {"id": "no_currency", "priceMicros": 990000}]})");
    struct Case {
        const char* locale;
        const char* formatted;
    } cases[] = {{"en", "€0.99"}, {"de", "0,99\u00A0€"}, {"ar", "\u0660\u066B\u0669\u0669\u00A0€"}};
    for (const Case& c : cases) {
        const platform::LocalStore store(section, {}, {}, c.locale);
        ASSERT_EQ(store.products().size(), 3u);
        EXPECT_EQ(store.products()[0].price, c.formatted) << c.locale;
        EXPECT_EQ(store.products()[1].price, "0.99 EUR") << "a profile's own text is the store's";
        EXPECT_EQ(store.products()[2].price, "") << "without a currency there is nothing to write";
    }
}

} // namespace
