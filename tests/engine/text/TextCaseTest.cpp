#include "engine/text/TextCase.h"

#include <gtest/gtest.h>

namespace text_test {
namespace {

using engine::TextCase;

TEST(TextCase, TurkishAndAzerbaijaniDottedAndDotlessI) {
    struct Case {
        std::string text, language, upper, lower;
    };
    const Case cases[] = {
        {"istanbul", "tr", "İSTANBUL", "istanbul"},
        {"DİYARBAKIR", "Turkish", "DİYARBAKIR", "diyarbakır"},
        {"ılık İyi", "tr-TR", "ILIK İYİ", "ılık iyi"},
        {"Ilgın", "az", "ILGIN", "ılgın"},
        {"Ilgın", "Azerbaijani", "ILGIN", "ılgın"},
        // Invariant: i <-> I, İ lowers to i, ı uppers to I.
        {"istanbul", "en", "ISTANBUL", "istanbul"},
        {"DİYARBAKIR", "", "DİYARBAKIR", "diyarbakir"},
        {"ılık", "German", "ILIK", "ılık"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextCase::toUpper(c.text, c.language), c.upper) << c.text << " " << c.language;
        EXPECT_EQ(TextCase::toLower(c.text, c.language), c.lower) << c.text << " " << c.language;
    }
}

TEST(TextCase, OtherScriptsAndCharacters) {
    EXPECT_EQ(TextCase::toUpper("привет, мир"), "ПРИВЕТ, МИР");
    EXPECT_EQ(TextCase::toLower("ΑΘΗΝΑ"), "αθηνα");
    EXPECT_EQ(TextCase::toUpper("éàç ñ"), "ÉÀÇ Ñ");
    // One code point to one: ß has no single upper-case form.
    EXPECT_EQ(TextCase::toUpper("straße"), "STRAßE");
    EXPECT_EQ(TextCase::toUpper("你好 123 مرحبا"), "你好 123 مرحبا");
    EXPECT_EQ(TextCase::toUpper(""), "");
    EXPECT_EQ(TextCase::toUpper(U'i', "tr"), U'\u0130');
    EXPECT_EQ(TextCase::toLower(U'I', "az-Latn"), U'\u0131');
    // Invalid bytes become U+FFFD rather than passing through.
    EXPECT_EQ(TextCase::toUpper("a\xFF"), "A\xEF\xBF\xBD");
}

} // namespace
} // namespace text_test
