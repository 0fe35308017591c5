// The SQLite store's own cases: a file that is no database is set aside, a
// store that cannot open answers Unavailable until a later call opens it, and
// the services' local set
// keeps its documents in the data folder under one owner per install.
#include "PlatformTestUtil.h"

#include "platform/Services.h"
#include "platform/docstore/SqliteDocumentStore.h"

#include <optional>

using namespace platform_test;
using platform::Fields;
using platform::Precondition;
using platform::StoreStatus;
using platform::WriteMode;

class DocumentStoreSqliteTest : public PlatformFixture {
protected:
    // Runs frames so the callback can fire, then returns its status. BadPath stands for no answer:
    // no test here expects it, so a lost callback fails the caller's check.
    StoreStatus write(platform::DocumentStore& store, const std::string& path) {
        std::optional<StoreStatus> status;
        store.set(path, {{"Score", std::int64_t{5}}}, WriteMode::Merge, Precondition::none(),
                  [&](StoreStatus s) { status = s; });
        frames();
        return status.value_or(StoreStatus::BadPath);
    }
    // Checks the status against the expected one and returns the document. An empty return alone
    // does not tell absent from failed; the expected status does that.
    std::optional<platform::StoredDocument> read(platform::DocumentStore& store, const std::string& path,
                                                 StoreStatus expected = StoreStatus::Ok) {
        std::optional<platform::StoreResult<std::optional<platform::StoredDocument>>> result;
        store.get(path, [&](auto r) { result = r; });
        frames();
        EXPECT_TRUE(result);
        if (!result) return std::nullopt;
        EXPECT_EQ(result->status, expected);
        return result->value;
    }
};

TEST_F(DocumentStoreSqliteTest, AFileThatIsNoDatabaseIsSetAsideAndANewStoreStarts) {
    const fs::path file = dataDir() / "documents.sqlite3";
    // A run of one letter lacks the header SQLite requires at the start of a database file.
    ASSERT_TRUE(engine::writeFileAtomic(file, std::string(4096, 'x')));
    platform::SqliteDocumentStore store(file, "alice");
    EXPECT_TRUE(store.isOpen());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "kept as documents.sqlite3.corrupt-"));
    std::vector<fs::path> aside;
    // rfind with position 0 can match only at the start, so this is a prefix test.
    for (const auto& entry : fs::directory_iterator(dataDir()))
        if (entry.path().filename().string().rfind("documents.sqlite3.corrupt-", 0) == 0) aside.push_back(entry.path());
    // Stops the test unless there is exactly one copy, since the next line indexes it.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(engine::readFile(aside[0]), std::string(4096, 'x')) << "kept as it was";
    EXPECT_EQ(write(store, "live_ops/spring"), StoreStatus::Ok);
    EXPECT_TRUE(read(store, "live_ops/spring"));
}

TEST_F(DocumentStoreSqliteTest, AStoreThatCannotOpenAnswersUnavailableNotAbsent) {
    // A regular file sits where the store needs a folder, so its parent directory cannot be
    // created.
    ASSERT_TRUE(engine::writeFileAtomic(dataDir() / "plain-file", "x"));
    platform::SqliteDocumentStore store(dataDir() / "plain-file" / "documents.sqlite3", "alice");
    EXPECT_FALSE(store.isOpen());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "cannot be opened"));
    // The empty result alone would also fit an absent document; the Unavailable passed in is what
    // the helper checks.
    EXPECT_FALSE(read(store, "live_ops/spring", StoreStatus::Unavailable));
    EXPECT_EQ(write(store, "live_ops/spring"), StoreStatus::Unavailable);
    std::optional<platform::StoreResult<std::int64_t>> counted;
    store.count("live_ops", [&](auto r) { counted = r; });
    std::optional<platform::StoreResult<platform::StoreTime>> time;
    store.serverTime([&](auto r) { time = r; });
    frames();
    ASSERT_TRUE(counted && time);
    EXPECT_EQ(counted->status, StoreStatus::Unavailable);
    EXPECT_EQ(time->status, StoreStatus::Unavailable);

    // Once the folder can be made, the next call opens the store.
    ASSERT_TRUE(fs::remove(dataDir() / "plain-file"));
    // The same store object is used, so this write has to retry the open that failed in the
    // constructor.
    EXPECT_EQ(write(store, "live_ops/spring"), StoreStatus::Ok);
    EXPECT_TRUE(store.isOpen());
    EXPECT_TRUE(read(store, "live_ops/spring"));
}

TEST_F(DocumentStoreSqliteTest, TheLocalServicesKeepDocumentsInTheDataFolderForOneOwner) {
    std::string owner;
    {
        // Scoped so that this set is closed before a second one opens the same folder; whatever
        // the second finds must have come from disk.
        platform::Services set = platform::Services::local(platform::DeviceProfile(), {dataDir(), {}});
        ASSERT_TRUE(set.documents);
        owner = set.documents->ownerId();
        EXPECT_FALSE(owner.empty());
        EXPECT_EQ(write(*set.documents, "live_ops/spring"), StoreStatus::Ok);
    }
    EXPECT_TRUE(fs::exists(dataDir() / "documents.sqlite3"));
    platform::Services again = platform::Services::local(platform::DeviceProfile(), {dataDir(), {}});
    EXPECT_EQ(again.documents->ownerId(), owner) << "the install keeps its owner id";
    auto doc = read(*again.documents, "live_ops/spring");
    ASSERT_TRUE(doc);
    // The owner stored with the document matches the id, not just the one the services report.
    EXPECT_EQ(doc->owner, owner);

    platform::Services inMemory;
    inMemory.complete();
    ASSERT_TRUE(inMemory.documents);
    // With no data folder there is no saved id to reuse, so the owner differs from the install's.
    EXPECT_NE(inMemory.documents->ownerId(), owner);
    // The helper also expects status Ok, so the document written earlier at this path is truly
    // absent here, not merely unreadable.
    EXPECT_FALSE(read(*inMemory.documents, "live_ops/spring")) << "no data folder: a private store in memory";
}
