// Whole-file reads: every byte of a file of any size, files whose size the
// system does not know, and the failures.

#include "engine/files/FileIO.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using test_support::TempDir;
namespace fs = std::filesystem;

TEST(FileIOTest, ReadsBackWhatWasWrittenAtEverySize) {
    TempDir dir;
    for (size_t size : {size_t{0}, size_t{1}, size_t{4095}, size_t{65537}, size_t{3} << 20}) {
        std::string bytes(size, '\0');
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + 7) & 0xff); // NULs included
        const fs::path file = dir.path() / ("f" + std::to_string(size));
        ASSERT_TRUE(engine::writeFileAtomic(file, bytes));
        std::optional<std::string> read = engine::readFile(file);
        ASSERT_TRUE(read) << size;
        EXPECT_EQ(read->size(), size);
        EXPECT_TRUE(*read == bytes) << size;
    }
}

TEST(FileIOTest, ReadsAFileThatReportsNoSize) {
    // A proc file reports size 0 and still has lines.
    std::optional<std::string> status = engine::readFile("/proc/self/status");
    ASSERT_TRUE(status);
    EXPECT_NE(status->find("Name:"), std::string::npos);
}

TEST(FileIOTest, MissingFilesAndFoldersAreNotRead) {
    TempDir dir;
    std::string error;
    EXPECT_FALSE(engine::readFile(dir.path() / "absent.json", &error));
    EXPECT_NE(error.find("absent.json"), std::string::npos);
    error.clear();
    EXPECT_FALSE(engine::readFile(dir.path(), &error));
    EXPECT_FALSE(error.empty());
}
