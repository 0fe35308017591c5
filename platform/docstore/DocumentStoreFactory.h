#pragma once
// Builds the document store the device profile's "documents" section asks
// for: SQLite in the data folder ("file", default "documents.sqlite3"; in
// memory without a data folder), or a shared PostgreSQL server when a
// connection string is set ("postgres", or the environment variable
// DESKBOUND_DOCUMENTS_POSTGRES, which wins; its schema is an
// administrator's to provision, docs/live-event.md). The store writes for
// this install's owner id, made once and kept in the data folder: SQLite
// stores it as the owner, PostgreSQL takes it as the player's writer secret
// and the server sees only its hash.

#include "platform/core/DeviceProfile.h"
#include "platform/docstore/DocumentStore.h"

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class DocumentStoreFactory {
public:
    static std::shared_ptr<DocumentStore> fromProfile(const Json& section, const std::filesystem::path& dataDir);
    // The install's owner id from "documents-owner" in the data folder, made
    // and kept there when missing or malformed; a fresh one without a folder.
    // A secret: it is never written into a document.
    static std::string installOwnerId(const std::filesystem::path& dataDir);
};

} // namespace platform
