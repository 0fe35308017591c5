// The progress record's binary form: the reference files decode to their
// JSON values, what the writer makes reads back the same, and every kind of
// damage or foreign content is refused with a reason.
#include "RecordBytes.h"

#include "game/startup/save/ProgressRecordReader.h"
#include "game/startup/save/ProgressRecordJson.h"
#include "game/startup/save/ProgressRecordWriter.h"

#include "engine/core/FieldCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

using game::ProgressRecord;
using game::ProgressRecordReader;

// Each reference comes as a pair of one name: a .dat file with the binary record and a .json file
// with the values it should decode to.
const std::filesystem::path kData = std::filesystem::path(DESKBOUND_TESTDATA_DIR) / "nrbf";

using record_bytes::bytesOf;
using record_bytes::le;
using record_bytes::patched;

engine::Json toJson(const ProgressRecord& r) { return game::progressRecordToJson(r); }

// The values a reference's JSON gives, as a record.
ProgressRecord fromJson(const engine::Json& j) {
    // A null becomes an empty optional, which the record keeps apart from an empty string.
    auto text = [](const engine::Json& v) { return v.is_null() ? ProgressRecord::Text() : ProgressRecord::Text(v.get<std::string>()); };
    // Null can stand at two levels: the whole list may be absent, or single entries within a
    // present list. An empty JSON array gives a present list without items, not an absent one.
    auto texts = [&](const engine::Json& v) {
        if (v.is_null()) return ProgressRecord::TextList();
        std::vector<ProgressRecord::Text> out;
        for (const auto& e : v) out.push_back(text(e));
        return ProgressRecord::TextList(out);
    };
    auto ints = [](const engine::Json& v) {
        return v.is_null() ? ProgressRecord::IntList() : ProgressRecord::IntList(v.get<std::vector<std::int32_t>>());
    };
    ProgressRecord r;
    r.deviceId = text(j["deviceId"]);
    r.timeOfSave = text(j["timeOfSave"]);
    r.currentLevel = text(j["currentLevel"]);
    r.tutorialCompleted = j["tutorialCompleted"];
    r.levelsName = texts(j["levelsName"]);
    r.levelsState = texts(j["levelsState"]);
    r.levelNumber = j["levelNumber"];
    r.soundOn = j["soundOn"];
    r.musicOn = j["musicOn"];
    r.vibrationOn = j["vibrationOn"];
    r.storyDisabled = j["storyDisabled"];
    r.currentLanguage = text(j["currentLanguage"]);
    r.inventoryJson = text(j["inventoryJson"]);
    r.removedAds = j["removedAds"];
    r.battlePassBought = j["battlePassBought"];
    r.battlePassVipCollected = ints(j["battlePassVipCollected"]);
    r.battlePassFreeCollected = ints(j["battlePassFreeCollected"]);
    r.battlePassDoubleFreeCollected = ints(j["battlePassDoubleFreeCollected"]);
    r.storyCollectedAssetsJson = text(j["storyCollectedAssetsJson"]);
    return r;
}

TEST(ProgressRecordTest, TheReferenceFilesDecodeToTheirValues) {
    for (const char* name : {"empty", "midgame"}) {
        SCOPED_TRACE(name);
        const auto result = ProgressRecordReader::readFile(kData / (std::string(name) + ".dat"));
        // This has to be an ASSERT, because the record is dereferenced below.
        ASSERT_TRUE(result.record) << result.error;
        const engine::Json expected = engine::Json::parse(bytesOf(kData / (std::string(name) + ".json")));
        EXPECT_EQ(toJson(*result.record), expected);
    }
}

TEST(ProgressRecordTest, WhatTheWriterMakesReadsBackTheSame) {
    for (const char* name : {"empty", "midgame"}) {
        SCOPED_TRACE(name);
        const auto original = ProgressRecordReader::readFile(kData / (std::string(name) + ".dat"));
        ASSERT_TRUE(original.record);
        // This round trip alone would also pass if reader and writer shared a mistake; the JSON
        // and byte comparisons in the other tests pin each side separately.
        const auto again = ProgressRecordReader::read(game::ProgressRecordWriter::write(*original.record));
        ASSERT_TRUE(again.record) << again.error;
        EXPECT_EQ(*again.record, *original.record);
    }
    // Values at the edges of the encoding: text beyond ASCII, a null between list entries,
    // negative numbers and the largest 32-bit one. The text of 300 characters needs a length of
    // two bytes, 0xAC 0x02, since each byte carries seven bits (44 + 2 * 128 = 300).
    ProgressRecord odd;
    odd.deviceId = "ümlaut \xe6\x97\xa5\xe6\x9c\xac";
    odd.levelsName = std::vector<ProgressRecord::Text>{"a", std::nullopt, std::string(300, 'x')};
    odd.battlePassFreeCollected = std::vector<std::int32_t>{-1, 0, 2147483647};
    odd.levelNumber = -7;
    const auto back = ProgressRecordReader::read(game::ProgressRecordWriter::write(odd));
    ASSERT_TRUE(back.record) << back.error;
    EXPECT_EQ(*back.record, odd);
}

TEST(ProgressRecordTest, DamagedOrForeignDataIsRefusedWithAReason) {
    const std::string good = bytesOf(kData / "midgame.dat");
    // The untouched file must read first; otherwise the refusals below could come from the file
    // itself and not from the damage.
    ASSERT_TRUE(ProgressRecordReader::read(good).record);
    // The last byte is the end mark 0x0b. It is taken off so that a case can insert a further
    // record and then put the mark back.
    const std::string withoutEnd = good.substr(0, good.size() - 1);
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // Replaced names keep their length, so the length byte before them stays right and the reader
    // gets as far as the check the case is about. In the reference cases 0x09 is followed by an
    // object id: 99 does not exist, while 10 exists but is of another kind. The list with array 14
    // has 5 items in an array of 8, so a size of 9 is just past what the array holds.
    const std::vector<Case> cases = {
        {"another class", patched(good, "GoogleCloudPrefs", "GoogleCloudPrefz"), "not a progress record"},
        {"a member more", patched(good, "Prefs" + le(19), "Prefs" + le(20)), "member count"},
        {"another member name", patched(good, "musicOn", "musicOx"), "member name"},
        {"a list of another type", patched(good, "System.Int32", "System.Int64"), "unexpected list type"},
        {"a foreign system class", withoutEnd + std::string("\x04", 1) + le(50) + "\x12System.IO.FileInfo" + std::string("\x0b", 1), "not part of a progress record"},
        {"a record kind the layout never has", withoutEnd + std::string("\x07", 1) + le(40) + std::string("\x0b", 1), "record kind 7"},
        {"bytes after the end", good + "x", "follow the end"},
        {"a dangling reference", patched(good, "\x01\x09" + le(6), "\x01\x09" + le(99)), "missing object 99"},
        {"a reference of the wrong kind", patched(good, "\x01\x09" + le(6), "\x01\x09" + le(10)), "not of the kind"},
        {"a list counting past its array", patched(good, "\x09" + le(14) + le(5), "\x09" + le(14) + le(9)), "more items"},
        {"a negative array length", patched(good, std::string("\x11", 1) + le(14) + le(8), std::string("\x11", 1) + le(14) + le(-1)), "out of range"},
        {"a flag of 2", patched(good, std::string("\x33\x01\x09", 3), std::string("\x33\x02\x09", 3)), "neither 0 nor 1"},
        {"an empty file", "", "ends inside"},
        {"too large", std::string(ProgressRecordReader::kMaxBytes + 1, '\0'), "larger than"},
    };
    for (const Case& c : cases) {
        const auto result = ProgressRecordReader::read(c.bytes);
        EXPECT_FALSE(result.record) << c.what;
        // Checking the reason as well as the refusal shows that the intended check fired, not some
        // earlier one. Only a part of the message is matched.
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.what << ": " << result.error;
    }
    // Cut anywhere, the data is refused and nothing reads past its end.
    for (size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(ProgressRecordReader::read(good.substr(0, n)).record) << n;
}

// Stricter than reading back: object ids, record order and the way nulls and repeated texts are
// stored must all match the reference, since any of them changes the bytes.
TEST(ProgressRecordTest, TheReferenceValuesWriteTheReferenceBytes) {
    for (const char* name : {"empty", "midgame"}) {
        SCOPED_TRACE(name);
        const ProgressRecord values = fromJson(engine::Json::parse(bytesOf(kData / (std::string(name) + ".json"))));
        const std::string written = game::ProgressRecordWriter::write(values);
        const std::string reference = bytesOf(kData / (std::string(name) + ".dat"));
        EXPECT_EQ(written.size(), reference.size());
        // The strings are compared inside EXPECT_TRUE, so a failure prints an offset and not two
        // binary blobs. The four-iterator form of mismatch stops at the shorter string, which
        // matters because a size difference above does not end the test.
        EXPECT_TRUE(written == reference) << "first difference at byte "
                                          << std::mismatch(written.begin(), written.end(), reference.begin(), reference.end()).first - written.begin();
    }
}

// Each byte of a reference inverted in turn: the header, the class and its
// member layout are refused wherever they are hit, and whatever still reads
// (a changed number or flag value) writes back to a record that reads the same.
TEST(ProgressRecordTest, FlippedBytesAreRefusedOrReadAsPlainValues) {
    for (const char* name : {"empty", "midgame"}) {
        SCOPED_TRACE(name);
        const std::string good = bytesOf(kData / (std::string(name) + ".dat"));
        // The member values follow the class's five list type names and its library id.
        size_t valuesStart = 0;
        // Each search starts behind the previous match; 18 is the length of the marker searched
        // for. After the fifth match, four more bytes skip the library id.
        for (int i = 0; i < 5; ++i) valuesStart = good.find("b77a5c561934e089]]", valuesStart) + 18;
        valuesStart += 4;
        ASSERT_LT(valuesStart, good.size());
        size_t accepted = 0;
        for (size_t at = 0; at < good.size(); ++at) {
            std::string bytes = good;
            // Inverting changes all eight bits, so the byte is different whatever it was. A flag
            // of 0 becomes 0xff and a flag of 1 becomes 0xfe, and neither passes as a flag.
            bytes[at] = static_cast<char>(~static_cast<unsigned char>(bytes[at]));
            const auto result = ProgressRecordReader::read(bytes);
            if (!result.record) {
                EXPECT_FALSE(result.error.empty()) << at;
                continue;
            }
            ++accepted;
            EXPECT_GE(at, valuesStart) << "a flip in the layout was accepted";
            // The comparison is between records, not bytes: a changed number is a legitimate value
            // and only has to survive writing and reading.
            const auto again = ProgressRecordReader::read(game::ProgressRecordWriter::write(*result.record));
            ASSERT_TRUE(again.record) << at << ": " << again.error;
            EXPECT_EQ(*again.record, *result.record) << at;
        }
        // An upper bound on accepted flips, so a reader that became too lenient with the values
        // would fail here even if each result still made the round trip.
        EXPECT_LT(accepted, good.size() / 10) << "most flips hit structure or text and are refused";
    }
}

TEST(ProgressRecordTest, CountsAndLengthsBeyondTheDataAreRefused) {
    const std::string good = bytesOf(kData / "midgame.dat");
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // Both prefixes end right before the array's length, so a case can replace that number alone:
    // 8 for the string array with id 14, 4 for the int array with id 16.
    const std::string stringArray = std::string("\x11", 1) + le(14);
    const std::string intArray = std::string("\x0f", 1) + le(16);
    // Lengths are tested on both sides of the fixed limit: 2^31 - 1 elements are out of range at
    // once, while 4000 are within it and fail only because the data is too short. Text lengths
    // take seven bits per byte, low bits first: 0xff 0x7f means 127 + 127 * 128 = 16383, and four
    // 0xff followed by 0x07 mean 2^31 - 1. Null runs have a one-byte count after 0x0d and a
    // four-byte count after 0x0e.
    const std::vector<Case> cases = {
        {"a string array of 2^31 - 1 items", patched(good, stringArray + le(8), stringArray + le(0x7fffffff)), "out of range"},
        {"an int array longer than the data", patched(good, intArray + le(4), intArray + le(4000)), "runs past the end"},
        {"a list size of 2^31 - 1", patched(good, "\x09" + le(14) + le(5), "\x09" + le(14) + le(0x7fffffff)), "more items"},
        {"a list size below zero", patched(good, "\x09" + le(14) + le(5), "\x09" + le(14) + le(-5)), "more items"},
        {"a text of 2 GB", patched(good, "\x07Pixel 7", "\xff\xff\xff\xff\x07Pixel 7"), "too long"},
        {"a text length of six bytes", patched(good, "\x07Pixel 7", "\xff\xff\xff\xff\xff\x07Pixel 7"), "five bytes"},
        {"a text longer than the data", patched(good, "\x07Pixel 7", "\xff\x7fPixel 7"), "ends inside"},
        {"a null run past the array", patched(good, "\x0d\x03", "\x0d\xff"), "past the array's end"},
        {"a long null run past the array", patched(good, "\x0d\x03", "\x0e" + le(0x7fffffff)), "past the array's end"},
        {"a null run of zero", patched(good, "\x0d\x03", "\x0d\x00"), "past the array's end"},
        {"a member count of 2^31 - 1", patched(good, "Prefs" + le(19), "Prefs" + le(0x7fffffff)), "member count"},
    };
    for (const Case& c : cases) {
        const auto result = ProgressRecordReader::read(c.bytes);
        EXPECT_FALSE(result.record) << c.what;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.what << ": " << result.error;
    }
}

TEST(ProgressRecordTest, AMissingFileIsAnErrorNamingIt) {
    // A file that cannot be opened is reported like bad content, through an empty record and an
    // error text, so callers have one failure path to handle.
    const auto result = ProgressRecordReader::readFile(kData / "no-such.dat");
    EXPECT_FALSE(result.record);
    EXPECT_NE(result.error.find("no-such.dat"), std::string::npos);
}

} // namespace
