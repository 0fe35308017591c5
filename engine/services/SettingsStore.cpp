#include "engine/services/SettingsStore.h"

#include "engine/files/SqliteFileRule.h"
#include "engine/log/Log.h"

#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>
#include <thread>
#include <utility>

// Durability: the file runs in WAL mode with synchronous=FULL. A commit is one
// append to the -wal file followed by an fsync, so a process killed at any
// moment (or a power cut) leaves either the whole transaction or none of it;
// the next open replays the WAL up to the last committed frame. FULL (rather
// than NORMAL) also makes a save that has returned true survive a power cut,
// which matters because the game saves at pause, right before the OS may kill
// it. Should the file system refuse WAL (no shared memory), SQLite stays in its
// rollback-journal mode, which with synchronous=FULL is just as atomic.
//
// Schema (user_version 1): one table, one row per key, the kind named in text
// so that the file reads well in the sqlite3 shell. `value` has no declared
// type, so SQLite keeps each value's storage class as bound (no affinity
// conversions). A float NaN is stored as NULL, since SQLite binds NaN as NULL.

namespace engine {

namespace {

constexpr const char* kTag = "settings";
constexpr int kSchemaVersion = 1;

constexpr const char* kCreateSchema =
    "CREATE TABLE IF NOT EXISTS settings("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL,"
    " value,"
    " CHECK ((kind = 'int' AND typeof(value) = 'integer'"
    "         AND value BETWEEN -2147483648 AND 2147483647)"
    "     OR (kind = 'float' AND typeof(value) IN ('real', 'null'))"
    "     OR (kind = 'string' AND typeof(value) = 'text'))"
    ") WITHOUT ROWID";

std::string dbError(sqlite3* db, int rc) { return SqliteFileRule::failure(db, rc).text; }

// Runs a constant statement (never built from data) and drops its rows.
int execConst(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Steps a statement to completion; returns the last step's code.
int stepAll(sqlite3_stmt* st) {
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    return rc;
}

bool sameValue(const SettingsValue& a, const SettingsValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

// RAII for a statement used only while opening.
struct Stmt {
    sqlite3_stmt* st = nullptr;
    ~Stmt() { sqlite3_finalize(st); }
};

} // namespace

SettingsType settingsTypeOf(const SettingsValue& value) { return static_cast<SettingsType>(value.index()); }

std::string_view settingsTypeName(SettingsType type) {
    switch (type) {
    case SettingsType::Int: return "int";
    case SettingsType::Float: return "float";
    case SettingsType::String: return "string";
    }
    return "?";
}

SettingsStore::SettingsStore() = default;

SettingsStore::~SettingsStore() { closeDb(); }

void SettingsStore::setBusyTimeout(std::chrono::milliseconds timeout) {
    busyTimeout_ = timeout;
    if (db_) sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout_.count()));
}

// ---- values in memory ----------------------------------------------------

std::int32_t SettingsStore::getInt(std::string_view key, std::int32_t def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const std::int32_t* v = std::get_if<std::int32_t>(&it->second);
    return v ? *v : def;
}

float SettingsStore::getFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string SettingsStore::getString(std::string_view key, std::string_view def) const {
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    }
    return std::string(def);
}

void SettingsStore::setInt(std::string_view key, std::int32_t value) { set(key, SettingsValue(value)); }
void SettingsStore::setFloat(std::string_view key, float value) { set(key, SettingsValue(value)); }
void SettingsStore::setString(std::string_view key, std::string_view value) {
    set(key, SettingsValue(std::string(value)));
}

void SettingsStore::set(std::string_view key, SettingsValue value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (sameValue(it->second, value)) return;
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    markDirty(key);
}

bool SettingsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return; // absent in memory, so absent (or already pending deletion) in the file
    values_.erase(it);
    markDirty(key);
}

void SettingsStore::deleteAll() {
    values_.clear();
    dirty_.clear();
    clearAll_ = true;
}

void SettingsStore::markDirty(std::string_view key) {
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

std::vector<std::string> SettingsStore::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& [k, v] : values_) out.push_back(k);
    return out;
}

std::optional<SettingsValue> SettingsStore::entry(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

// ---- opening --------------------------------------------------------------

namespace {

// One step of opening; only a corruption makes the file rule set the file aside.
using Step = SqliteFileRule::Step;

Step sqlProblem(sqlite3* db, int rc, const std::string& what = {}) { return SqliteFileRule::failure(db, rc, what); }
Step corruption(std::string text) { return SqliteFileRule::corruption(std::move(text)); }

// Runs body between `begin` and COMMIT, rolling back when either fails.
template <typename Body>
Step inTransaction(sqlite3* db, const char* begin, Body&& body) {
    int rc = execConst(db, begin);
    if (rc != SQLITE_OK) return sqlProblem(db, rc);
    Step p = body();
    if (p.ok()) {
        rc = execConst(db, "COMMIT");
        if (rc != SQLITE_OK) p = sqlProblem(db, rc);
    }
    if (!p.ok() && !sqlite3_get_autocommit(db)) execConst(db, "ROLLBACK");
    return p;
}

// Checks the file and reads its values, inside a transaction so that the
// integrity, the version, the schema and the rows are one snapshot. `fresh`:
// a new, empty database (no table, version 0).
Step readContents(sqlite3* db, std::map<std::string, SettingsValue, std::less<>>& loaded, bool& fresh) {
    loaded.clear();
    int rc;
    // Integrity first: on a file that is no database at all this is where
    // SQLite first reads it and says so.
    if (Step p = SqliteFileRule::checkPages(db, false); !p.ok()) return p;

    // Schema: either a new, empty database or exactly our table.
    int version = 0;
    {
        Stmt s;
        rc = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &s.st, nullptr);
        if (rc != SQLITE_OK) return sqlProblem(db, rc);
        rc = sqlite3_step(s.st);
        if (rc != SQLITE_ROW) return sqlProblem(db, rc);
        version = sqlite3_column_int(s.st, 0);
    }
    std::vector<std::string> objects;
    {
        Stmt s;
        rc = sqlite3_prepare_v2(db,
                                "SELECT type || ' ' || name FROM sqlite_schema"
                                " WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name",
                                -1, &s.st, nullptr);
        if (rc != SQLITE_OK) return sqlProblem(db, rc);
        while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(s.st, 0));
            objects.emplace_back(text ? text : "");
        }
        if (rc != SQLITE_DONE) return sqlProblem(db, rc);
    }
    fresh = objects.empty() && version == 0;
    if (fresh) return {};
    if (objects.size() != 1 || objects[0] != "table settings") {
        std::string list;
        for (const auto& o : objects) list += (list.empty() ? "" : ", ") + o;
        return corruption("wrong schema: expected only table settings, found " +
                          (list.empty() ? std::string("nothing") : list));
    }
    if (version != kSchemaVersion) {
        return corruption("wrong schema: version " + std::to_string(version) + ", expected " +
                          std::to_string(kSchemaVersion));
    }
    {
        Stmt s;
        rc = sqlite3_prepare_v2(db, "SELECT name, type, pk FROM pragma_table_info('settings') ORDER BY cid", -1,
                                &s.st, nullptr);
        if (rc != SQLITE_OK) return sqlProblem(db, rc);
        std::string columns;
        while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
            for (int i = 0; i < 3; ++i) {
                const char* t = reinterpret_cast<const char*>(sqlite3_column_text(s.st, i));
                columns += t ? t : "";
                columns += i < 2 ? ":" : ",";
            }
        }
        if (rc != SQLITE_DONE) return sqlProblem(db, rc);
        if (columns != "key:TEXT:1,kind:TEXT:0,value::0,") {
            return corruption("wrong schema: table settings has columns " + columns);
        }
    }

    Stmt s;
    rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM settings", -1, &s.st, nullptr);
    if (rc != SQLITE_OK) return sqlProblem(db, rc);
    while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
        const char* k = reinterpret_cast<const char*>(sqlite3_column_blob(s.st, 0));
        std::string key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(s.st, 0)));
        const char* kindText = reinterpret_cast<const char*>(sqlite3_column_text(s.st, 1));
        std::string_view kind = kindText ? kindText : "";
        const int storage = sqlite3_column_type(s.st, 2);
        if (kind == "int" && storage == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(s.st, 2);
            if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
                return corruption("key '" + SqliteFileRule::oneLine(key) + "' holds an int out of range");
            }
            loaded[key] = static_cast<std::int32_t>(v);
        } else if (kind == "float" && storage == SQLITE_FLOAT) {
            loaded[key] = static_cast<float>(sqlite3_column_double(s.st, 2));
        } else if (kind == "float" && storage == SQLITE_NULL) {
            loaded[key] = std::numeric_limits<float>::quiet_NaN();
        } else if (kind == "string" && storage == SQLITE_TEXT) {
            const char* t = reinterpret_cast<const char*>(sqlite3_column_blob(s.st, 2));
            loaded[key] = std::string(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(s.st, 2)));
        } else {
            return corruption("key '" + SqliteFileRule::oneLine(key) + "' has a value that does not match its kind '" +
                              std::string(kind) + "'");
        }
    }
    if (rc != SQLITE_DONE) return sqlProblem(db, rc);
    return {};
}

// A URI that opens the file read-only and tells SQLite that nothing changes it.
std::string immutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char ch : file.string()) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?immutable=1";
}

// Creates the table, unless another process did since `fresh` was decided:
// then its values are read instead.
Step createIfStillFresh(sqlite3* db, std::map<std::string, SettingsValue, std::less<>>& loaded) {
    return inTransaction(db, "BEGIN IMMEDIATE", [&]() -> Step {
        bool fresh = false;
        if (Step p = readContents(db, loaded, fresh); !p.ok()) return p;
        if (!fresh) return {};
        int rc = execConst(db, kCreateSchema);
        if (rc == SQLITE_OK) rc = execConst(db, "PRAGMA user_version=1");
        if (rc != SQLITE_OK) return sqlProblem(db, rc, "cannot create the table: ");
        return {};
    });
}

} // namespace

bool SettingsStore::open(const std::filesystem::path& dataDir) {
    closeDb();
    values_.clear();
    dirty_.clear();
    clearAll_ = false;
    openProblem_.clear();
    path_ = dataDir / kFileName;
    ValueMap loaded;
    const Attached attached = attach(loaded);
    if (attached != Attached::Nothing) values_ = std::move(loaded);
    return attached == Attached::Durable;
}

SettingsStore::Attached SettingsStore::attach(ValueMap& loaded) {
    const std::string file = path_.string();
    const std::filesystem::path dataDir = path_.parent_path();
    retryOpen_ = true;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec || !std::filesystem::is_directory(dataDir, ec)) {
        const std::string reason = ec ? ec.message() : std::string("not a directory");
        inMemory(Opened::Unreadable, reason, "cannot use data folder " + dataDir.string() + " (" + reason + ")");
        return Attached::Nothing;
    }

    bool readOnly = false;
    const SqliteFileRule rule(path_, busyTimeout_);
    const SqliteFileRule::Result r = rule.open([&] {
        Step step;
        step.rc = tryOpen(path_, Access::ReadWrite, loaded, readOnly, step.text);
        return step;
    });
    switch (r.outcome) {
    case SqliteFileRule::Outcome::Opened:
        opened_ = Opened::Loaded;
        retryOpen_ = false;
        return Attached::Durable;
    case SqliteFileRule::Outcome::SetAside:
    case SqliteFileRule::Outcome::SetAsideButFailed:
        Log::error(kTag, "settings store " + file + " is unusable (" + r.corruption + "); moved it aside to " +
                             r.aside.string() + " and starting with an empty store");
        if (r.outcome == SqliteFileRule::Outcome::SetAside) {
            opened_ = Opened::SetAside;
            retryOpen_ = false;
            return Attached::Durable;
        }
        inMemory(Opened::SetAside, r.reason,
                 "settings store " + file + " could not be created after moving the old one aside (" + r.reason + ")");
        return Attached::Nothing;
    case SqliteFileRule::Outcome::CorruptKept:
        inMemory(Opened::Unreadable, "corrupt, and " + r.reason,
                 "settings store " + file + " is unusable (" + r.corruption + ") and could not be moved aside (" +
                     r.reason + ")");
        return Attached::Nothing;
    case SqliteFileRule::Outcome::Failed: break;
    }
    if (readOnly) {
        inMemory(Opened::ReadOnly, r.reason, "settings store " + file + " cannot be written (" + r.reason +
                                                 "); its values are read");
        return Attached::ValuesOnly;
    }
    if (!std::filesystem::exists(path_, ec)) {
        inMemory(Opened::Unreadable, r.reason, "settings store " + file + " cannot be created (" + r.reason + ")");
        return Attached::Nothing;
    }
    // Nothing says the file is bad: it stays, and its values are read where a
    // read-only open still works.
    if (openReadOnly(loaded)) {
        inMemory(Opened::ReadOnly, r.reason, "settings store " + file + " cannot be opened for writing now (" +
                                                 r.reason + "); its values are read, the file is kept");
        return Attached::ValuesOnly;
    }
    inMemory(Opened::Unreadable, r.reason, "settings store " + file + " cannot be used now (" + r.reason +
                                               "); the file is kept and opened again at the next save");
    return Attached::Nothing;
}

bool SettingsStore::reattach() {
    const Opened before = opened_;
    ValueMap loaded;
    if (attach(loaded) != Attached::Durable) {
        opened_ = before;
        return false;
    }
    Log::info(kTag, "settings store " + path_.string() + " is open for writing again");
    // The file's values, with the changes that are not saved yet on top.
    ValueMap mine = std::move(values_);
    values_ = std::move(loaded);
    if (clearAll_) values_.clear();
    for (const std::string& key : dirty_) {
        auto it = mine.find(key);
        if (it != mine.end()) {
            values_.insert_or_assign(key, std::move(it->second));
        } else if (auto gone = values_.find(key); gone != values_.end()) {
            values_.erase(gone);
        }
    }
    return true;
}

void SettingsStore::inMemory(Opened why, const std::string& reason, const std::string& message) {
    opened_ = why;
    openProblem_ = "not opened for writing: " + reason;
    Log::error(kTag, message + "; settings are kept in memory only and saves are not durable");
}

bool SettingsStore::openReadOnly(ValueMap& loaded) {
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) return false;
    bool readOnly = false;
    std::string why;
    if (tryOpen(path_, Access::ReadOnly, loaded, readOnly, why) == SQLITE_OK) return true;
    // A WAL-mode file opens read-only only when its -shm can be made. In a
    // folder nobody can write, with no -wal in it, nothing is pending outside
    // the file and nothing can change it, so it is read as it is.
    if (std::filesystem::exists(path_.string() + "-wal", ec) || ::access(path_.parent_path().c_str(), W_OK) == 0)
        return false;
    return tryOpen(path_, Access::Immutable, loaded, readOnly, why) == SQLITE_OK;
}

int SettingsStore::tryOpen(const std::filesystem::path& file, Access access, ValueMap& loaded, bool& readOnly,
                           std::string& reason) {
    sqlite3* db = nullptr;
    readOnly = false;
    auto fail = [&](Step p) {
        loaded.clear();
        sqlite3_close_v2(db);
        reason = std::move(p.text);
        return p.rc;
    };

    const bool writable = access == Access::ReadWrite;
    // The file rule has checked the header of a file opened for writing.
    if (!writable && !SqliteFileRule::looksLikeSqlite(file)) return fail({SQLITE_NOTADB, "file is not a database"});

    const int flags = writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    const bool immutable = access == Access::Immutable;
    const std::string name = immutable ? immutableUri(file) : file.string();
    int rc = sqlite3_open_v2(name.c_str(), &db, immutable ? flags | SQLITE_OPEN_URI : flags, nullptr);
    if (rc != SQLITE_OK) return fail(sqlProblem(db, rc));
    sqlite3_busy_timeout(db, static_cast<int>(busyTimeout_.count()));
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);

    bool fresh = false;
    if (Step p = inTransaction(db, "BEGIN", [&] { return readContents(db, loaded, fresh); }); !p.ok()) return fail(p);

    if (!writable || sqlite3_db_readonly(db, "main") == 1) {
        sqlite3_close_v2(db);
        readOnly = true;
        if (!writable) return SQLITE_OK;
        reason = "the file is read-only";
        return SQLITE_READONLY;
    }

    // Constant pragmas; see the note on durability at the top of this file.
    {
        Stmt s;
        rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &s.st, nullptr);
        if (rc != SQLITE_OK) return fail(sqlProblem(db, rc));
        rc = sqlite3_step(s.st);
        if (rc != SQLITE_ROW) return fail(sqlProblem(db, rc));
        const char* mode = reinterpret_cast<const char*>(sqlite3_column_text(s.st, 0));
        if (!mode || std::string_view(mode) != "wal") {
            Log::warning(kTag, "settings store " + file.string() + " runs in journal mode " +
                                   std::string(mode ? mode : "?") + " instead of WAL");
        }
    }
    rc = execConst(db, "PRAGMA synchronous=FULL");
    if (rc != SQLITE_OK) return fail(sqlProblem(db, rc));
    // Another process may have created the table since the read: decided
    // again under the write lock.
    if (fresh) {
        if (Step p = createIfStillFresh(db, loaded); !p.ok()) return fail(p);
    }

    db_ = db;
    std::string why;
    if (!prepareStatements(why)) {
        closeDb();
        db = nullptr;
        return fail({SQLITE_ERROR, std::move(why)});
    }
    return SQLITE_OK;
}

bool SettingsStore::prepareStatements(std::string& reason) {
    struct Item {
        sqlite3_stmt** target;
        const char* sql;
    };
    const Item items[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_, "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3)"
                   " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&delete_, "DELETE FROM settings WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM settings"},
    };
    for (const Item& item : items) {
        int rc = sqlite3_prepare_v3(db_, item.sql, -1, SQLITE_PREPARE_PERSISTENT, item.target, nullptr);
        if (rc != SQLITE_OK) {
            reason = "cannot prepare statements: " + dbError(db_, rc);
            return false;
        }
    }
    return true;
}

void SettingsStore::close() {
    closeDb();
    retryOpen_ = false;
}

void SettingsStore::closeDb() {
    for (sqlite3_stmt** st : {&begin_, &commit_, &rollback_, &upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

// ---- saving ---------------------------------------------------------------

bool SettingsStore::save() {
    if (!hasPendingChanges()) return true;
    std::string reason;
    if (!db_ && retryOpen_) reattach();
    if (!db_) {
        reason = path_.empty() ? std::string("the store was not opened") : openProblem_;
        Log::error(kTag, "settings store " + (path_.empty() ? std::string("(not opened)") : path_.string()) +
                             " is kept in memory only (" + reason + "); the save is not durable");
    } else if (writeChanges(reason)) {
        dirty_.clear();
        clearAll_ = false;
        ++savesWritten_;
        return true;
    } else {
        Log::error(kTag, "settings store " + path_.string() + ": save failed (" + reason + "); " +
                             std::to_string(dirty_.size() + (clearAll_ ? 1 : 0)) +
                             " pending changes are kept for the next save");
    }
    ++failedSaves_;
    lastSaveError_ = std::move(reason);
    return false;
}

bool SettingsStore::writeChanges(std::string& reason) {
    auto step = [&](sqlite3_stmt* st) {
        int rc = stepAll(st);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (rc != SQLITE_DONE) {
            reason = dbError(db_, rc);
            return false;
        }
        return true;
    };
    auto bindText = [](sqlite3_stmt* st, int index, std::string_view text) {
        return sqlite3_bind_text64(st, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    };
    auto bindFailed = [&](int rc, sqlite3_stmt* st) {
        reason = "cannot bind a value: " + std::string(sqlite3_errstr(rc));
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        return false;
    };
    auto writeAll = [&]() {
        if (!step(begin_)) return false;
        if (clearAll_ && !step(deleteAll_)) return false;
        for (const std::string& key : dirty_) {
            auto it = values_.find(key);
            if (it == values_.end()) {
                if (clearAll_) continue; // already gone with the rest
                int rc = bindText(delete_, 1, key);
                if (rc != SQLITE_OK) return bindFailed(rc, delete_);
                if (!step(delete_)) return false;
                continue;
            }
            const SettingsValue& value = it->second;
            int rc = bindText(upsert_, 1, key);
            if (rc == SQLITE_OK) rc = bindText(upsert_, 2, settingsTypeName(settingsTypeOf(value)));
            if (rc == SQLITE_OK) {
                if (const std::int32_t* i = std::get_if<std::int32_t>(&value)) {
                    rc = sqlite3_bind_int64(upsert_, 3, *i);
                } else if (const float* f = std::get_if<float>(&value)) {
                    rc = std::isnan(*f) ? sqlite3_bind_null(upsert_, 3)
                                        : sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
                } else {
                    rc = bindText(upsert_, 3, std::get<std::string>(value));
                }
            }
            if (rc != SQLITE_OK) return bindFailed(rc, upsert_);
            if (!step(upsert_)) return false;
        }
        return step(commit_);
    };
    if (writeAll()) return true;
    if (!sqlite3_get_autocommit(db_)) {
        stepAll(rollback_);
        sqlite3_reset(rollback_);
    }
    return false;
}

} // namespace engine
