// Who may change a document on the shared PostgreSQL server, as the
// database itself decides: a second player changes the first one's row
// neither through the store (with any value a read hands out) nor by plain
// SQL on the game's role; a write the server refuses (a full disk) keeps
// every acknowledged document; eight processes opening one new store at
// once all write. On the test script's private server, each test in a
// schema of its own.
#include "PlatformTestUtil.h"

#include "platform/docstore/PostgresDocumentStore.h"
#include "support/PostgresTestServer.h"
#include "support/ScopedEnvironmentVariable.h"

#include <libpq-fe.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <thread>
#include <vector>

using namespace platform_test;
using platform::FieldValue;
using platform::Fields;
using platform::PostgresDocumentStore;
using platform::Precondition;
using platform::StoredDocument;
using platform::StoreResult;
using platform::StoreStatus;
using platform::WriteMode;

namespace {

// Runs the PostgreSQL document store against a real server and checks the outcome past the store,
// over direct libpq connections. The fixture gives each test a schema and turns the store's
// callbacks into return values by running frames; a store opened with a secret acts as one player.
// Sql connects either with the schema's administrator string, to inspect and prepare the table, or
// with the game's own, to try what a player's connection could. The last test also starts threads
// and child processes on a second schema.
constexpr const char* kAliceSecret = "Qm3Ey0UqD7bJw1Ng1Zf8";
constexpr const char* kBobSecret = "Yd5Jk7Kc5Rx3Yu3Ok7Kw";

// One connection and the statements run on it.
class Sql {
public:
    // PQconnectdb hands back an object even when connecting fails, so ok() has to be checked
    // before running statements. The object needs PQfinish in either case.
    explicit Sql(const std::string& conninfo) : c_(PQconnectdb(conninfo.c_str())) {
        // Drops the server's notices, which libpq would otherwise print to stderr among the test
        // output.
        PQsetNoticeProcessor(c_, [](void*, const char*) {}, nullptr);
    }
    ~Sql() { PQfinish(c_); }
    // The connection has one owner; a copy would finish it a second time.
    Sql(const Sql&) = delete;
    Sql& operator=(const Sql&) = delete;
    bool ok() const { return PQstatus(c_) == CONNECTION_OK; }

    struct Answer {
        bool ok = false;
        std::string sqlState;         // of an error
        std::vector<std::string> row; // the first row's values
        int rows = 0;
    };
    Answer run(const std::string& sql, const std::vector<std::string>& params = {}) {
        std::vector<const char*> values;
        // These pointers borrow from `params`, which outlives the call below.
        for (const std::string& p : params) values.push_back(p.c_str());
        // No parameter types are passed, so the server infers them; that is why the statements
        // write casts such as $2::jsonb. Parameters and results travel as text, and PQexecParams
        // accepts only one statement at a time.
        PGresult* r = PQexecParams(c_, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                                   nullptr, 0);
        Answer a;
        const ExecStatusType status = PQresultStatus(r);
        a.ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
        // The field is null when the result carries no error, and sqlState then stays empty.
        if (const char* state = PQresultErrorField(r, PG_DIAG_SQLSTATE)) a.sqlState = state;
        a.rows = PQntuples(r);
        // An SQL NULL arrives here as an empty string.
        if (a.rows > 0)
            for (int i = 0; i < PQnfields(r); ++i) a.row.push_back(PQgetvalue(r, 0, i));
        // PQgetvalue points into the result, so the values have to be copied into strings before
        // this.
        PQclear(r);
        return a;
    }
    // The document store's schema script; the server's error, or empty.
    std::string provision() { return test_support::provisionDocuments(c_); }
    // Every value of every row.
    std::vector<std::string> values(const std::string& sql) {
        // The values are laid out row after row. A query that fails has no rows and gives an empty
        // vector, just like one that finds nothing.
        std::vector<std::string> out;
        PGresult* r = PQexec(c_, sql.c_str());
        for (int row = 0; row < PQntuples(r); ++row)
            for (int col = 0; col < PQnfields(r); ++col) out.push_back(PQgetvalue(r, row, col));
        PQclear(r);
        return out;
    }

private:
    PGconn* c_;
};

} // namespace

class DocumentStoreOwnershipTest : public PlatformFixture {
protected:
    void SetUp() override {
        // Has to come first, because the next line dereferences the server.
        DESKBOUND_NEED_POSTGRES();
        schema = std::make_unique<test_support::PostgresTestSchema>(*test_support::postgresServer());
        ASSERT_TRUE(schema->ok());
    }

    // Makes an asynchronous store call look synchronous: it starts the call, runs frames until the
    // callback has stored its answer, and returns that. Without an answer in time it records a
    // failure and returns a default-constructed result, so the test goes on.
    template <class R, class Call> R await(Call&& call) {
        std::optional<R> answer;
        call([&](R r) { answer = std::move(r); });
        EXPECT_TRUE(framesUntil([&] { return answer.has_value(); })) << "no answer";
        return answer.value_or(R{});
    }
    StoreStatus set(PostgresDocumentStore& s, const std::string& path, const Fields& f,
                    WriteMode mode = WriteMode::Replace) {
        return await<StoreStatus>([&](auto done) { s.set(path, f, mode, Precondition::none(), done); });
    }
    StoreResult<std::optional<StoredDocument>> get(PostgresDocumentStore& s, const std::string& path) {
        return await<StoreResult<std::optional<StoredDocument>>>([&](auto done) { s.get(path, done); });
    }
    StoreStatus remove(PostgresDocumentStore& s, const std::string& path) {
        return await<StoreStatus>([&](auto done) { s.remove(path, done); });
    }
    std::unique_ptr<PostgresDocumentStore> open(const std::string& secret) {
        return std::make_unique<PostgresDocumentStore>(schema->conninfo(), secret);
    }

    std::unique_ptr<test_support::PostgresTestSchema> schema;
    const std::string players = "live_ops/spring/tables/t1/players";
};

TEST_F(DocumentStoreOwnershipTest, ASecondPlayerChangesTheFirstPlayersRowNeitherThroughTheStoreNorBySql) {
    auto alice = open(kAliceSecret);
    auto bob = open(kBobSecret);
    const std::string row = players + "/alice";
    ASSERT_EQ(set(*alice, row, {{"Name", std::string("Alice")}, {"Score", std::int64_t{10}}}), StoreStatus::Ok);
    ASSERT_EQ(set(*bob, players + "/bob", {{"Name", std::string("Bob")}, {"Score", std::int64_t{5}}}), StoreStatus::Ok);
    Sql admin(schema->adminConninfo());
    ASSERT_TRUE(admin.ok());
    // Three values for each row, in the order written. Alice wrote first, so before[0] is her
    // owner handle and before[1] her row's version, used below.
    const std::vector<std::string> before = admin.values("SELECT owner, version, fields::text FROM documents ORDER BY seq");

    // Everything Bob's connection can read about the rows.
    Sql asBob(schema->conninfo());
    ASSERT_TRUE(asBob.ok());
    // Every value gathered here is later tried as if it were the secret that authorises a write.
    std::set<std::string> seen;
    for (const std::string& v : asBob.values("SELECT seq, path, collection, id, owner, version, fields::text FROM documents"))
        seen.insert(v);
    auto listed = await<StoreResult<std::vector<StoredDocument>>>([&](auto done) { bob->query(players, {}, done); });
    ASSERT_TRUE(listed.ok());
    ASSERT_EQ(listed.value.size(), 2u);
    for (const StoredDocument& d : listed.value) {
        seen.insert(d.id);
        seen.insert(d.owner);
        // Only text fields are picked out here; the others are already contained in the
        // fields::text column read above.
        for (const auto& [name, value] : d.fields)
            if (const auto* text = std::get_if<std::string>(&value)) seen.insert(*text);
    }
    EXPECT_TRUE(seen.count(alice->ownerId())) << "others see Alice's public handle";
    EXPECT_FALSE(seen.count(kAliceSecret)) << "no read hands out what authorises her writes";

    // Through the game's interface, with each value read as the secret.
    seen.insert(kBobSecret);
    for (const std::string& value : seen) {
        SCOPED_TRACE("as " + value);
        auto as = open(value);
        EXPECT_EQ(set(*as, row, {{"Score", std::int64_t{99999}}}, WriteMode::Merge), StoreStatus::NotOwner);
        EXPECT_EQ(set(*as, row, {{"Score", std::int64_t{99999}}}), StoreStatus::NotOwner);
        EXPECT_EQ(remove(*as, row), StoreStatus::NotOwner);
    }

    // By plain SQL on the game's role: refused, or the functions find no row of the caller.
    const std::string bad = R"({"Score": ["i", 99999]})";
    // Passing the row's current version leaves ownership as the reason for refusal. The same call
    // with a NULL version is expected to answer "stale" instead.
    const std::string version = before[1];
    struct Case {
        std::string sql;
        std::vector<std::string> params;
        const char* expect; // "42501" (no right) or the function's answer
    };
    std::vector<Case> cases{
        {"UPDATE documents SET fields = $1::jsonb WHERE path = $2", {bad, row}, "42501"},
        {"UPDATE documents SET owner = $1 WHERE path = $2", {bob->ownerId(), row}, "42501"},
        {"DELETE FROM documents WHERE path = $1", {row}, "42501"},
        {"INSERT INTO documents(path, collection, id, owner, fields) VALUES ($1, $2, 'alice2', $3, '{}')",
         {players + "/alice2", players, alice->ownerId()}, "42501"},
        {"TRUNCATE documents", {}, "42501"},
        {"ALTER TABLE documents DISABLE TRIGGER ALL", {}, "42501"},
        {"CREATE OR REPLACE FUNCTION document_writer(secret TEXT) RETURNS TEXT LANGUAGE sql AS $$ SELECT secret $$", {},
         "42501"},
        {"SET ROLE deskbound", {}, "42501"},
        {"SELECT document_put(NULL, $1, $2::jsonb, $3::bigint)", {row, bad, version}, "bad"},
        {"SELECT document_remove('', $1)", {row}, "bad"},
    };
    // Adds three calls for each gathered value to the ten fixed statements above: with 12 values,
    // 46 cases run.
    for (const std::string& value : seen) {
        cases.push_back({"SELECT document_put($1, $2, $3::jsonb, $4::bigint)", {value, row, bad, version}, "not_owner"});
        cases.push_back({"SELECT document_put($1, $2, $3::jsonb, NULL)", {value, row, bad}, "stale"});
        cases.push_back({"SELECT document_remove($1, $2)", {value, row}, "not_owner"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql + (c.params.empty() ? "" : " with " + c.params[0]));
        const Sql::Answer a = asBob.run(c.sql, c.params);
        // There are two kinds of refusal. A missing right makes the statement itself fail, while
        // the document functions succeed as SQL and give their verdict in the one returned value,
        // so `ok` alone does not mean that a row was written.
        if (std::string(c.expect) == "42501") {
            EXPECT_FALSE(a.ok);
            EXPECT_EQ(a.sqlState, "42501");
        } else {
            ASSERT_TRUE(a.ok) << a.sqlState;
            // Without a row, a.row would be empty and reading a.row[0] invalid.
            ASSERT_EQ(a.rows, 1);
            EXPECT_EQ(a.row[0], c.expect);
        }
    }

    // Read again as the administrator and compared whole, so a changed owner, version or field and
    // an added or missing row all show.
    EXPECT_EQ(admin.values("SELECT owner, version, fields::text FROM documents ORDER BY seq"), before)
        << "no row changed";
    EXPECT_EQ(admin.values("SELECT count(*) FROM documents WHERE owner = '" + std::string(kAliceSecret) +
                           "' OR fields::text LIKE '%" + kAliceSecret + "%'"),
              std::vector<std::string>{"0"})
        << "the database holds no secret";
    // Shows that the refusals above depend on the caller: the row still accepts its owner's write.
    EXPECT_EQ(set(*alice, row, {{"Score", std::int64_t{11}}}, WriteMode::Merge), StoreStatus::Ok) << "still hers";
}

TEST_F(DocumentStoreOwnershipTest, AWriteTheServerRefusesForWantOfRoomIsUnavailableAndKeepsEveryAcknowledgedDocument) {
    auto alice = open(kAliceSecret);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(set(*alice, players + "/p" + std::to_string(i), {{"Score", std::int64_t{i}}}), StoreStatus::Ok);

    Sql admin(schema->adminConninfo());
    ASSERT_TRUE(admin.ok());
    // SQLSTATE 53100 is PostgreSQL's disk_full, so raising it from a trigger gives the store the
    // error of a full disk without filling one.
    ASSERT_TRUE(admin.run("CREATE FUNCTION refuse_for_room() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                          " RAISE EXCEPTION 'could not extend file: No space left on device' USING ERRCODE = '53100';"
                          " END $$")
                    .ok);
    // The exception aborts the statement before the row is touched, for inserts, updates and
    // deletes alike.
    ASSERT_TRUE(admin.run("CREATE TRIGGER refuse_for_room BEFORE INSERT OR UPDATE OR DELETE ON documents"
                          " FOR EACH ROW EXECUTE FUNCTION refuse_for_room()")
                    .ok);

    EXPECT_EQ(set(*alice, players + "/p3", {{"Score", std::int64_t{3}}}), StoreStatus::Unavailable) << "a new row";
    EXPECT_EQ(set(*alice, players + "/p0", {{"Score", std::int64_t{100}}}, WriteMode::Merge), StoreStatus::Unavailable)
        << "a changed row";
    EXPECT_EQ(remove(*alice, players + "/p1"), StoreStatus::Unavailable) << "a removed row";
    // A successful add answers with a string value; a refused one must leave it empty so that no
    // caller takes it for a stored document.
    auto added = await<StoreResult<std::string>>([&](auto done) { alice->add(players, {{"Bot", true}}, done); });
    EXPECT_EQ(added.status, StoreStatus::Unavailable);
    EXPECT_TRUE(added.value.empty());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "No space left on device"));

    ASSERT_TRUE(admin.run("DROP TRIGGER refuse_for_room ON documents").ok);
    for (int i = 0; i < 3; ++i) {
        auto read = get(*alice, players + "/p" + std::to_string(i));
        ASSERT_TRUE(read.ok() && read.value) << i;
        // For p0 this expects 0 and not the 100 of the refused merge; p1 has to be there still
        // after its refused removal.
        EXPECT_EQ(read.value->fields, (Fields{{"Score", std::int64_t{i}}})) << i;
    }
    EXPECT_FALSE(get(*alice, players + "/p3").value);
    // Counts the whole table, so a row left behind by the refused add would show as a fourth.
    EXPECT_EQ(admin.values("SELECT count(*) FROM documents"), std::vector<std::string>{"3"});
    // The same store object is used again: the refused writes must not have left its connection
    // unusable.
    EXPECT_EQ(set(*alice, players + "/p3", {{"Score", std::int64_t{3}}}), StoreStatus::Ok) << "the next write goes";
}

TEST_F(DocumentStoreOwnershipTest, EightProcessesOpeningOneNewStoreAtOnceAllWriteAndReadEachOther) {
    // A new schema provisioned by eight administrators at once.
    test_support::PostgresTestSchema fresh(*test_support::postgresServer(), false);
    ASSERT_TRUE(fresh.ok());
    // Sized before the threads start: each writes only to its own element through a reference, so
    // no lock is needed, but growing the vector meanwhile would invalidate those references.
    std::vector<std::string> errors(8);
    std::vector<std::thread> provisioning;
    for (std::string& error : errors)
        provisioning.emplace_back([&fresh, &error] {
            // Each thread opens its own connection, as libpq does not allow two threads to use one
            // at the same time.
            Sql admin(fresh.adminConninfo());
            error = admin.ok() ? admin.provision() : "no connection";
        });
    // The errors may be read only after every thread has finished.
    for (std::thread& t : provisioning) t.join();
    for (const std::string& error : errors) EXPECT_EQ(error, "");

    // Eight players' processes open it together, each writes its row and waits for all eight.
    test_support::ScopedEnvironmentVariable server("DESKBOUND_TEST_PG", fresh.conninfo().c_str());
    struct Peer {
        std::FILE* pipe = nullptr;
        std::string output;
        int status = -1;
    };
    std::vector<Peer> peers(8);
    // All eight have to be started before any output is read. Each waits for the others' rows, so
    // reading the first to its end before starting the second would wait in vain.
    for (std::size_t i = 0; i < peers.size(); ++i) {
        // The arguments are the name, the collection, the score and the number of rows to wait
        // for: peer 2 gets "player2", the players path, 30 and 8.
        const std::string command = std::string(DESKBOUND_DOCSTORE_PEER) + " player" + std::to_string(i) + " " +
                                    players + " " + std::to_string(10 * (i + 1)) + " 8";
        peers[i].pipe = popen(command.c_str(), "r");
        ASSERT_TRUE(peers[i].pipe);
    }
    for (Peer& peer : peers) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, peer.pipe)) peer.output += buffer;
        // pclose waits for the child to end and returns its wait status; 0 means a normal exit
        // with code 0.
        peer.status = pclose(peer.pipe);
    }
    // Highest score first: player7 wrote 10 * (7 + 1) = 80.
    const std::string board = "player7 80\nplayer6 70\nplayer5 60\nplayer4 50\nplayer3 40\nplayer2 30\nplayer1 20\n"
                              "player0 10\n";
    for (const Peer& peer : peers) {
        EXPECT_EQ(peer.status, 0);
        EXPECT_EQ(peer.output, board) << "every process sees all eight rows";
    }
    Sql admin(fresh.adminConninfo());
    // Eight different owners show that each process wrote as a player of its own.
    EXPECT_EQ(admin.values("SELECT count(*), count(DISTINCT owner) FROM documents"),
              (std::vector<std::string>{"8", "8"}));
}
