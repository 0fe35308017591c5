// What reading a progress record costs in memory: a played game's record,
// the reference files and records built to make a reader allocate far more
// than it was given (repeated references, runs of nulls, many small
// objects, counts and lengths claiming what the data does not hold). Every
// one is read within a small multiple of its size.
#include "AllocationCounter.h"
#include "RecordBytes.h"

#include "game/startup/save/ProgressRecordReader.h"
#include "game/startup/save/ProgressRecordWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace game_startup_test {
namespace {

using game::ProgressRecord;
using game::ProgressRecordReader;
using game::ProgressRecordWriter;

// What a reader may hold beyond eight times its input: the object table
// (at most kMaxItems entries) and lists of up to kMaxItems nulls.
constexpr std::size_t kSlack = 512 * 1024;

using record_bytes::bytesOf;
using record_bytes::le;
using record_bytes::patched;

// Three hundred levels played, a full inventory and story.
ProgressRecord playedGame() {
    ProgressRecord r;
    r.deviceId = "7d3c1e52-98aa-4f1b-b0f2-5c1e7a9d2b44";
    r.timeOfSave = "2026-12-28T19:45:12Z";
    r.currentLevel = "Level 301";
    r.tutorialCompleted = true;
    r.levelsName.emplace();
    r.levelsState.emplace();
    for (int i = 1; i <= 300; ++i) {
        r.levelsName->push_back("Level " + std::to_string(i));
        r.levelsState->push_back(i < 300 ? "Completed" : "Started");
    }
    r.levelNumber = 301;
    r.soundOn = r.musicOn = true;
    r.currentLanguage = "en";
    std::string inventory = "[";
    for (int i = 0; i < 600; ++i) inventory += R"({"item":"key_)" + std::to_string(i) + R"(","room":"a1","used":true,"found":17},)";
    inventory.back() = ']';
    r.inventoryJson = inventory;
    std::string story = "{";
    for (int i = 0; i < 450; ++i) story += "\"asset_" + std::to_string(i) + "\":\"collected on day " + std::to_string(i) + "\",";
    story.back() = '}';
    r.storyCollectedAssetsJson = story;
    r.battlePassVipCollected.emplace();
    r.battlePassFreeCollected.emplace();
    for (int i = 0; i < 120; ++i) {
        r.battlePassVipCollected->push_back(i);
        r.battlePassFreeCollected->push_back(2 * i);
    }
    r.battlePassDoubleFreeCollected = std::vector<std::int32_t>{};
    return r;
}

// A record's bytes with more records before its end.
std::string withRecords(const std::string& record, const std::string& more) {
    return record.substr(0, record.size() - 1) + more + record.back();
}

// `count` string arrays of kMaxItems elements, each one run of nulls.
std::string nullArrays(int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += std::string("\x11", 1) + le(1000 + i) + le(4096) + std::string("\x0e", 1) + le(4096);
    return out;
}

// One string array of `count` empty strings, each an object of its own;
// the ids from `firstId` on.
std::string emptyStrings(int count, int firstId) {
    std::string out = std::string("\x11", 1) + le(firstId) + le(count);
    for (int i = 1; i <= count; ++i) out += std::string("\x06", 1) + le(firstId + i) + std::string(1, '\0');
    return out;
}

TEST(ProgressRecordMemoryTest, EveryRecordIsReadWithinASmallMultipleOfItsSize) {
    const std::filesystem::path data = std::filesystem::path(DESKBOUND_TESTDATA_DIR) / "nrbf";
    const std::string played = ProgressRecordWriter::write(playedGame());
    ASSERT_GT(played.size(), 50000u);

    ProgressRecord longRepeats;
    longRepeats.levelsName = std::vector<ProgressRecord::Text>(4096, std::string(40000, 'x'));
    ProgressRecord allNulls;
    allNulls.levelsName = std::vector<ProgressRecord::Text>(4096);
    allNulls.levelsState = allNulls.levelsName;

    const std::string small = ProgressRecordWriter::write(ProgressRecord{});
    const std::string deviceText = std::string("\x06", 1) + le(3);
    struct Case {
        const char* what;
        std::string bytes;
        const char* refusal; // nullptr: the record reads
    };
    const std::vector<Case> cases = {
        {"a played game", played, nullptr},
        {"the empty reference file", bytesOf(data / "empty.dat"), nullptr},
        {"the mid-game reference file", bytesOf(data / "midgame.dat"), nullptr},
        {"a 40 KB text repeated by 4096 references", ProgressRecordWriter::write(longRepeats), "texts repeat"},
        {"two lists of 4096 nulls", ProgressRecordWriter::write(allNulls), nullptr},
        {"4000 arrays, each 4096 nulls", withRecords(small, nullArrays(4000)), nullptr},
        {"4000 empty strings", withRecords(small, emptyStrings(4000, 1000)), nullptr},
        {"more objects than the limit", withRecords(small, emptyStrings(4000, 1000) + emptyStrings(1000, 6000)), "too many objects"},
        {"a string array of 2^31 - 1 elements", withRecords(small, std::string("\x11", 1) + le(1000) + le(0x7fffffff)), "out of range"},
        {"an int array of 4096 numbers in 12 bytes", withRecords(small, std::string("\x0f", 1) + le(1000) + le(4096) + "\x08" + le(1)), "runs past the end"},
        {"a text claiming 64 KB in 6 bytes", withRecords(small, std::string("\x06", 1) + le(1000) + "\x80\x80\x04"), "ends inside"},
        {"a text claiming 2 GB", patched(played, deviceText + "\x24", deviceText + "\xff\xff\xff\xff\x07"), "too long"},
        {"a list claiming 2^31 - 1 items", patched(played, le(300) + le(300), le(0x7fffffff) + le(300)), "more items"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgressRecordReader::Result result;
        std::size_t peak = 0;
        {
            AllocationCounter counter;
            result = ProgressRecordReader::read(c.bytes);
            peak = counter.peakBytes();
        }
        if (c.refusal) {
            EXPECT_FALSE(result.record);
            EXPECT_NE(result.error.find(c.refusal), std::string::npos) << result.error;
        } else {
            EXPECT_TRUE(result.record) << result.error;
        }
        EXPECT_LE(peak, 8 * c.bytes.size() + kSlack) << c.bytes.size() << " bytes read with " << peak << " allocated";
    }
    // The played game reads back whole, the bound notwithstanding.
    EXPECT_EQ(ProgressRecordReader::read(played).record, playedGame());
}

// The writer turns equal texts into references to one, so a record of equal
// copies and its written form must read alike: both accepted with the same
// values, or both refused.
TEST(ProgressRecordMemoryTest, EqualCopiesCountAsRepeatsJustAsReferencesDo) {
    struct Case {
        int copies;
        std::size_t length;
        bool reads;
    };
    for (const Case& c : {Case{50, 100, true}, Case{200, 1000, false}}) {
        SCOPED_TRACE(c.copies);
        // Distinct texts of one length, made equal in the bytes: separate copies.
        auto textOf = [&](int i) {
            const std::string n = std::to_string(10000 + i).substr(1);
            return std::string(c.length - n.size(), 'x') + n;
        };
        ProgressRecord distinct;
        distinct.levelsName.emplace();
        for (int i = 0; i < c.copies; ++i) distinct.levelsName->push_back(textOf(i));
        std::string copies = ProgressRecordWriter::write(distinct);
        for (int i = 1; i < c.copies; ++i) copies = patched(copies, textOf(i), textOf(0));

        const auto fromCopies = ProgressRecordReader::read(copies);
        ProgressRecord same;
        same.levelsName = std::vector<ProgressRecord::Text>(static_cast<size_t>(c.copies), textOf(0));
        const std::string references = ProgressRecordWriter::write(same);
        ASSERT_LT(references.size() * 3, copies.size()) << "the written form refers to one copy";
        const auto fromReferences = ProgressRecordReader::read(references);
        EXPECT_EQ(fromCopies.record.has_value(), c.reads) << fromCopies.error;
        EXPECT_EQ(fromReferences.record.has_value(), c.reads) << fromReferences.error;
        if (c.reads) {
            EXPECT_EQ(fromCopies.record, same);
            EXPECT_EQ(fromReferences.record, same);
        } else {
            EXPECT_NE(fromCopies.error.find("texts repeat"), std::string::npos) << fromCopies.error;
            EXPECT_NE(fromReferences.error.find("texts repeat"), std::string::npos) << fromReferences.error;
        }
    }
}

} // namespace
} // namespace game_startup_test
