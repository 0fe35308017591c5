#pragma once
// The live event's cloud tables on the document store: the server-time
// check, the gate, the event document, joining an open table or creating one
// filled with generated opponents, the player's document, loading a table
// into the local mirror, score uploads and the finished mark. Held by
// FirebaseCustomController, which forwards the operations under their names.
//
// Layout: root/eventDoc/"tables"/databaseKey/"players"/playerId. The root is
// "live_ops", or "test_users" in the development test mode and in a test
// build. Each player writes only the player's own documents: the player's
// own row under the install's id, and, for a table the player created, the
// table document and its opponents.
//
// Every write is checked: a join whose writes fail releases the loader and
// the event button and forgets the seat; points wait in "liveEventTempScore"
// until a write of them is confirmed, and are sent in batches under a
// sequence number the row keeps ("ScoreSeq"), so that a write replayed after
// a restart counts its points once; a table that could not be read is never
// taken for a table without the player (reads are retried).

#include "engine/util/DateTime.h"
#include "engine/util/TimeSpan.h"
#include "game/liveops/LeaderboardPeopleSO.h"
#include "game/liveops/LiveEventOpponents.h"
#include "game/liveops/LiveOpsField.h"
#include "platform/docstore/DocumentStore.h"
#include "platform/docstore/PlayerTextRules.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Behaviour;
}

namespace game {

class LiveEventSchedule;

class LiveEventTables {
public:
    enum class loadUsersOrigin { LiveOpsOldFinish = 0, LiveOpsCurrentFinish = 1, LiveOpsStart = 2, LiveOpsRefresh = 3, LiveOpsOldContinue = 4 };

    static constexpr const char* kDatabaseKey = "databaseKey";
    static constexpr const char* kDbEndDateKey = "DB_liveOpsEndDate";
    static constexpr const char* kEventNameKey = "eventName";
    static constexpr const char* kTempScoreKey = "liveEventTempScore";         // the points whose write is unconfirmed
    static constexpr const char* kScoreBatchKey = "liveEventScoreBatch";       // of them, those being sent
    static constexpr const char* kScoreSequenceKey = "liveEventScoreSequence"; // the batch's sequence
    static constexpr std::int64_t kMaxClockOffsetMillis = 10000;
    static constexpr int kSearchLimit = 10;
    static constexpr std::size_t kMaxNameLength = platform::PlayerTextRules::kMaxNameCodePoints; // code points

    // `host` runs the retries' waits; the schedule is asked by the gate.
    LiveEventTables(engine::Behaviour& host, LiveEventSchedule& schedule);
    ~LiveEventTables();
    LiveEventTables(const LiveEventTables&) = delete;
    LiveEventTables& operator=(const LiveEventTables&) = delete;

    // The store; null: the platform's.
    std::shared_ptr<platform::DocumentStore> documents;

    std::string rootCollectionName = "test_users";
    bool _rootCollectionNameSet = false;
    std::string eventName;
    std::string databaseKey;
    std::string tablesCollName = "tables";
    std::string playersCollName = "players";
    bool liveOpsRemoteConfigLoaded = false;
    bool liveOpsPlayerLoggedIn = false;
    LeaderboardPeopleSO liveOpsLeaderboardData;
    LiveEventOpponents opponents;
    engine::DateTime scoreUpdateTime;
    engine::TimeSpan howLongUntilRefreshLiveOps = engine::TimeSpan::fromSeconds(30);
    bool shouldRefreshscores = false;
    float retryDelaySeconds = 10;
    int maxReadRetries = 5;

    std::string GetRootCollectionName();
    // Compares the device clock with the store's; more than 10 s apart
    // blocks the event logic for the run.
    void CheckServerTime();
    void LiveOpsRemoteConfigLoaded();
    void LiveOpsPlayerLoggedIn();
    void TryActivateLiveOps();
    void SetupEventNameOnFirestore();
    void OptedInLiveOpsEvent();
    void LoadUsersFromDatabase(loadUsersOrigin origin);
    void UpdateScoreLiveOps(int points);
    void LiveOpsFinished();
    void SetDatabaseFinishedAfterReward();
    void RefreshLiveOpsDatabase();
    void CheckRefresh();
    std::string getNameByID(const std::string& id) const;

    // The store's document id of an event name: the name's characters that
    // a path may hold, the others replaced (":" by "-").
    static std::string eventDocumentId(const std::string& name);
    // A name as it may stand in a row (PlayerTextRules::playerName); empty
    // when nothing printable is left.
    static std::string cleanName(const std::string& name);
    // An avatar link as it may be shown: https links with a well-formed host
    // (PlayerTextRules::httpsHost) and "localAvatar"; anything else is none.
    static std::string cleanAvatar(const std::string& link);

    std::string tablesPath();
    std::string playersPath();

    // The join in progress ends: the loader and the button are released.
    bool joining() const { return joining_; }
    bool uploading() const { return uploadInFlight_; }

private:
    platform::DocumentStore* store();
    const LiveOpsField& settings() const;
    void later(float seconds, std::function<void()> work);
    template <class F> auto guarded(F f);

    void searchTables(engine::DateTime serverNow);
    void tryTable(std::vector<platform::StoredDocument> tables, std::size_t index, engine::DateTime serverNow);
    void createTable();
    void writePlayer(bool newTable);
    void addBots();
    void finishNewTable(int attempt);
    void joinFailed(const std::string& why);
    void readTable(loadUsersOrigin origin, int attempt);
    void tableLoaded(loadUsersOrigin origin, std::vector<platform::StoredDocument> rows);
    void uploadPending();
    void readOwnRow(int attempt);
    void sendBatch(const std::string& path, const platform::StoredDocument& row, int attempt);
    void batchApplied(int score, int points);
    void writeFinishedAt(const std::string& path, int attempt);
    std::string playerName();
    LeaderboardPerson* localPerson();

    engine::Behaviour& host_;
    LiveEventSchedule& schedule_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    bool joining_ = false;
    bool uploadInFlight_ = false;
    int confirmedScore_ = 0; // the score last confirmed by this player's own write
    int loadSequence_ = 0;
};

} // namespace game
