// The document store's behaviour on each backend: SQLite always, PostgreSQL
// when DESKBOUND_TEST_PG holds a server's connection string (under CI=true a
// missing server fails). Every test works under a root collection of its
// own, so runs against one shared server do not meet.
#include "PlatformTestUtil.h"

#include "platform/docstore/DocumentCodec.h"
#include "platform/docstore/PostgresDocumentStore.h"
#include "platform/docstore/SqliteDocumentStore.h"
#include "support/PostgresTestServer.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>

using namespace platform_test;
using platform::DocumentStore;
using platform::FieldValue;
using platform::Fields;
using platform::Precondition;
using platform::StoredDocument;
using platform::StoreQuery;
using platform::StoreStatus;
using platform::StoreTime;
using platform::WriteMode;

namespace {

// Runs one set of store tests against two backends: the suite's parameter decides which store
// open() builds, and the test bodies then work through the DocumentStore interface, apart from one
// that plants a raw row. Store calls answer through callbacks on later frames, so the fixture's
// helpers make a call, run frames until the callback fires and return the answer as a plain value.
// Stores opened in one test share a database, which lets two owners, or one owner on two devices,
// meet over the same document. The race test needs two calls under way at once, so it calls the
// stores directly and waits for the answers itself.
enum class Backend { Sqlite, Postgres };

// GoogleTest appends this to each instantiated test, so a failure ends in /Sqlite or /Postgres
// instead of an index. The suffixes have to be unique and free of spaces and punctuation.
std::string backendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}

} // namespace

// PlatformFixture already brings in the testing::Test base, so the parameter comes from
// WithParamInterface; TestWithParam would add a second one.
class DocumentStoreTest : public PlatformFixture, public ::testing::WithParamInterface<Backend> {
protected:
    void SetUp() override {
        if (GetParam() == Backend::Postgres) {
            // Has to stand ahead of the dereference below, because without a server there is no
            // connection string to take.
            DESKBOUND_NEED_POSTGRES();
            pg_ = *test_support::postgresServer();
        }
    }

    // A store for `owner`; the stores of one test share one database.
    std::unique_ptr<DocumentStore> open(const std::string& owner) {
        // The tests compare owners with the store's ownerId() and not with this string, so they do
        // not rely on the two being equal.
        if (GetParam() == Backend::Postgres) return std::make_unique<platform::PostgresDocumentStore>(pg_, owner);
        // The file name is the same on each call, so a second open() in a test sees what the first
        // store wrote.
        return std::make_unique<platform::SqliteDocumentStore>(tmp.path() / "documents.sqlite3", owner);
    }

    // Runs one call and the frames until its answer; the answer never comes inside the call.
    template <class R, class Call> R await(Call&& call) {
        // Stays empty until the callback runs, which lets the checks below tell an answer that
        // came too early from one that never came.
        std::optional<R> answer;
        call([&](R r) { answer = std::move(r); });
        // EXPECT and not ASSERT, because ASSERT returns without a value and would not compile in a
        // function that returns R.
        EXPECT_FALSE(answer) << "answered inside the call";
        EXPECT_TRUE(framesUntil([&] { return answer.has_value(); })) << "no answer";
        // With no answer the failure is already recorded, and the caller gets a default R to go on
        // with. R must therefore be default-constructible.
        return answer.value_or(R{});
    }
    // Left at its defaults, this overwrites the whole document without any condition; a merge or a
    // precondition has to be asked for.
    StoreStatus set(DocumentStore& s, const std::string& path, const Fields& f, WriteMode mode = WriteMode::Replace,
                    const Precondition& pre = Precondition::none()) {
        return await<StoreStatus>([&](auto done) { s.set(path, f, mode, pre, done); });
    }
    // The answer has two layers: the status says whether the read worked, and the optional inside
    // says whether there was a document. Check the status first, since an empty optional means
    // absence only when the status is Ok.
    platform::StoreResult<std::optional<StoredDocument>> get(DocumentStore& s, const std::string& path) {
        return await<platform::StoreResult<std::optional<StoredDocument>>>([&](auto done) { s.get(path, done); });
    }
    platform::StoreResult<std::string> add(DocumentStore& s, const std::string& collection, const Fields& f) {
        return await<platform::StoreResult<std::string>>([&](auto done) { s.add(collection, f, done); });
    }
    // The default query has no filter, order or limit and so returns the whole collection in
    // creation order.
    platform::StoreResult<std::vector<StoredDocument>> query(DocumentStore& s, const std::string& collection,
                                                             const StoreQuery& q = {}) {
        return await<platform::StoreResult<std::vector<StoredDocument>>>(
            [&](auto done) { s.query(collection, q, done); });
    }
    platform::StoreResult<std::int64_t> count(DocumentStore& s, const std::string& collection) {
        return await<platform::StoreResult<std::int64_t>>([&](auto done) { s.count(collection, done); });
    }
    StoreStatus remove(DocumentStore& s, const std::string& path) {
        return await<StoreStatus>([&](auto done) { s.remove(path, done); });
    }
    platform::StoreResult<StoreTime> serverTime(DocumentStore& s) {
        return await<platform::StoreResult<StoreTime>>([&](auto done) { s.serverTime(done); });
    }

    // Keeps the order of the documents, so comparing the result with a list checks their order as
    // well as which ones came back.
    static std::vector<std::string> ids(const std::vector<StoredDocument>& docs) {
        std::vector<std::string> out;
        for (const auto& d : docs) out.push_back(d.id);
        return out;
    }
    // The test machine's clock in Unix milliseconds, the unit of StoreTime::unixMillis. A server's
    // clock may differ, so compare the two only with a tolerance.
    static std::int64_t nowMillis() {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }

    // GoogleTest builds a new fixture object for each test, so each gets a fresh id. The root is a
    // single path segment, and segments alternate between collection and document: root names a
    // collection, root/a a document and root/spring/players a collection again.
    const std::string root = "t" + platform::DocumentCodec::newId();
    // The server's connection string, set by SetUp() for PostgreSQL and left empty for SQLite.
    std::string pg_;
};

// Fields are compared as whole maps. A FieldValue is equal only when it holds the same type as
// well as the same value, so an integer that came back as a double would fail here.
TEST_P(DocumentStoreTest, SetGetMergeAndReplaceKeepEveryFieldType) {
    auto store = open("alice");
    const std::string path = root + "/spring/players/alice";
    // The values are picked to show a loss: 1 << 40 does not fit in 32 bits, the name holds a
    // two-byte UTF-8 letter, 0.25 is exact in binary so equality is fair, and the time ends in 123
    // ms, which rounding to seconds would drop.
    const Fields all{{"Name", std::string("Alice \xC3\xA9")}, {"Bot", false},          {"Score", std::int64_t{1} << 40},
                     {"Ratio", 0.25},                       {"Nothing", FieldValue{}}, {"At", StoreTime{1766000000123}}};
    ASSERT_EQ(set(*store, path, all), StoreStatus::Ok);
    auto read = get(*store, path);
    ASSERT_TRUE(read.ok());
    ASSERT_TRUE(read.value);
    EXPECT_EQ(read.value->id, "alice");
    EXPECT_EQ(read.value->owner, store->ownerId());
    EXPECT_EQ(read.value->fields, all);

    // A merge touches only the fields it names: Score goes from 1 << 40 to 7, Finished is added
    // and the other five stay, so the document grows from six fields to seven.
    ASSERT_EQ(set(*store, path, {{"Score", std::int64_t{7}}, {"Finished", true}}, WriteMode::Merge), StoreStatus::Ok);
    Fields merged = all;
    merged["Score"] = std::int64_t{7};
    merged["Finished"] = true;
    EXPECT_EQ(get(*store, path).value->fields, merged);

    ASSERT_EQ(set(*store, path, {{"Score", std::int64_t{8}}}), StoreStatus::Ok);
    EXPECT_EQ(get(*store, path).value->fields, (Fields{{"Score", std::int64_t{8}}})) << "replace drops the rest";

    ASSERT_EQ(set(*store, root + "/spring/players/new", {{"Full", false}}, WriteMode::Merge), StoreStatus::Ok)
        << "a merge creates a missing document";
    auto absent = get(*store, root + "/spring/players/nobody");
    EXPECT_EQ(absent.status, StoreStatus::Ok);
    EXPECT_FALSE(absent.value) << "absent is Ok without a document";
}

// A ServerTimestamp is written as a marker without a value; the store puts in its own time, and
// the field reads back as a StoreTime.
TEST_P(DocumentStoreTest, ServerTimestampsReadBackAsTheStoresTime) {
    auto store = open("alice");
    const std::int64_t before = nowMillis();
    // Here the root is the document's id inside a collection that all runs share, so the id alone
    // keeps runs apart.
    ASSERT_EQ(set(*store, "timestamps/" + root, {{"ts", platform::ServerTimestamp{}}}, WriteMode::Merge),
              StoreStatus::Ok);
    auto read = get(*store, "timestamps/" + root);
    ASSERT_TRUE(read.ok() && read.value);
    const auto* ts = std::get_if<StoreTime>(&read.value->fields.at("ts"));
    ASSERT_TRUE(ts) << "a server timestamp reads back as a time";
    // Allows ten seconds either way, because the store's clock may run ahead of or behind the
    // test's. The conversion to double loses nothing, as millisecond times are far below 2^53.
    EXPECT_NEAR(static_cast<double>(ts->unixMillis), static_cast<double>(before), 10000.0);

    auto now = serverTime(*store);
    ASSERT_TRUE(now.ok());
    // Both times come from the store, so no tolerance is needed. They may be equal when the write
    // and this call fall in the same millisecond.
    EXPECT_GE(now.value.unixMillis, ts->unixMillis);
    EXPECT_NEAR(static_cast<double>(now.value.unixMillis), static_cast<double>(nowMillis()), 10000.0);
}

TEST_P(DocumentStoreTest, AddMakesDistinctIdsOwnedByTheCallerAndCountAndRemoveFollow) {
    auto store = open("alice");
    const std::string players = root + "/spring/tables/t1/players";
    std::vector<std::string> made;
    for (int i = 0; i < 3; ++i) {
        auto added = add(*store, players, {{"Bot", true}, {"Score", std::int64_t{i}}});
        ASSERT_TRUE(added.ok());
        // The id the store made must be usable as a path segment, since callers build the
        // document's path from it as the lines below do.
        EXPECT_TRUE(platform::isDocumentPath(players + "/" + added.value)) << added.value;
        made.push_back(added.value);
    }
    EXPECT_NE(made[0], made[1]);
    EXPECT_EQ(ids(query(*store, players).value), made) << "without an order: creation order";
    EXPECT_EQ(get(*store, players + "/" + made[1]).value->owner, store->ownerId());
    EXPECT_EQ(count(*store, players).value, 3);
    // A collection that was never written to is not an error; it counts as empty.
    EXPECT_EQ(count(*store, root + "/other").value, 0);

    EXPECT_EQ(remove(*store, players + "/" + made[1]), StoreStatus::Ok);
    EXPECT_EQ(remove(*store, players + "/" + made[1]), StoreStatus::Ok) << "removing what is gone";
    EXPECT_FALSE(get(*store, players + "/" + made[1]).value);
    EXPECT_EQ(count(*store, players).value, 2);
    // Two players still lie under tables/t1, but no document t1 was ever written, so the tables
    // collection itself is empty.
    EXPECT_EQ(count(*store, root + "/spring/tables").value, 0) << "a sub-collection is not its parent's document";
}

TEST_P(DocumentStoreTest, QueriesFilterOrderAndLimit) {
    auto store = open("alice");
    const std::string tables = root + "/spring/tables";
    struct Row {
        const char* id;
        FieldValue full;
        std::int64_t score;
    };
    // Row d holds the integer 0 in Full where the others hold a boolean. SQLite has no boolean
    // type of its own, so the store has to keep 0 and false apart. The scores do not follow the
    // order of the ids, so an ignored ordering shows.
    for (const Row& r : {Row{"a", false, 30}, Row{"b", true, 50}, Row{"c", false, 10}, Row{"d", std::int64_t{0}, 40},
                         Row{"e", false, 20}})
        ASSERT_EQ(set(*store, tables + "/" + r.id, {{"Full", r.full}, {"Score", r.score}}), StoreStatus::Ok);
    // Has no Score, to show where a document without the ordering field ends up.
    ASSERT_EQ(set(*store, tables + "/f", {{"Full", false}}), StoreStatus::Ok);

    struct Case {
        const char* name;
        StoreQuery query;
        std::vector<std::string> expected;
    };
    // A query lists its filter, order field, descending flag and limit; an empty order field means
    // creation order and a limit of 0 means no limit. Descending by score gives b 50, d 40, a 30,
    // and the limit of 3 cuts there. Document f has no score and comes last in both directions, so
    // it does not count as lowest when ascending.
    const std::vector<Case> cases{
        {"all, creation order", {}, {"a", "b", "c", "d", "e", "f"}},
        {"open tables", {{{"Full", false}}, "", false, 0}, {"a", "c", "e", "f"}},
        {"false is not the integer 0", {{{"Full", std::int64_t{0}}}, "", false, 0}, {"d"}},
        {"open tables, first two", {{{"Full", false}}, "", false, 2}, {"a", "c"}},
        {"top three by score, missing last", {{}, "Score", true, 3}, {"b", "d", "a"}},
        {"ascending, missing last", {{}, "Score", false, 0}, {"c", "e", "a", "d", "b", "f"}},
        {"filter and order", {{{"Full", false}}, "Score", true, 0}, {"a", "e", "c", "f"}},
        {"no match", {{{"Full", std::string("false")}}, "", false, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = query(*store, tables, c.query);
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(ids(result.value), c.expected);
    }
}

// BadPath is the answer for bad field names and for values that cannot be stored too, not only for
// bad paths.
TEST_P(DocumentStoreTest, BadPathsAndFieldNamesAreRefusedBeforeTheStore) {
    auto store = open("alice");
    // Among these, root and root/a/b are well formed but name collections, since they have an odd
    // number of segments. The others break a rule for segments: dots that climb, a space, an empty
    // segment, 129 characters, or quotes and SQL text.
    for (const std::string& bad : {std::string(""), root, root + "/a/b", root + "/../x", root + "/a b",
                                  root + "//x", "x/" + std::string(129, 'a'), root + "/x'; DROP TABLE documents; --"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(set(*store, bad, {{"Score", std::int64_t{1}}}), StoreStatus::BadPath);
        EXPECT_EQ(get(*store, bad).status, StoreStatus::BadPath);
        EXPECT_EQ(remove(*store, bad), StoreStatus::BadPath);
    }
    EXPECT_EQ(add(*store, root + "/a", {}).status, StoreStatus::BadPath) << "add takes a collection";
    // Two segments name a document, and a query needs a collection.
    EXPECT_EQ(query(*store, root + "/a").status, StoreStatus::BadPath);
    EXPECT_EQ(count(*store, "").status, StoreStatus::BadPath);

    // A valid document path, so whatever is refused from here on is refused for its field name or
    // value.
    const std::string doc = root + "/a";
    // The dot, quote and bracket have a meaning in JSON path expressions, where a name holding
    // them could point at something else. Each name is tried in the written fields, the filter,
    // the order and the precondition.
    for (const std::string& field : {std::string(""), std::string("a.b"), std::string("x\"]"), std::string(200, 'f')}) {
        SCOPED_TRACE(field);
        EXPECT_EQ(set(*store, doc, {{field, true}}), StoreStatus::BadPath);
        EXPECT_EQ(query(*store, root, {{{field, true}}, "", false, 0}).status, StoreStatus::BadPath);
        // As an order field the empty name is legal: it means that no order was asked for.
        if (!field.empty()) {
            EXPECT_EQ(query(*store, root, {{}, field, false, 0}).status, StoreStatus::BadPath);
        }
        // The written fields are empty here, so only the name inside the precondition can cause
        // the refusal.
        EXPECT_EQ(set(*store, doc, {}, WriteMode::Merge, Precondition::fieldEquals(field, true)),
                  StoreStatus::BadPath);
    }
    // JSON has no way to write NaN. The field name is fine, so it is the value that is refused.
    EXPECT_EQ(set(*store, doc, {{"Ratio", std::numeric_limits<double>::quiet_NaN()}}), StoreStatus::BadPath);
    EXPECT_FALSE(get(*store, doc).value) << "nothing refused was written";
}

// The steps build on each other: the document is absent at first, is then created with Full false,
// and is changed only by the writes whose condition holds. Keep their order when adding a step.
TEST_P(DocumentStoreTest, PreconditionsHoldOrTheWriteIsRefused) {
    auto store = open("alice");
    const std::string doc = root + "/spring/tables/t1";
    EXPECT_EQ(set(*store, doc, {{"Full", true}}, WriteMode::Merge, Precondition::exists()),
              StoreStatus::ConditionFailed);
    EXPECT_EQ(set(*store, doc, {{"Full", false}}, WriteMode::Merge, Precondition::fieldEquals("Full", false)),
              StoreStatus::ConditionFailed)
        << "a missing document has no field";
    // A merge without a condition would have created the document, so this shows that the two
    // refused merges left nothing behind.
    EXPECT_FALSE(get(*store, doc).value);
    EXPECT_EQ(set(*store, doc, {{"Full", false}}, WriteMode::Replace, Precondition::missing()), StoreStatus::Ok);
    EXPECT_EQ(set(*store, doc, {{"Full", false}}, WriteMode::Replace, Precondition::missing()),
              StoreStatus::ConditionFailed);
    EXPECT_EQ(set(*store, doc, {{"Full", true}}, WriteMode::Merge, Precondition::fieldEquals("Full", true)),
              StoreStatus::ConditionFailed);
    // The same write as the one before, but expecting false, the value actually stored. It passes
    // and turns Full to true.
    EXPECT_EQ(set(*store, doc, {{"Full", true}}, WriteMode::Merge, Precondition::fieldEquals("Full", false)),
              StoreStatus::Ok);
    EXPECT_EQ(set(*store, doc, {{"n", std::int64_t{1}}}, WriteMode::Merge, Precondition::exists()), StoreStatus::Ok);
    // Only the accepted writes show: Full from the fieldEquals merge and n from the exists merge.
    EXPECT_EQ(get(*store, doc).value->fields, (Fields{{"Full", true}, {"n", std::int64_t{1}}}));
}

TEST_P(DocumentStoreTest, TwoPlayersRacingForOneWriteOneWins) {
    auto alice = open("alice");
    auto bob = open("bob");
    // Both claim the same seats at once: each seat goes to exactly one, who owns it.
    struct Claim {
        // The answers for one seat, a for Alice and b for Bob, each empty until its callback has
        // run.
        std::optional<StoreStatus> a, b;
    };
    // Sized once and never resized afterwards, because the callbacks keep references to its
    // elements.
    std::vector<Claim> claims(12);
    auto seat = [&](std::size_t i) { return root + "/spring/seats/s" + std::to_string(i); };
    for (std::size_t i = 0; i < claims.size(); ++i) {
        // Alice calls first for even seats and Bob for odd ones, so neither store has the head
        // start every time.
        auto& first = i % 2 ? *bob : *alice;
        auto& second = i % 2 ? *alice : *bob;
        auto& firstAnswer = i % 2 ? claims[i].b : claims[i].a;
        auto& secondAnswer = i % 2 ? claims[i].a : claims[i].b;
        // Calls the store directly, because the set() helper would wait for this answer and the
        // second claim would then come too late to race. The captured reference leads to the
        // element in claims, so it stays valid after this round of the loop ends.
        first.set(seat(i), {{"By", first.ownerId()}}, WriteMode::Replace, Precondition::missing(),
                  [&firstAnswer](StoreStatus s) { firstAnswer = s; });
        second.set(seat(i), {{"By", second.ownerId()}}, WriteMode::Replace, Precondition::missing(),
                   [&secondAnswer](StoreStatus s) { secondAnswer = s; });
    }
    // All 24 answers must be in before the loop below dereferences them, hence ASSERT.
    ASSERT_TRUE(framesUntil([&] {
        for (const Claim& c : claims)
            if (!c.a || !c.b) return false;
        return true;
    }));
    for (std::size_t i = 0; i < claims.size(); ++i) {
        SCOPED_TRACE(seat(i));
        const bool aliceWon = *claims[i].a == StoreStatus::Ok;
        // The loser gets ConditionFailed and not NotOwner, although the document now belongs to
        // someone else: the failed precondition is what gets reported.
        EXPECT_EQ(aliceWon ? *claims[i].b : *claims[i].a, StoreStatus::ConditionFailed);
        // If Alice did not win, Bob must have; this rules out a seat that both were refused.
        EXPECT_TRUE(aliceWon || *claims[i].b == StoreStatus::Ok);
        auto doc = get(*alice, seat(i));
        ASSERT_TRUE(doc.ok() && doc.value);
        EXPECT_EQ(doc.value->owner, aliceWon ? alice->ownerId() : bob->ownerId());
        // The field and the owner must name the same player, which would fail if parts of both
        // claims had been mixed.
        EXPECT_EQ(doc.value->fields.at("By"), FieldValue{doc.value->owner}) << "the winner's write, whole";
    }

    // One player on two devices: a counter moved on from the value both read is moved once.
    auto again = open("alice");
    const std::string counter = root + "/spring/counters/seats";
    ASSERT_EQ(set(*alice, counter, {{"Seats", std::int64_t{0}}}), StoreStatus::Ok);
    std::optional<StoreStatus> one, two;
    // Both writes expect 0. Whichever is applied first makes it 1, and the other then finds 1
    // where it expected 0 and is refused.
    alice->set(counter, {{"Seats", std::int64_t{1}}}, WriteMode::Merge,
               Precondition::fieldEquals("Seats", std::int64_t{0}), [&](StoreStatus s) { one = s; });
    again->set(counter, {{"Seats", std::int64_t{1}}}, WriteMode::Merge,
               Precondition::fieldEquals("Seats", std::int64_t{0}), [&](StoreStatus s) { two = s; });
    ASSERT_TRUE(framesUntil([&] { return one && two; }));
    // The comparisons add up as 0 or 1. One Ok here and one ConditionFailed below leave no room
    // for another status, such as Unavailable.
    EXPECT_EQ((*one == StoreStatus::Ok) + (*two == StoreStatus::Ok), 1);
    EXPECT_EQ((*one == StoreStatus::ConditionFailed) + (*two == StoreStatus::ConditionFailed), 1);
}

TEST_P(DocumentStoreTest, AnotherOwnersDocumentIsNotChanged) {
    auto alice = open("alice");
    auto bob = open("bob");
    const std::string doc = root + "/spring/tables/t1/players/alice";
    ASSERT_EQ(set(*alice, doc, {{"Name", std::string("Alice")}, {"Score", std::int64_t{10}}}), StoreStatus::Ok);
    EXPECT_EQ(set(*bob, doc, {{"Score", std::int64_t{99999}}}, WriteMode::Merge), StoreStatus::NotOwner);
    EXPECT_EQ(set(*bob, doc, {{"Score", std::int64_t{99999}}}), StoreStatus::NotOwner);
    // The condition holds, since the document exists, so what refuses the write is ownership. A
    // true precondition does not get around it.
    EXPECT_EQ(set(*bob, doc, {{"Score", std::int64_t{99999}}}, WriteMode::Merge, Precondition::exists()),
              StoreStatus::NotOwner);
    EXPECT_EQ(remove(*bob, doc), StoreStatus::NotOwner);
    auto read = get(*bob, doc);
    ASSERT_TRUE(read.ok() && read.value) << "reading another's document is allowed";
    // Still 10, so neither the merges nor the replace from Bob got through.
    EXPECT_EQ(read.value->fields.at("Score"), FieldValue{std::int64_t{10}});
    EXPECT_EQ(read.value->owner, alice->ownerId());
    EXPECT_EQ(set(*alice, doc, {{"Score", std::int64_t{11}}}, WriteMode::Merge), StoreStatus::Ok);
}

TEST_P(DocumentStoreTest, ReopeningKeepsTheDocuments) {
    const std::string doc = root + "/spring/players/alice";
    {
        // The inner block destroys this store before the next one opens, so the value read later
        // comes from the database and not from memory.
        auto store = open("alice");
        ASSERT_EQ(set(*store, doc, {{"Score", std::int64_t{42}}}), StoreStatus::Ok);
    }
    // The same owner name has to give the same owner again, or the merge at the end would be
    // answered with NotOwner.
    auto again = open("alice");
    auto read = get(*again, doc);
    ASSERT_TRUE(read.ok() && read.value);
    EXPECT_EQ(read.value->fields.at("Score"), FieldValue{std::int64_t{42}});
    EXPECT_EQ(set(*again, doc, {{"Score", std::int64_t{43}}}, WriteMode::Merge), StoreStatus::Ok)
        << "still its owner's";
}

TEST_P(DocumentStoreTest, AQueryLeavesOutAnUnreadableRowAndReturnsTheOthers) {
    auto alice = open("alice");
    const std::string players = root + "/spring/tables/t1/players";
    ASSERT_EQ(set(*alice, players + "/a", {{"Score", std::int64_t{30}}}), StoreStatus::Ok);
    // A row no store writes: a value without its type tag, as a player's own
    // call of the write function (or a damaged file) may leave it.
    const std::string unreadable = R"({"Score": 99999})";
    if (GetParam() == Backend::Postgres) {
        // A connection of the test's own, because the store would write the value with its type
        // tag.
        PGconn* c = PQconnectdb(pg_.c_str());
        const std::string path = players + "/b";
        // The values travel apart from the SQL text, so the apostrophe in the first one needs no
        // escaping.
        const char* params[] = {"mallory's secret", path.c_str(), unreadable.c_str()};
        // The null parameter types let the server infer them, and the final 0 asks for text
        // results, which PQgetvalue() then returns as a C string.
        PGresult* r = PQexecParams(c, "SELECT document_put($1, $2, $3::jsonb, NULL)", 3, nullptr, params, nullptr,
                                   nullptr, 0);
        // EXPECT, so that the result and the connection are still released below after a failure.
        EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r);
        // Reads the value only when there is exactly one row; PQgetvalue() returns null for a row
        // out of range, and a std::string must not be built from null.
        EXPECT_EQ(std::string(PQntuples(r) == 1 ? PQgetvalue(r, 0, 0) : ""), "ok");
        PQclear(r);
        PQfinish(c);
    } else {
        sqlite3* db = nullptr;
        // Opens the same file that open() gave to Alice's store, which stays open meanwhile.
        ASSERT_EQ(sqlite3_open((tmp.path() / "documents.sqlite3").c_str(), &db), SQLITE_OK);
        // Plain concatenation works because neither the paths nor the JSON text contain a single
        // quote.
        const std::string sql = "INSERT INTO documents(path, collection, id, owner, fields) VALUES ('" + players +
                                "/b', '" + players + "', 'b', 'mallory', '" + unreadable + "')";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // Written after the unreadable row, so that row lies in the middle and a query that stopped at
    // it would lose c.
    ASSERT_EQ(set(*alice, players + "/c", {{"Score", std::int64_t{10}}}), StoreStatus::Ok);

    struct Case {
        const char* name;
        StoreQuery query;
        std::vector<std::string> expected;
    };
    // By score, descending, a has 30 and c has 10. The untagged 99999 would lead that list if it
    // were taken for a score.
    const std::vector<Case> cases{
        {"creation order", {}, {"a", "c"}},
        {"by score", {{}, "Score", true, 0}, {"a", "c"}},
        {"filtered", {{{"Score", std::int64_t{10}}}, "", false, 0}, {"c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what earlier queries logged, so the count below covers this query alone.
        log.clear();
        auto result = query(*alice, players, c.query);
        ASSERT_TRUE(result.ok()) << "one bad row does not fail the table";
        EXPECT_EQ(ids(result.value), c.expected);
        // The untagged score does not match the filter, so the row is never among the results to
        // be read and nothing is logged. Without a filter the row is met and logged once.
        const bool filteredOut = c.query.whereEquals.has_value();
        EXPECT_EQ(log.count(players + "/b is unreadable and left out"), filteredOut ? 0u : 1u) << "one line";
    }
    EXPECT_EQ(get(*alice, players + "/b").status, StoreStatus::Unavailable) << "read alone, it is no absent document";
}

// Runs each TEST_P once per backend. Postgres stays listed even when there is no server; the check
// in SetUp() deals with that.
INSTANTIATE_TEST_SUITE_P(Backends, DocumentStoreTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         backendName);
