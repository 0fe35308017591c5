// The reader of outside JSON: a document nested deeper than its limit is
// refused whole with one line naming the source, before any tree is built,
// however deep it goes; at the limit it reads.
#include "engine/core/JsonText.h"

#include "support/NestedJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using engine::Json;
using engine::JsonText;
using test_support::nestedArrays;
using test_support::nestedObjects;

namespace {

// Walks down the first member of each level without recursing.
int depthOf(const Json& json) {
    int depth = 0;
    for (const Json* at = &json; at->is_structured(); at = &*at->begin()) {
        ++depth;
        if (at->empty()) break;
    }
    return depth;
}

struct Case {
    const char* name;
    std::string text;
    int maxDepth;
    bool object;
    std::string error; // empty: the text reads, `depth` levels deep
    int depth = 0;
};

std::string refused(int limit) { return "remote.json: nested deeper than " + std::to_string(limit) + " levels; refused"; }

} // namespace

TEST(JsonTextTest, ADocumentDeeperThanTheLimitIsRefusedWithOneLineAndOneAtTheLimitReads) {
    const int data = JsonText::kDataDepth;
    const int content = JsonText::kContentDepth;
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
        if (read.json) EXPECT_EQ(depthOf(*read.json), c.depth);
        else EXPECT_EQ(read.error, "remote.json: " + read.reason);
    }
}

TEST(JsonTextTest, TextThatIsNotJsonIsRefusedWithTheParsersReasonOnOneLine) {
    for (const char* text : {"", "{\"a\": ", "{\"a\": 1}\n{}", "[1,\n\n2,]"}) {
        SCOPED_TRACE(text);
        JsonText::Result<Json> read = JsonText::read(text, "cache.json");
        EXPECT_FALSE(read.json);
        EXPECT_TRUE(read.error.starts_with("cache.json: not valid JSON: parse error at line ")) << read.error;
        EXPECT_EQ(read.error.find('\n'), std::string::npos) << read.error;
        EXPECT_EQ(read.error.find("[json.exception"), std::string::npos) << read.error;
    }
}

TEST(JsonTextTest, EitherKindOfTreeIsBuiltInTheTextsOrder) {
    const std::string text = R"({"b": [1, {"c": true}], "a": "x"})";
    JsonText::Result<Json> ordered = JsonText::readObject(text, "t");
    ASSERT_TRUE(ordered.json);
    EXPECT_EQ(ordered.json->begin().key(), "b") << "members in the text's order";
    EXPECT_EQ(ordered.json->dump(), R"({"b":[1,{"c":true}],"a":"x"})");
    JsonText::Result<nlohmann::json> sorted = JsonText::readObject<nlohmann::json>(text, "t");
    ASSERT_TRUE(sorted.json);
    EXPECT_EQ(sorted.json->dump(), R"({"a":"x","b":[1,{"c":true}]})");
    EXPECT_FALSE(JsonText::readObject<nlohmann::json>(nestedObjects(JsonText::kDataDepth + 1), "t").json);
}
