#pragma once
// The engine's key-value preferences: an int (32-bit), a float or a string per
// key. Values live in memory; save() makes them durable in SQLite
// (dataDir/settings.sqlite), in one transaction that writes only what changed
// since the last successful save. A crash at any moment leaves the file holding
// exactly the last completed save.
//
// The file is opened under the rule of engine/files/SqliteFileRule.h: only a
// corrupt store (SQLite says so, its integrity check fails or its schema is
// not ours) is moved aside (settings.sqlite.corrupt-<UTC time>) with an error
// log line, and play goes on with an empty store. A store that cannot be
// opened now (no free descriptor, full disk, read-only folder, lock held too
// long) is kept as it is: its values are read read-only where that works, the
// store runs in memory with a log line, and the next save opens the file
// again, laying the changes not saved yet over the file's values.
//
// Main thread only: the class is not thread-safe.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

enum class SettingsType { Int, Float, String };

// The variant's index follows SettingsType: 0 int, 1 float, 2 string.
using SettingsValue = std::variant<std::int32_t, float, std::string>;

SettingsType settingsTypeOf(const SettingsValue& value);
// "int", "float" or "string".
std::string_view settingsTypeName(SettingsType type);

class SettingsStore {
public:
    static constexpr const char* kFileName = "settings.sqlite";

    // What the last open() found.
    enum class Opened {
        Nothing,    // open() was not called: an empty store in memory
        Loaded,     // the file's values (or a new file): saves are durable
        ReadOnly,   // the file's values, but the file cannot be written now
        SetAside,   // the file was corrupt and moved aside: an empty store
        Unreadable, // the file or its folder cannot be used now: kept, an empty store in memory
    };

    // An empty store in memory; open() attaches it to a data folder.
    SettingsStore();
    ~SettingsStore(); // closes the file; unsaved changes are dropped
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Opens or creates dataDir/settings.sqlite (creating dataDir when missing)
    // and loads its values, replacing whatever this store held. Returns true
    // when saves will be durable; false when the store runs in memory only
    // (the reason has been logged). A corrupt store is moved aside first.
    bool open(const std::filesystem::path& dataDir);
    Opened opened() const { return opened_; }
    // Detaches from the file. Values stay in memory; unsaved changes are not
    // written.
    void close();

    // True while attached to a file that saves go to.
    bool isDurable() const { return db_ != nullptr; }
    // dataDir/settings.sqlite once open() was called, empty before.
    const std::filesystem::path& path() const { return path_; }

    // How long a save or an open waits for another process that holds the
    // file's write lock (the command-line tool and the game may share it).
    void setBusyTimeout(std::chrono::milliseconds timeout);

    // A read with the wrong type returns the default; nothing is converted.
    std::int32_t getInt(std::string_view key, std::int32_t def = 0) const;
    float getFloat(std::string_view key, float def = 0.0f) const;
    std::string getString(std::string_view key, std::string_view def = {}) const;

    void setInt(std::string_view key, std::int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void set(std::string_view key, SettingsValue value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Every key in byte order, and one key's type and value for listing.
    std::vector<std::string> keys() const;
    std::optional<SettingsValue> entry(std::string_view key) const;
    std::size_t size() const { return values_.size(); }

    // Writes the changes since the last successful save in one transaction.
    // A store whose open failed for a cause that may pass opens its file
    // first. Returns false (and logs) when they could not be written; the
    // values in memory and the pending changes are then kept, so a later save
    // retries.
    // Nothing pending is a successful save, in memory too.
    bool save();
    // True when there are changes that no save has written yet.
    bool hasPendingChanges() const { return clearAll_ || !dirty_.empty(); }
    // Saves that returned false since this object was made, and why the last
    // one did.
    int failedSaves() const { return failedSaves_; }
    // Saves that wrote to the file since this object was made (a save with
    // nothing pending writes nothing and is not counted).
    int savesWritten() const { return savesWritten_; }
    const std::string& lastSaveError() const { return lastSaveError_; }

private:
    // Immutable reads a file that nothing can write now (no -wal beside it,
    // in a folder nobody can write).
    enum class Access { ReadWrite, ReadOnly, Immutable };
    // What attach() got: the file open for saves, its values only, or nothing.
    enum class Attached { Durable, ValuesOnly, Nothing };
    using ValueMap = std::map<std::string, SettingsValue, std::less<>>;

    // Opens path_ under the file rule, loading the file's values into `loaded`.
    Attached attach(ValueMap& loaded);
    // save()'s open after a failed one; true when the file is open for saves.
    bool reattach();
    // One attempt: SQLITE_OK, or SQLite's result code and `reason`. ReadWrite
    // creates the file and sets db_; the others only read. `readOnly`: the
    // values were read from a file that cannot be written.
    int tryOpen(const std::filesystem::path& file, Access access, ValueMap& loaded, bool& readOnly,
                std::string& reason);
    bool openReadOnly(ValueMap& loaded);
    // Logs `message`; the store runs in memory, `reason` is the short cause saves report.
    void inMemory(Opened why, const std::string& reason, const std::string& message);
    bool prepareStatements(std::string& reason);
    void closeDb();
    bool writeChanges(std::string& reason);
    void markDirty(std::string_view key);

    ValueMap values_;
    std::set<std::string, std::less<>> dirty_; // changed or deleted since the last save
    bool clearAll_ = false;                    // deleteAll() since the last save

    std::filesystem::path path_;
    Opened opened_ = Opened::Nothing;
    std::string openProblem_; // why saves are not durable, when they are not
    bool retryOpen_ = false;  // the last open failed for a cause that may pass
    int failedSaves_ = 0;
    int savesWritten_ = 0;
    std::string lastSaveError_;
    std::chrono::milliseconds busyTimeout_{2000};
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

} // namespace engine
