// Document store: 10,000 players' scores written one document each, and the
// top-50 board read, on SQLite and (when DESKBOUND_TEST_PG names a server) on
// PostgreSQL. Each backend's peer does the same work with plain SQL on the
// library itself, in the same run; the ratios store / plain are printed last.

#include "BenchSupport.h"

#include "engine/core/FrameLoop.h"
#include "platform/docstore/DocumentCodec.h"
#include "platform/docstore/PostgresDocumentStore.h"
#include "platform/docstore/SqliteDocumentStore.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using bench_support::BenchDir;
using bench_support::RatioReporter;

constexpr int kPlayers = 10000;
constexpr int kBoard = 50;

// Spreads the scores so that player order is not score order: player 1 gets 7919, player 13 gets
// 102947 - 100003 = 2944. 100003 is prime and larger than kPlayers, so no two players tie and the
// top 50 is the same set on each backend.
std::int64_t scoreOf(int player) { return (static_cast<std::int64_t>(player) * 7919) % 100003; }

// Null stands for both an unset and an empty variable. main registers the PostgreSQL benchmarks
// only when this is not null, so the functions that connect pass it on unchecked.
const char* pgConninfo() {
    const char* c = std::getenv("DESKBOUND_TEST_PG");
    return c && *c ? c : nullptr;
}

// Only SQLite uses dir; PostgreSQL takes its server from the environment.
std::unique_ptr<platform::DocumentStore> openStore(bool postgres, const std::filesystem::path& dir) {
    if (postgres) return std::make_unique<platform::PostgresDocumentStore>(pgConninfo(), "bench");
    return std::make_unique<platform::SqliteDocumentStore>(dir / "documents.sqlite3", "bench");
}

// Runs frames until ready() holds. The second check skips the sleep when the frame just run
// brought the answer, and the short sleep keeps the wait from spinning. There is no time limit, so
// whatever ready() looks at must change in the end.
template <class Ready> void frameUntil(engine::FrameLoop& loop, Ready ready) {
    while (!ready()) {
        loop.frame();
        if (!ready()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

// Writes every player's score; false when any write failed.
bool writeScores(platform::DocumentStore& store, engine::FrameLoop& loop, const std::string& players) {
    // The callbacks below hold references to these counters, so the function may not return before
    // every write has answered.
    int answered = 0, failed = 0;
    for (int i = 0; i < kPlayers; ++i) {
        store.set(players + "/p" + std::to_string(i),
                  {{"Name", "Player" + std::to_string(i)}, {"Bot", false}, {"Score", scoreOf(i)}},
                  platform::WriteMode::Replace, platform::Precondition::none(), [&](platform::StoreStatus s) {
                      // Failures are counted as answers too; otherwise one failed write would keep
                      // the wait below from ending.
                      ++answered;
                      failed += s != platform::StoreStatus::Ok;
                  });
        // SQLite answers through the frame queue: drain it as a game's frames would.
        if (i % 256 == 255) loop.frame();
    }
    // Collects what the loop's own frames left over. The last of those runs at i = 9983, so at
    // least the final 16 writes are still to be followed by a frame.
    frameUntil(loop, [&] { return answered == kPlayers; });
    return failed == 0;
}

// Asks the store for the 50 highest scores and waits for the reply. A failed query counts as 0
// rows, which the caller reports as a short board.
std::size_t readBoard(platform::DocumentStore& store, engine::FrameLoop& loop, const std::string& players) {
    platform::StoreQuery board;
    board.orderBy = "Score";
    board.descending = true;
    board.limit = kBoard;
    // Empty means not answered yet, which a plain count could not tell from an answer with 0 rows.
    std::optional<std::size_t> rows;
    store.query(players, board, [&](auto r) { rows = r.ok() ? r.value.size() : 0; });
    frameUntil(loop, [&] { return rows.has_value(); });
    return *rows;
}

// Directory, loop and store are set up once, outside the timing. The store is declared last, so it
// is destroyed before the loop and the directory it works with.
void BM_StoreWrite10000Scores(benchmark::State& state, bool postgres) {
    BenchDir dir;
    engine::FrameLoop loop{nullptr, 1};
    auto store = openStore(postgres, dir.path());
    for (auto _ : state) {
        // A new id gives each iteration its own collection, so the writes create documents instead
        // of replacing those of the iteration before.
        const std::string players = "b" + platform::DocumentCodec::newId() + "/spring/tables/t/players";
        if (!writeScores(*store, loop, players)) state.SkipWithError("a write failed");
    }
    state.SetItemsProcessed(state.iterations() * kPlayers);
}

// The 10,000 scores are written before the timed loop, so an iteration is one board query and the
// frames that deliver its answer.
void BM_StoreTop50Of10000(benchmark::State& state, bool postgres) {
    BenchDir dir;
    engine::FrameLoop loop{nullptr, 1};
    auto store = openStore(postgres, dir.path());
    const std::string players = "b" + platform::DocumentCodec::newId() + "/spring/tables/t/players";
    if (!writeScores(*store, loop, players)) {
        state.SkipWithError("a write failed");
        return;
    }
    for (auto _ : state)
        if (readBoard(*store, loop, players) != kBoard) state.SkipWithError("the board is short");
}

// The peers: one row a score in a plain table, each insert its own transaction.
void BM_SqlitePlainWrite10000Scores(benchmark::State& state) {
    BenchDir dir;
    sqlite3* db = nullptr;
    sqlite3_open((dir.path() / "plain.sqlite3").c_str(), &db);
    // In WAL mode with synchronous=NORMAL a commit does not wait for a disk sync; syncs come at
    // checkpoints. With FULL, each of the 10,000 single-row commits would wait for one.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    int round = 0;
    for (auto _ : state) {
        // Each iteration repeats the same ids, which the primary key would refuse in a table
        // already filled.
        const std::string table = "scores" + std::to_string(round++);
        sqlite3_exec(db, ("CREATE TABLE " + table + "(id TEXT PRIMARY KEY, name TEXT, score INTEGER)").c_str(),
                     nullptr, nullptr, nullptr);
        // Prepared once per table, because a table name cannot be a bound parameter; only the
        // three values change from row to row.
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, ("INSERT INTO " + table + " VALUES (?1, ?2, ?3)").c_str(), -1, &st, nullptr);
        for (int i = 0; i < kPlayers; ++i) {
            const std::string id = "p" + std::to_string(i), name = "Player" + std::to_string(i);
            // SQLITE_TRANSIENT makes SQLite copy the text, so the strings may be destroyed at the
            // end of the loop body.
            sqlite3_bind_text(st, 1, id.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(st, 3, scoreOf(i));
            if (sqlite3_step(st) != SQLITE_DONE) state.SkipWithError("an insert failed");
            // A stepped statement has to be reset before it takes new bindings for the next row.
            sqlite3_reset(st);
        }
        // sqlite3_close refuses to close a connection that still has unfinalized statements.
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kPlayers);
}

void BM_SqlitePlainTop50Of10000(benchmark::State& state) {
    BenchDir dir;
    sqlite3* db = nullptr;
    sqlite3_open((dir.path() / "plain.sqlite3").c_str(), &db);
    // The open BEGIN puts the whole fill into one transaction, a single commit instead of 10,000.
    // None of it is timed.
    sqlite3_exec(db, "CREATE TABLE scores(id TEXT PRIMARY KEY, name TEXT, score INTEGER); BEGIN;", nullptr, nullptr,
                 nullptr);
    for (int i = 0; i < kPlayers; ++i)
        sqlite3_exec(db,
                     ("INSERT INTO scores VALUES ('p" + std::to_string(i) + "', 'Player', " +
                      std::to_string(scoreOf(i)) + ")")
                         .c_str(),
                     nullptr, nullptr, nullptr);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        // Prepared inside the timed loop, so parsing and planning count. There is no index on
        // score: each pass reads all 10,000 rows to find the top 50.
        sqlite3_prepare_v2(db, "SELECT id, name, score FROM scores ORDER BY score DESC LIMIT 50", -1, &st, nullptr);
        int rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) ++rows;
        sqlite3_finalize(st);
        if (rows != kBoard) state.SkipWithError("the board is short");
    }
    sqlite3_close(db);
}

void BM_PostgresPlainWrite10000Scores(benchmark::State& state) {
    PGconn* c = PQconnectdb(pgConninfo());
    int round = 0;
    for (auto _ : state) {
        // The id keeps the table apart from those of other runs on the same server, and the round
        // from those of earlier iterations.
        const std::string table = "bench_scores_" + platform::DocumentCodec::newId() + std::to_string(round++);
        PQclear(PQexec(c, ("CREATE TABLE " + table + "(id TEXT PRIMARY KEY, name TEXT, score BIGINT)").c_str()));
        const std::string sql = "INSERT INTO " + table + " VALUES ($1, $2, $3::bigint)";
        for (int i = 0; i < kPlayers; ++i) {
            const std::string id = "p" + std::to_string(i), name = "Player" + std::to_string(i),
                              score = std::to_string(scoreOf(i));
            const char* values[] = {id.c_str(), name.c_str(), score.c_str()};
            // Null types, lengths and formats mean text parameters whose types the server works
            // out, with the cast in the SQL fixing the third; the final 0 asks for text results.
            // Each call is a round trip and, outside a transaction block, a commit.
            PGresult* r = PQexecParams(c, sql.c_str(), 3, nullptr, values, nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_COMMAND_OK) state.SkipWithError("an insert failed");
            PQclear(r);
        }
        // Creating and dropping the table both fall inside the timed loop.
        PQclear(PQexec(c, ("DROP TABLE " + table).c_str()));
    }
    PQfinish(c);
    state.SetItemsProcessed(state.iterations() * kPlayers);
}

void BM_PostgresPlainTop50Of10000(benchmark::State& state) {
    PGconn* c = PQconnectdb(pgConninfo());
    const std::string table = "bench_board_" + platform::DocumentCodec::newId();
    // Fills the table in one statement with the formula of scoreOf, so a change there has to be
    // made here too. generate_series includes both ends: 0 to 9999 is 10,000 rows.
    PQclear(PQexec(c, ("CREATE TABLE " + table +
                       " AS SELECT 'p' || i AS id, 'Player' || i AS name, (i * 7919) % 100003 AS score"
                       " FROM generate_series(0, 9999) AS i")
                          .c_str()));
    const std::string sql = "SELECT id, name, score FROM " + table + " ORDER BY score DESC LIMIT 50";
    for (auto _ : state) {
        PGresult* r = PQexec(c, sql.c_str());
        // A failed query has 0 tuples, so this check catches it as well.
        if (PQntuples(r) != kBoard) state.SkipWithError("the board is short");
        PQclear(r);
    }
    PQclear(PQexec(c, ("DROP TABLE " + table).c_str()));
    PQfinish(c);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // These names build the benchmark names at registration and again at the ratio lookup; the two
    // spellings must agree.
    std::vector<std::string> backends{"Sqlite"};
    if (pgConninfo()) backends.push_back("Postgres");
    else std::printf("DESKBOUND_TEST_PG is not set: PostgreSQL is not measured\n");
    for (const std::string& backend : backends) {
        const bool postgres = backend == "Postgres";
        benchmark::RegisterBenchmark(("BM_" + backend + "StoreWrite10000Scores").c_str(), BM_StoreWrite10000Scores,
                                     postgres)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_" + backend + "StoreTop50Of10000").c_str(), BM_StoreTop50Of10000, postgres)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_" + backend + "PlainWrite10000Scores").c_str(),
                                     postgres ? BM_PostgresPlainWrite10000Scores : BM_SqlitePlainWrite10000Scores)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_" + backend + "PlainTop50Of10000").c_str(),
                                     postgres ? BM_PostgresPlainTop50Of10000 : BM_SqlitePlainTop50Of10000)
            ->Unit(benchmark::kMillisecond);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const std::string& backend : backends)
        for (const char* work : {"Write10000Scores", "Top50Of10000"}) {
            // A benchmark left out by a command-line filter has no time here, and its pair is then
            // skipped.
            const auto store = reporter.times.find("BM_" + backend + "Store" + work);
            const auto plain = reporter.times.find("BM_" + backend + "Plain" + work);
            if (store == reporter.times.end() || plain == reporter.times.end()) continue;
            // Above 1 the store is slower: 2.00 means it took twice the time of plain SQL.
            std::printf("%s store / plain SQL, %s: %.2f\n", backend.c_str(), work, store->second / plain->second);
        }
    benchmark::Shutdown();
    return 0;
}
