// Points reach the player's row once however the game stops: the store view
// dies at a chosen point of an upload, as a killed process would, the engine
// is dropped and started again from what was persisted (the settings file
// and the store), and the next load finishes the upload. On every backend.

#include "LiveEventFixture.h"

namespace liveevent_test {
namespace {

using platform::Fields;
using platform::Precondition;
using platform::StoreQuery;
using platform::StoreResult;
using platform::WriteMode;

enum class Kill { BeforeTheWrite, AfterTheWrite, AfterTheLowering };

// A view that stops at `kill`: from then on no call goes out and no answer
// comes back. The points' write is the merge that carries "ScoreSeq".
class DyingView : public DocumentStore {
public:
    DyingView(std::shared_ptr<DocumentStore> inner, Kill kill) : inner_(std::move(inner)), kill_(kill) {}

    bool dead() const { return *dead_; }
    // The answer the store gave the killed write (AfterTheWrite).
    std::optional<StoreStatus> killedWrite() const { return *killedWrite_; }

    std::string ownerId() const override { return inner_->ownerId(); }
    void get(const std::string& path, std::function<void(StoreResult<std::optional<StoredDocument>>)> done) override {
        if (!*dead_) inner_->get(path, unlessDead(std::move(done)));
    }
    void set(const std::string& path, const Fields& fields, WriteMode mode, const Precondition& precondition,
             std::function<void(StoreStatus)> done) override {
        if (*dead_) return;
        if (mode == WriteMode::Merge && fields.count("ScoreSeq") && kill_ != Kill::AfterTheLowering) {
            *dead_ = true;
            if (kill_ == Kill::BeforeTheWrite) return;
            inner_->set(path, fields, mode, precondition, [answer = killedWrite_](StoreStatus s) { *answer = s; });
            return;
        }
        inner_->set(path, fields, mode, precondition, unlessDead(std::move(done)));
    }
    void add(const std::string& path, const Fields& fields, std::function<void(StoreResult<std::string>)> done) override {
        if (!*dead_) inner_->add(path, fields, unlessDead(std::move(done)));
    }
    void query(const std::string& path, const StoreQuery& query,
               std::function<void(StoreResult<std::vector<StoredDocument>>)> done) override {
        if (!*dead_) inner_->query(path, query, unlessDead(std::move(done)));
    }
    void count(const std::string& path, std::function<void(StoreResult<std::int64_t>)> done) override {
        if (!*dead_) inner_->count(path, unlessDead(std::move(done)));
    }
    void remove(const std::string& path, std::function<void(StoreStatus)> done) override {
        if (!*dead_) inner_->remove(path, unlessDead(std::move(done)));
    }
    void serverTime(std::function<void(StoreResult<platform::StoreTime>)> done) override {
        if (!*dead_) inner_->serverTime(unlessDead(std::move(done)));
    }

private:
    template <class R> std::function<void(R)> unlessDead(std::function<void(R)> done) {
        return [dead = dead_, done = std::move(done)](R r) {
            if (!*dead && done) done(std::move(r));
        };
    }

    std::shared_ptr<DocumentStore> inner_;
    Kill kill_;
    std::shared_ptr<bool> dead_ = std::make_shared<bool>(false);
    std::shared_ptr<std::optional<StoreStatus>> killedWrite_ = std::make_shared<std::optional<StoreStatus>>();
};

class LiveEventPointsOnceTest : public LiveEventFixture, public ::testing::WithParamInterface<StoreMaker> {
protected:
    void SetUp() override {
        LiveEventFixture::SetUp();
        if (GetParam().needsPostgres) DESKBOUND_NEED_POSTGRES();
        useStore(GetParam());
        tables().documents = views(game::Constants::GetMyID());
    }
    // The engine dropped and started again on the same data folder and store;
    // the seat is taken from the settings, and the table loaded as at a start.
    void restartAndLoad() {
        awaitStoreAnswers();
        restartEngine();
        engine->loop().setFixedFrameStep(kStep);
        build();
        addLiveEvent();
        tables().eventName = kEvent;
        tables().databaseKey = store().getString("databaseKey");
        tables().RefreshLiveOpsDatabase();
        settle();
    }
    int64_t score() { return intOf(myRow().value_or(StoredDocument{}), "Score"); }
    int64_t mirroredScore() {
        for (const game::LeaderboardPerson& p : tables().liveOpsLeaderboardData.listOfPeople)
            if (p.isLocalPerson) return p.statValue;
        return -1;
    }

    static constexpr const char* kEvent = "Spring_D_02-03-2026_00:00_07-03-2026_00:00";
};

TEST_P(LiveEventPointsOnceTest, AKillAtEachPointOfAnUploadCountsItsPointsOnce) {
    tables().eventName = kEvent;
    optIn();
    int64_t expected = score();
    ASSERT_GE(expected, 0);
    struct Case {
        const char* name;
        Kill kill;
        int points;
    };
    const Case cases[] = {
        {"before the write", Kill::BeforeTheWrite, 11},
        {"after the write, before the points are lowered", Kill::AfterTheWrite, 23},
        {"after the points are lowered", Kill::AfterTheLowering, 37},
        {"after the write again, on a row that took batches", Kill::AfterTheWrite, 41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = std::make_shared<DyingView>(tables().documents, c.kill);
        tables().documents = view;
        backend->UpdateScoreLiveOps(c.points);
        settle();
        EXPECT_EQ(view->dead(), c.kill != Kill::AfterTheLowering);
        if (c.kill == Kill::AfterTheWrite) {
            ASSERT_EQ(view->killedWrite(), StoreStatus::Ok);
            EXPECT_EQ(score(), expected + c.points) << "the write landed";
        }
        if (c.kill == Kill::BeforeTheWrite) {
            EXPECT_EQ(score(), expected);
        }
        EXPECT_EQ(store().getInt("liveEventTempScore"), c.kill == Kill::AfterTheLowering ? 0 : c.points)
            << "the points wait in the settings until their write is confirmed";
        expected += c.points;

        restartAndLoad();
        EXPECT_EQ(score(), expected);
        EXPECT_EQ(store().getInt("liveEventTempScore"), 0);
        EXPECT_EQ(mirroredScore(), expected) << "the loaded table shows it too";

        restartAndLoad(); // and a later start adds nothing
        EXPECT_EQ(score(), expected);
    }
}

TEST_P(LiveEventPointsOnceTest, PointsAnOlderVersionLeftWaitingAreSentOnce) {
    tables().eventName = kEvent;
    optIn();
    const int64_t start = score();
    // An older version's row (no sequence) and its waiting points (the plain count).
    Fields row = myRow()->fields;
    row.erase("ScoreSeq");
    std::optional<StoreStatus> written;
    tables().documents->set(tables().playersPath() + "/" + game::Constants::GetMyID(), row, WriteMode::Replace,
                            Precondition::none(), [&](StoreStatus s) { written = s; });
    settle();
    ASSERT_EQ(written, StoreStatus::Ok);
    store().setInt("liveEventTempScore", 25);
    for (const char* key : {"liveEventScoreBatch", "liveEventScoreSequence"}) store().deleteKey(key);
    ASSERT_TRUE(store().save());

    restartAndLoad();
    EXPECT_EQ(score(), start + 25);
    EXPECT_EQ(store().getInt("liveEventTempScore"), 0);
    restartAndLoad();
    EXPECT_EQ(score(), start + 25);
}

INSTANTIATE_TEST_SUITE_P(Stores, LiveEventPointsOnceTest, ::testing::ValuesIn(storeMakers()),
                         [](const ::testing::TestParamInfo<StoreMaker>& param) { return param.param.name; });

} // namespace
} // namespace liveevent_test
