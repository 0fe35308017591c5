#pragma once
// Helpers shared by the settings store tests.

#include "support/TempDir.h"
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace settings_test {

using test_support::TempDir;

inline void writeFile(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Runs constant SQL on a database file through a separate connection.
// Returns the error message, empty on success.
inline std::string execSql(const std::filesystem::path& db, const std::string& sql) {
    sqlite3* h = nullptr;
    int rc = sqlite3_open(db.c_str(), &h);
    std::string error;
    if (rc == SQLITE_OK) {
        char* msg = nullptr;
        rc = sqlite3_exec(h, sql.c_str(), nullptr, nullptr, &msg);
        if (rc != SQLITE_OK) error = msg ? msg : "error";
        sqlite3_free(msg);
    } else {
        error = sqlite3_errmsg(h);
    }
    sqlite3_close(h);
    return error;
}

// Files in dir whose names start with prefix.
inline std::vector<std::string> filesStartingWith(const std::filesystem::path& dir, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        if (name.rfind(prefix, 0) == 0) out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace settings_test
