#pragma once
// The tests' PostgreSQL server, named by DESKBOUND_TEST_PG (the game's
// unprivileged role; the test script starts a private one) and
// DESKBOUND_TEST_PG_ADMIN (its administrator, for provisioning and for
// looking at the database itself). Without it the PostgreSQL cases skip, and
// under CI=true they fail: DESKBOUND_NEED_POSTGRES() says so at the top of a
// test or its SetUp. A PostgresTestSchema is a schema of one test's own on
// that server, provisioned like the shared one and dropped with everything
// in it when the object goes.

#include "platform/docstore/DocumentCodec.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace test_support {

inline std::optional<std::string> postgresServer() {
    const char* conninfo = std::getenv("DESKBOUND_TEST_PG");
    if (!conninfo || !*conninfo) return std::nullopt;
    return std::string(conninfo);
}

// The administrator's connection string; the player's one when none is set
// (a server where the tests' role may do everything).
inline std::string postgresAdmin(const std::string& server) {
    const char* admin = std::getenv("DESKBOUND_TEST_PG_ADMIN");
    return admin && *admin ? std::string(admin) : server;
}

// The document store's schema script, as an administrator applies it.
inline std::string documentsSchemaSql() {
    std::ifstream in(std::string(DESKBOUND_SOURCE_DIR) + "/platform/docstore/sql/documents.sql");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Applies the schema script on `admin`; the server's error, or empty.
inline std::string provisionDocuments(PGconn* admin) {
    const std::string sql = documentsSchemaSql();
    if (sql.empty()) return "platform/docstore/sql/documents.sql cannot be read";
    PGresult* r = PQexec(admin, sql.c_str());
    std::string error = PQresultStatus(r) == PGRES_COMMAND_OK ? "" : PQresultErrorMessage(r);
    PQclear(r);
    if (!error.empty()) PQclear(PQexec(admin, "ROLLBACK"));
    return error;
}

inline bool ciRun() {
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

#define DESKBOUND_NEED_POSTGRES()                                                                   \
    do {                                                                                            \
        if (!::test_support::postgresServer()) {                                                    \
            if (::test_support::ciRun()) FAIL() << "CI=true needs a PostgreSQL server in DESKBOUND_TEST_PG"; \
            GTEST_SKIP() << "no PostgreSQL server: set DESKBOUND_TEST_PG to a connection string";   \
        }                                                                                           \
    } while (0)

class PostgresTestSchema {
public:
    // `provision` false: an empty schema, for a test that provisions it.
    explicit PostgresTestSchema(const std::string& server, bool provision = true) {
        for (char c : platform::DocumentCodec::newId())
            name_ += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        name_ = "test_" + name_;
        conninfo_ = withSearchPath(server, name_);
        server_ = postgresAdmin(server);
        adminConninfo_ = withSearchPath(server_, name_);
        PGconn* c = PQconnectdb(server_.c_str());
        if (c && PQstatus(c) == CONNECTION_OK) ok_ = run(c, "CREATE SCHEMA ");
        else ADD_FAILURE() << "the PostgreSQL test server cannot be reached";
        PQfinish(c);
        provisioned_ = !provision;
        if (!ok_ || !provision) return;
        PGconn* admin = PQconnectdb(adminConninfo_.c_str());
        const std::string error = PQstatus(admin) == CONNECTION_OK ? provisionDocuments(admin) : PQerrorMessage(admin);
        PQfinish(admin);
        if (!error.empty()) ADD_FAILURE() << "the test schema cannot be provisioned: " << error;
        provisioned_ = error.empty();
    }
    ~PostgresTestSchema() {
        if (!ok_) return;
        PGconn* c = PQconnectdb(server_.c_str());
        if (!c || PQstatus(c) != CONNECTION_OK || !run(c, "DROP SCHEMA ", " CASCADE"))
            ADD_FAILURE() << "the test schema " << name_ << " could not be dropped";
        PQfinish(c);
    }
    PostgresTestSchema(const PostgresTestSchema&) = delete;
    PostgresTestSchema& operator=(const PostgresTestSchema&) = delete;

    bool ok() const { return ok_ && provisioned_; }
    const std::string& name() const { return name_; }
    // The server's connection string with the schema first on the search path.
    const std::string& conninfo() const { return conninfo_; }
    // The administrator's, likewise.
    const std::string& adminConninfo() const { return adminConninfo_; }

private:
    bool run(PGconn* c, const char* head, const char* tail = "") {
        PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
        char* quoted = PQescapeIdentifier(c, name_.c_str(), name_.size());
        if (!quoted) return false;
        const std::string sql = head + std::string(quoted) + tail;
        PQfreemem(quoted);
        PGresult* r = PQexec(c, sql.c_str());
        const bool done = PQresultStatus(r) == PGRES_COMMAND_OK;
        if (!done) ADD_FAILURE() << sql << ": " << PQresultErrorMessage(r);
        PQclear(r);
        return done;
    }

    // Every keyword of `server` as key='value', with the schema added to its options.
    static std::string withSearchPath(const std::string& server, const std::string& schema) {
        char* error = nullptr;
        PQconninfoOption* options = PQconninfoParse(server.c_str(), &error);
        if (!options) {
            ADD_FAILURE() << "DESKBOUND_TEST_PG is no connection string: " << (error ? error : "out of memory");
            PQfreemem(error);
            return server;
        }
        std::string out, extra;
        const auto quote = [](const std::string& value) {
            std::string q = "'";
            for (char ch : value) {
                if (ch == '\'' || ch == '\\') q += '\\';
                q += ch;
            }
            return q + "'";
        };
        for (PQconninfoOption* o = options; o->keyword; ++o) {
            if (!o->val) continue;
            if (std::string(o->keyword) == "options") {
                extra = std::string(o->val) + " ";
                continue;
            }
            out += std::string(o->keyword) + "=" + quote(o->val) + " ";
        }
        PQconninfoFree(options);
        return out + "options=" + quote(extra + "-csearch_path=" + schema);
    }

    std::string name_, conninfo_, adminConninfo_, server_;
    bool ok_ = false;
    bool provisioned_ = false;
};

} // namespace test_support
