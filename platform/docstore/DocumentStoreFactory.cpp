/*
 * Settles the install's owner id first, since either kind of store is opened with it, and then
 * picks the store: a connection string leads to PostgreSQL, anything else to SQLite.
 */
#include "platform/docstore/DocumentStoreFactory.h"

#include "engine/files/FileIO.h"
#include "engine/log/Log.h"
#include "platform/docstore/DocumentCodec.h"
#include "platform/docstore/PostgresDocumentStore.h"
#include "platform/docstore/SqliteDocumentStore.h"

#include <cstdlib>

namespace platform {

namespace {

constexpr const char* kOwnerFile = "documents-owner";

bool validOwnerId(const std::string& id) { return isDocumentPath("owners/" + id); }

// Takes off the line break that installOwnerId writes after the id. Only the end is trimmed, so a
// leading blank still makes the id malformed.
std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    return text;
}

} // namespace

std::string DocumentStoreFactory::installOwnerId(const std::filesystem::path& dataDir) {
    // Nothing can be kept without a folder, so each call gives a different id.
    if (dataDir.empty()) return DocumentCodec::newId();
    const std::filesystem::path file = dataDir / kOwnerFile;
    if (std::optional<std::string> kept = engine::readFile(file)) {
        std::string id = trimmed(*kept);
        if (validOwnerId(id)) return id;
        engine::Log::warning("DocumentStore", "the owner id in " + file.string() + " is malformed; a new one is made");
    }
    std::string id = DocumentCodec::newId();
    std::string error;
    // A failed write still returns the id, which serves for this run; the next start finds no
    // valid one and makes another, to which this run's documents do not belong.
    if (!engine::writeFileAtomic(file, id + "\n", &error))
        engine::Log::error("DocumentStore", "the owner id cannot be kept in " + file.string() + ": " + error);
    return id;
}

std::shared_ptr<DocumentStore> DocumentStoreFactory::fromProfile(const Json& section,
                                                                 const std::filesystem::path& dataDir) {
    const std::string owner = installOwnerId(dataDir);
    const char* fromEnvironment = std::getenv("DESKBOUND_DOCUMENTS_POSTGRES");
    // A variable that is set but empty counts as unset and leaves the choice to the profile.
    const std::string conninfo = fromEnvironment && *fromEnvironment
                                     ? std::string(fromEnvironment)
                                     : profileValue<std::string>(section, "postgres", "");
    if (!conninfo.empty()) {
        engine::Log::info("DocumentStore", "documents are kept on the shared PostgreSQL server");
        return std::make_shared<PostgresDocumentStore>(conninfo, owner);
    }
    const std::string file = profileValue<std::string>(section, "file", "documents.sqlite3");
    if (dataDir.empty()) return std::make_shared<SqliteDocumentStore>(std::filesystem::path(), owner);
    std::filesystem::path path = dataDir / file;
    // Joining an absolute path would drop dataDir altogether, and ".." could lead out of it. The
    // test looks for the two dots anywhere, so a name such as "a..b.sqlite3" falls back to the
    // default too.
    if (file.empty() || std::filesystem::path(file).is_absolute() || file.find("..") != std::string::npos) {
        engine::Log::warning("DocumentStore", "the documents file name is refused; documents.sqlite3 is used");
        path = dataDir / "documents.sqlite3";
    }
    return std::make_shared<SqliteDocumentStore>(path, owner);
}

} // namespace platform
