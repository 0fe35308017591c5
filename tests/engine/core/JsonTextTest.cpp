// The reader of JSON: a document nested deeper than its limit is
// refused whole with one line naming the source, before any tree is built,
// however deep it goes; at the limit it reads.
#include "engine/core/JsonText.h"
#include "engine/files/FileIO.h"

#include "support/NestedJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using engine::Json;
using engine::JsonText;
using test_support::nestedArrays;
using test_support::nestedObjects;

namespace {

// Walks down the first member of each level without recursing.
int depthOf(const Json& json) {
    // An empty array or object still counts as a level but has no first member to follow, so the
    // walk stops there: [[]] gives 2, and a scalar such as 42 gives 0.
    int depth = 0;
    for (const Json* at = &json; at->is_structured(); at = &*at->begin()) {
        ++depth;
        if (at->empty()) break;
    }
    return depth;
}

// The object flag picks readObject over read. The error must match in full, and depth is compared
// just for texts that read.
struct Case {
    const char* name;
    std::string text;
    int maxDepth;
    bool object;
    std::string error; // empty: the text reads, `depth` levels deep
    int depth = 0;
};

// The whole expected line for a depth refusal; its source name must match the one the test passes
// to the reader.
std::string refused(int limit) { return "remote.json: nested deeper than " + std::to_string(limit) + " levels; refused"; }

} // namespace

TEST(JsonTextTest, ADocumentDeeperThanTheLimitIsRefusedWithOneLineAndOneAtTheLimitReads) {
    // The cases are built from the reader's own limits, so the pairs at the limit and one over it
    // still hold if a limit changes.
    const int data = JsonText::kDataDepth;
    const int content = JsonText::kContentDepth;
    // The arrays that are never closed are both too deep and malformed, and the depth refusal must
    // win. The two cases of the wrong kind are valid JSON that readObject still turns down.
    const std::vector<Case> cases = {
        {"arrays 200000 deep", nestedArrays(200'000), data, false, refused(data)},
        {"objects 200000 deep", nestedObjects(200'000), data, true, refused(data)},
        {"objects 100000 deep, as any value", nestedObjects(100'000), data, false, refused(data)},
        {"arrays 200000 deep, under the content limit", nestedArrays(200'000), content, false, refused(content)},
        {"200000 arrays never closed", std::string(200'000, '['), data, false, refused(data)},
        {"deep beside good members", R"({"ok": 1, "deep": )" + nestedArrays(200'000) + "}", data, true, refused(data)},
        {"arrays at the limit", nestedArrays(data), data, false, "", data},
        {"arrays one over", nestedArrays(data + 1), data, false, refused(data)},
        {"objects at the limit", nestedObjects(data), data, true, "", data},
        {"objects one over", nestedObjects(data + 1), data, true, refused(data)},
        {"content arrays at its limit", nestedArrays(content), content, false, "", content},
        {"content arrays one over", nestedArrays(content + 1), content, false, refused(content)},
        {"content objects at its limit", nestedObjects(content), content, true, "", content},
        {"content objects one over", nestedObjects(content + 1), content, true, refused(content)},
        {"a limit of its own", nestedArrays(3), 2, false, refused(2)},
        {"a scalar", "42", data, false, "", 0},
        {"an array where an object is asked", "[1, 2]", data, true, "remote.json: not a JSON object"},
        {"a scalar where an object is asked", "\"text\"", data, true, "remote.json: not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JsonText::Result<Json> read = c.object ? JsonText::readObject(c.text, "remote.json", c.maxDepth)
                                               : JsonText::read(c.text, "remote.json", c.maxDepth);
        EXPECT_EQ(read.error, c.error);
        ASSERT_EQ(read.json.has_value(), c.error.empty());
        // For a refused text the error must be the source name, a colon and the reason, so that
        // the two fields cannot drift apart.
        if (read.json) EXPECT_EQ(depthOf(*read.json), c.depth);
        else EXPECT_EQ(read.error, "remote.json: " + read.reason);
    }
}

TEST(JsonTextTest, TextThatIsNotJsonIsRefusedWithTheParsersReasonOnOneLine) {
    // In turn: no text at all, an object cut short, a second document after the first, and a
    // trailing comma some lines down.
    for (const char* text : {"", "{\"a\": ", "{\"a\": 1}\n{}", "[1,\n\n2,]"}) {
        SCOPED_TRACE(text);
        JsonText::Result<Json> read = JsonText::read(text, "cache.json");
        EXPECT_FALSE(read.json);
        EXPECT_TRUE(read.error.starts_with("cache.json: not valid JSON: parse error at line ")) << read.error;
        EXPECT_EQ(read.error.find('\n'), std::string::npos) << read.error;
        // The library's own messages open with a bracketed exception tag, which must not reach the
        // error line.
        EXPECT_EQ(read.error.find("[json.exception"), std::string::npos) << read.error;
    }
}

TEST(JsonTextTest, EitherKindOfTreeIsBuiltInTheTextsOrder) {
    const std::string text = R"({"b": [1, {"c": true}], "a": "x"})";
    JsonText::Result<Json> ordered = JsonText::readObject(text, "t");
    ASSERT_TRUE(ordered.json);
    EXPECT_EQ(ordered.json->begin().key(), "b") << "members in the text's order";
    EXPECT_EQ(ordered.json->dump(), R"({"b":[1,{"c":true}],"a":"x"})");
    // nlohmann::json keeps its members sorted by key, so the same text gives a before b here,
    // while Json keeps b first.
    JsonText::Result<nlohmann::json> sorted = JsonText::readObject<nlohmann::json>(text, "t");
    ASSERT_TRUE(sorted.json);
    EXPECT_EQ(sorted.json->dump(), R"({"a":"x","b":[1,{"c":true}]})");
    // No limit is passed, so this also shows that the default one is not above kDataDepth.
    EXPECT_FALSE(JsonText::readObject<nlohmann::json>(nestedObjects(JsonText::kDataDepth + 1), "t").json);
}

namespace {

// Equal values of the same types, members in the same order.
template <class J>
::testing::AssertionResult sameTree(const J& a, const J& b, const std::string& at = "$") {
    // Types are compared first because nlohmann's equality treats 1 and 1.0 as equal, which would
    // hide a number read as the wrong kind.
    if (a.type() != b.type())
        return ::testing::AssertionFailure() << at << ": " << a.type_name() << " against " << b.type_name();
    if (!a.is_structured()) {
        // -0.0 == 0.0 holds, so the sign needs a check of its own.
        if (a.is_number_float() && std::signbit(a.template get<double>()) != std::signbit(b.template get<double>()))
            return ::testing::AssertionFailure() << at << ": the sign of zero";
        if (a != b) return ::testing::AssertionFailure() << at << ": " << a.dump() << " against " << b.dump();
        return ::testing::AssertionSuccess();
    }
    // The loop below tests just the first iterator for its end, so unequal sizes must be ruled out
    // before it.
    if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": " << a.size() << " against " << b.size();
    auto i = a.begin();
    auto j = b.begin();
    for (int n = 0; i != a.end(); ++i, ++j, ++n) {
        // Grows the path down to the first difference, for example $.b[1].c for the member c of
        // the second element of b.
        const std::string here = a.is_object() ? at + "." + i.key() : at + "[" + std::to_string(n) + "]";
        // Walking both objects side by side compares the order of their members as well as the
        // names.
        if (a.is_object() && i.key() != j.key()) return ::testing::AssertionFailure() << here << ": key " << j.key();
        if (auto same = sameTree(*i, *j, here); !same) return same;
    }
    return ::testing::AssertionSuccess();
}

// Writes 40 members under 25 names, so k0 to k14 appear twice: k3 is first 3 and later 28. The
// last member repeats k1 inside a nested object and also uses it as a plain string, which must not
// be taken for a key.
std::string manyMembersWithRepeats() {
    std::string text = "{";
    for (int i = 0; i < 40; ++i) text += "\"k" + std::to_string(i % 25) + "\": " + std::to_string(i) + ",";
    text += "\"last\": [\"k1\", {\"k1\": 1, \"k1\": -2}]}";
    return text;
}

} // namespace

// Whichever parser reads a text, the tree is the one nlohmann's own parser
// builds from it, down to each number's type; what it refuses is refused.
TEST(JsonTextTest, EveryTextGivesTheReferenceParsersTreeOrItsRefusal) {
    // No expected results are listed, since the library's parser decides them. The integers sit on
    // both sides of the signed and unsigned 64-bit limits, the floats near overflow and underflow,
    // and the strings cover escapes, lone surrogates and malformed UTF-8. The rest are syntax
    // errors, repeated keys, a byte order mark and 64 levels of nesting.
    const std::vector<std::string> texts = {
        R"({"a": 1, "b": -1, "c": 1.5, "d": 1e2, "e": 1E-2, "f": true, "g": null, "h": "s", "i": [], "j": {}})",
        "0", "-0", "-0.0", "0.0", "[-0, 0, -0.0, 1.0]", "[\"a-0\", 0]", "{\"size\": -0}", "9223372036854775807", "9223372036854775808",
        "18446744073709551615", "18446744073709551616", "-9223372036854775808", "-9223372036854775809",
        "1e308", "1e400", "[1e-400]", "5e-324", "0.1", "123456789012345678901234567890.5",
        R"({"a": 1, "a": 2, "b": 3})", manyMembersWithRepeats(), R"({"": 1, "\u0000": 2})",
        R"("tab\tnew\nquote\"slash\/\\u00e9\u00e9 \ud83d\ude00")", "\"\xc3\xa9\xe2\x82\xac\"", "\xEF\xBB\xBF{\"bom\": 1}",
        " \t\r\n[1]\n", "\"a\x01b\"", "\"\\uD800\"", "\"\\uDC00x\"", "\"\xff\"", "\"\xc0\x80\"", "\"\xed\xa0\x80\"",
        "[1,]", "{\"a\":1,}", "NaN", "01", "1.", ".5", "tru", "[] x", "", "  ", "\"\\x\"", "{\"a\" 1}", "[1 2]",
        nestedArrays(64), nestedObjects(64) };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.size() > 80 ? text.substr(0, 80) + "..." : text);
        Json expected;
        bool reads = true;
        // The base exception type is caught because a refusal is not always a syntax error: 1e400
        // is well formed but too large for a double, and the library reports that as out of range.
        try {
            expected = Json::parse(text);
        } catch (const nlohmann::json::exception&) {
            reads = false;
        }
        JsonText::Result<Json> ordered = JsonText::read(text, "t");
        // Stops the test on a disagreement, as the comparisons below dereference both trees.
        ASSERT_EQ(ordered.json.has_value(), reads) << ordered.error;
        JsonText::Result<nlohmann::json> sorted = JsonText::read<nlohmann::json>(text, "t");
        ASSERT_EQ(sorted.json.has_value(), reads) << sorted.error;
        if (!reads) {
            EXPECT_TRUE(ordered.error.starts_with("t: not valid JSON: ")) << ordered.error;
            // The kind of tree asked for must not change the wording of a refusal.
            EXPECT_EQ(sorted.error, ordered.error);
            continue;
        }
        EXPECT_TRUE(sameTree(*ordered.json, expected));
        // Checked against a tree of its own type, as sameTree takes two of one type and the
        // members here are in sorted order.
        EXPECT_TRUE(sameTree(*sorted.json, nlohmann::json::parse(text)));
    }
}

// Shipped content read the same way: every JSON file under content/.
TEST(JsonTextTest, EveryShippedContentFileGivesTheReferenceParsersTree) {
    // The source directory comes in as a macro from the build, so the test does not depend on
    // where it is started.
    const std::filesystem::path root = std::filesystem::path(DESKBOUND_SOURCE_DIR) / "content";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        const std::optional<std::string> text = engine::readFile(entry.path());
        ASSERT_TRUE(text);
        // Reads with the content limit instead of the default one, and the reference parser then
        // has to build the same tree from the same text.
        JsonText::Result<Json> read = JsonText::read(*text, "content", JsonText::kContentDepth);
        ASSERT_TRUE(read.json) << read.error;
        EXPECT_TRUE(sameTree(*read.json, Json::parse(*text)));
        ++files;
    }
    // Without this, a folder with no JSON files in it would pass with nothing compared.
    EXPECT_GT(files, 0);
}
