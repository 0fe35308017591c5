// The progress record's binary form: the reference files decode to their
// JSON values, what the writer makes reads back the same, and every kind of
// damage or foreign content is refused with a reason.
#include "game/startup/save/ProgressRecordReader.h"
#include "game/startup/save/ProgressRecordWriter.h"

#include "engine/core/FieldCodec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using game::ProgressRecord;
using game::ProgressRecordReader;

const std::filesystem::path kData = std::filesystem::path(DESKBOUND_TESTDATA_DIR) / "nrbf";

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <class T> engine::Json optionalJson(const std::optional<T>& v) { return v ? engine::Json(*v) : engine::Json(nullptr); }

engine::Json textListJson(const ProgressRecord::TextList& list) {
    if (!list) return nullptr;
    engine::Json out = engine::Json::array();
    for (const auto& t : *list) out.push_back(optionalJson(t));
    return out;
}

engine::Json toJson(const ProgressRecord& r) {
    return engine::Json{
        {"deviceId", optionalJson(r.deviceId)},
        {"timeOfSave", optionalJson(r.timeOfSave)},
        {"currentLevel", optionalJson(r.currentLevel)},
        {"tutorialCompleted", r.tutorialCompleted},
        {"levelsName", textListJson(r.levelsName)},
        {"levelsState", textListJson(r.levelsState)},
        {"levelNumber", r.levelNumber},
        {"soundOn", r.soundOn},
        {"musicOn", r.musicOn},
        {"vibrationOn", r.vibrationOn},
        {"storyDisabled", r.storyDisabled},
        {"currentLanguage", optionalJson(r.currentLanguage)},
        {"inventoryJson", optionalJson(r.inventoryJson)},
        {"removedAds", r.removedAds},
        {"battlePassBought", r.battlePassBought},
        {"battlePassVipCollected", optionalJson(r.battlePassVipCollected)},
        {"battlePassFreeCollected", optionalJson(r.battlePassFreeCollected)},
        {"battlePassDoubleFreeCollected", optionalJson(r.battlePassDoubleFreeCollected)},
        {"storyCollectedAssetsJson", optionalJson(r.storyCollectedAssetsJson)},
    };
}

// Replaces the first occurrence of `from` (which must be there) by `to`.
std::string patched(std::string bytes, const std::string& from, const std::string& to) {
    const auto at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << "pattern not in the fixture";
    if (at != std::string::npos) bytes.replace(at, from.size(), to);
    return bytes;
}

std::string le(int v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>((static_cast<unsigned>(v) >> (8 * i)) & 0xFF);
    return s;
}

TEST(ProgressRecordTest, TheReferenceFilesDecodeToTheirValues) {
    for (const char* name : {"empty", "midgame"}) {
        SCOPED_TRACE(name);
        const auto result = ProgressRecordReader::readFile(kData / (std::string(name) + ".dat"));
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
        const auto again = ProgressRecordReader::read(game::ProgressRecordWriter::write(*original.record));
        ASSERT_TRUE(again.record) << again.error;
        EXPECT_EQ(*again.record, *original.record);
    }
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
    ASSERT_TRUE(ProgressRecordReader::read(good).record);
    const std::string withoutEnd = good.substr(0, good.size() - 1);
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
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
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.what << ": " << result.error;
    }
    // Cut anywhere, the data is refused and nothing reads past its end.
    for (size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(ProgressRecordReader::read(good.substr(0, n)).record) << n;
}

TEST(ProgressRecordTest, AMissingFileIsAnErrorNamingIt) {
    const auto result = ProgressRecordReader::readFile(kData / "no-such.dat");
    EXPECT_FALSE(result.record);
    EXPECT_NE(result.error.find("no-such.dat"), std::string::npos);
}

} // namespace
