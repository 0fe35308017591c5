// Files replaced whole or not at all: the target keeps its old content until
// commit, and no temporary file outlives a write, whatever happens to it.

#include "engine/files/AtomicFileWriter.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

using engine::AtomicFileWriter;
using test_support::TempDir;
namespace fs = std::filesystem;

namespace {

// A missing file reads as an empty string, so an empty result alone does not prove that the file
// exists.
std::string readFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// With the error_code overload, a folder that cannot be opened gives an empty list instead of an
// exception.
std::vector<std::string> tempFilesIn(const fs::path& folder) {
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (AtomicFileWriter::isTempName(entry.path())) found.push_back(entry.path().filename().string());
    return found;
}

// `target` is built from `dir`, so `dir` must stay declared first. Each test gets a new fixture,
// and with it its own folder object.
class AtomicFileWriterTest : public ::testing::Test {
protected:
    TempDir dir{"atomic-writer"};
    fs::path target = dir / "save.bin";
};

TEST_F(AtomicFileWriterTest, WholeBufferCreatesThenReplacesTheFile) {
    std::string error;
    ASSERT_TRUE(AtomicFileWriter::writeFile(target, "first version, rather long", &error)) << error;
    EXPECT_EQ(readFile(target), "first version, rather long");
    ASSERT_TRUE(AtomicFileWriter::writeFile(target, "short", &error)) << error;
    EXPECT_EQ(readFile(target), "short"); // replaced whole, no tail of the old content
    ASSERT_TRUE(AtomicFileWriter::writeFile(target, "", &error)) << error;
    // file_size throws when the file is missing, so this also proves that an empty buffer leaves
    // an empty file, which readFile could not tell from no file.
    EXPECT_EQ(fs::file_size(target), 0u);
    EXPECT_TRUE(tempFilesIn(dir.path()).empty());
}

TEST_F(AtomicFileWriterTest, StreamedChunksAppearOnlyAtCommit) {
    ASSERT_TRUE(AtomicFileWriter::writeFile(target, "old"));
    AtomicFileWriter out;
    ASSERT_TRUE(out.open(target)) << out.error();
    EXPECT_EQ(out.tempPath().parent_path(), target.parent_path()); // same folder: rename stays atomic
    std::string expected;
    for (int i = 0; i < 100; ++i) {
        std::string chunk = "chunk " + std::to_string(i) + "\n";
        ASSERT_TRUE(out.write(chunk)) << out.error();
        expected += chunk;
    }
    // All 100 chunks have been accepted by now, yet a reader of the target still sees only the old
    // content.
    EXPECT_EQ(readFile(target), "old");
    ASSERT_TRUE(out.commit()) << out.error();
    EXPECT_FALSE(out.isOpen());
    EXPECT_EQ(readFile(target), expected);
    EXPECT_TRUE(tempFilesIn(dir.path()).empty());
    // The commit closed the writer, so a late write and a second commit both report failure, and
    // neither needs a new open to be refused.
    EXPECT_FALSE(out.write("late"));
    EXPECT_FALSE(out.commit());
}

TEST_F(AtomicFileWriterTest, AnAbandonedWriteLeavesTheTargetAndNoTempFile) {
    ASSERT_TRUE(AtomicFileWriter::writeFile(target, "kept"));
    {
        AtomicFileWriter out;
        ASSERT_TRUE(out.open(target));
        ASSERT_TRUE(out.write("half of a new"));
        // The temporary file is visible while the writer is open. This also shows that tempFilesIn
        // recognises its name, so the empty lists checked later mean something.
        EXPECT_EQ(tempFilesIn(dir.path()).size(), 1u);
    } // destroyed without commit
    EXPECT_EQ(readFile(target), "kept");
    EXPECT_TRUE(tempFilesIn(dir.path()).empty());

    AtomicFileWriter out;
    ASSERT_TRUE(out.open(target));
    ASSERT_TRUE(out.write("dropped"));
    // The checks below run while `out` is still alive, so it is abandon() and not the destructor
    // that has to remove the temporary file.
    out.abandon();
    EXPECT_EQ(readFile(target), "kept");
    EXPECT_TRUE(tempFilesIn(dir.path()).empty());

    // A moved-from writer owns nothing; the new owner commits.
    AtomicFileWriter first;
    ASSERT_TRUE(first.open(target));
    ASSERT_TRUE(first.write("moved"));
    AtomicFileWriter second = std::move(first);
    EXPECT_FALSE(first.isOpen());
    ASSERT_TRUE(second.commit()) << second.error();
    EXPECT_EQ(readFile(target), "moved");
}

TEST_F(AtomicFileWriterTest, FailuresReportTheCauseAndLeaveNothingBehind) {
    // The rename fails when the target is a folder with something in it.
    fs::create_directories(dir / "taken" / "inside");
    AtomicFileWriter out;
    // Opening succeeds because the temporary file goes into the parent of "taken", which is an
    // ordinary writable folder. The problem shows only at commit, when the rename meets the
    // folder.
    ASSERT_TRUE(out.open(dir / "taken"));
    ASSERT_TRUE(out.write("bytes"));
    EXPECT_FALSE(out.commit());
    EXPECT_NE(out.error().find("cannot replace"), std::string::npos) << out.error();
    EXPECT_TRUE(fs::is_directory(dir / "taken" / "inside"));
    // `out` has not been destroyed yet, so the failed commit itself must have removed the
    // temporary file.
    EXPECT_TRUE(tempFilesIn(dir.path()).empty());

    std::string error;
    // The parent folder does not exist, and the writer must report that rather than create it.
    EXPECT_FALSE(AtomicFileWriter::writeFile(dir / "missing" / "save.bin", "x", &error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST_F(AtomicFileWriterTest, AReadOnlyFolderRefusesTheWriteAndKeepsTheFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    ASSERT_TRUE(AtomicFileWriter::writeFile(target, "kept"));
    // Read and execute without write: the folder can still be listed and its files opened, but no
    // name can be added or replaced. The target's own permission bits are unchanged, so the
    // refusal comes from the folder.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    std::string error;
    // The result is kept in a variable so that the permissions are restored before anything is
    // checked; without write permission the folder's files could not be removed afterwards.
    const bool written = AtomicFileWriter::writeFile(target, "new", &error);
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_FALSE(written);
    EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
    EXPECT_EQ(readFile(target), "kept");
    EXPECT_TRUE(tempFilesIn(dir.path()).empty());
}

} // namespace
