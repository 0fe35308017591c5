/*
 * Keeps the subsystem's mutable state in one struct, LiveOpsStatics, with a single instance,
 * liveOpsStatics, shared by the whole program. LiveOpsConstants adds no storage: its members are
 * references bound to fields of that instance, so a write under either name is seen at once under
 * the other. A new value therefore needs its field and starting value in the struct, and a
 * reference only if it should also be reachable as a constant. The initialisers are the state at
 * start and after a reset.
 */
#pragma once
// The offers, battle pass and live event subsystem's process-wide values: every mutable
// static of its classes is a field here, which the classes name through static
// references (`Class::name`), and its switches in `Constants` (through
// LiveOpsConstants). Main thread only; resetGameState puts each back to the value
// written here.

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Texture.h"
#include "engine/util/DateTime.h"
#include "game/GameState.h"
#include "game/ui/DialogIDs.h"
#include "game/ui/LevelDoneState.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game {

// The handles below only name these classes, so a declaration is enough here; a file that calls
// through a handle includes the class's own header.
class FirebaseCustomController;
class NewSpecialOffersManager;
class SpecialOfferController;
class LiveOpsController;

class BattlepassLevelDoneDialog;
class BattlepassCurrentStateDialog;

// Which video offer the rewarded-video offer dialog shows.
enum class SpecialOfferRewardedVideoType { Non_watchers = 0, Backup_offer_Level_Done = 1, Backup_offer_GamePlay = 2 };

// The explicit numbers keep each state's value fixed if the list is reordered. The starting state
// is Undetermined and not the zero value CanStart, so a state nobody has worked out yet does not
// read as permission to start.
enum class LiveOpsWorkdayEventState { CanStart = 0, InProgress = 1, ShouldPickUpReward = 2, Finished = 3, Undetermined = 4 };
// Seconds left, running, finished.
using CustomEventStructuresLiveOps = engine::Event<int, bool, bool>;
// A leaderboard picture is ready: player id, picture.
using LiveOpsAvatarTextureReady = engine::Event<std::string, std::shared_ptr<const engine::Texture>>;

struct LiveOpsStatics {
    bool battlePassEnabled = true;
    bool newBattlePassUser = true;
    bool rewardableBattlePassEnabled = false;
    bool freeRewardBattlePassEnabled = false;
    bool battlePassBought = false;
    // Starts at a real dialog, MainMenu, while kinoaFromDialogId further down starts at None; only
    // the latter can say that no dialog was recorded.
    DialogIDs purchaseBattlePassOpenedFrom = DialogIDs::MainMenu;
    bool spinTheWheelFromBattlePass = false;
    int battlePassActiveFieldID = -1;
    bool liveOpsEnabled = true;
    int LiveOpsKeyVariable = 1;
    int LiveOpsScore = 0;
    bool shouldStartLiveOps = false;
    // These three have no initialiser and begin at DateTime's own default, so they carry no event
    // time until one is written.
    engine::DateTime LiveOpsEventEndTime;
    engine::DateTime LiveOpsEventStartTime;
    engine::DateTime LiveOpsEventFinalStartTime;
    int64_t serverOffsetTimespan = 0;
    float timeWhenGameStarted = 0.0f;
    LiveOpsWorkdayEventState liveOpsWorkdayEventState = LiveOpsWorkdayEventState::Undetermined;
    // Starts null, so code that raises or subscribes has to make sure the event exists first.
    // Whoever holds a copy of the pointer keeps that event object alive even after this field is
    // reset or replaced.
    std::shared_ptr<CustomEventStructuresLiveOps> liveOpsTimerEvent;
    bool liveOpsTimerInitialized = false;
    // Starts at -1, which cannot be mistaken for a place or an index; the flag below starts false
    // to match.
    int playerLiveOpsLeaderboardPosition = -1;
    bool foundPlayerinLiveOpsLeaderboard = false;
    // LiveOpsRewardDialog reads this on closing: while it is true, the controller is told to
    // collect the reward.
    bool showLiveOpsFinishedDialog = false;
    std::string myPlayerName = "Player";
    std::string myAvatarUrl = "avatar://default";
    int LiveOpsOffsetTime = 2;
    bool cheatingDetected = false;
    // Read at each query by the callback that registerLiveOpsTypes gives to AnalyticsSources, so a
    // change takes effect without registering again.
    bool kinoa_enabled = true;
    DialogIDs kinoaFromDialogId = DialogIDs::None;
    std::string kinoaButtonLocation;
    std::string kinoaTemplateKey;
    std::string kinoaMainCtaButtonType;
    bool newSpecialOfferOpenedFromLevelComplete = false;
    int rollingOfferCurrentID = -1;
    // The three key names are ordinary mutable strings: assigning one changes the key for every
    // later reader until a reset restores the text written here.
    std::string starterPackJsonKey = "starter_pack_json_key";
    std::string special_offer_json_key = "special_offer_json_key";
    std::string tempPackJsonKey = "special_offer_temp_json_key";
    // From here to rewardedVideoType, and for the two battle pass dialog handles below,
    // LiveOpsConstants has no reference; these are reached through liveOpsStatics or through a
    // class's own static.
    LevelDoneState levelDoneState = LevelDoneState::FirstTime;
    // The handles start empty, and empty is a normal state: fetch the pointer with get() and test
    // it before use, as the dialogs do with their managers.
    engine::Handle<NewSpecialOffersManager> newSpecialOffersManager;
    engine::Handle<FirebaseCustomController> firebaseCustomController;
    bool crashlyticsLogEnabled = false; // crash-report log lines
    bool firebaseRemoteFetchCompleted = false; // the remote read ran in this run
    engine::Handle<SpecialOfferController> specialOfferController;
    engine::Handle<LiveOpsController> liveOpsController;
    // One-shot flag: closing the reward dialog clears it and then lets the level flow continue, so
    // it has to be set again for each opening from a level's end.
    bool leaderboardOpenedFromLevelDone = false;
    bool leaderboardNewEventFirstOpen = false; // the next leaderboard opening is a new table's first
    SpecialOfferRewardedVideoType rewardedVideoType = SpecialOfferRewardedVideoType::Non_watchers;
    std::shared_ptr<LiveOpsAvatarTextureReady> liveOpsAvatarTextureReady;
    bool liveOpsAvatarTextureReadyInitialized = false;

    engine::Handle<BattlepassLevelDoneDialog> battlepassLevelDoneDialog;
    engine::Handle<BattlepassCurrentStateDialog> battlepassCurrentStateDialog;

    // Compares field by field, so every field's type needs its own ==; adding one without it
    // deletes this operator and breaks the code that compares. Shared pointers are equal only when
    // they point to the same object, whatever that object contains.
    bool operator==(const LiveOpsStatics&) const = default;
};

// An inline variable, so every source file that includes this header uses the same object. It has
// to stay above LiveOpsConstants, whose references are initialised from its fields in order of
// definition.
inline StateOwner<LiveOpsStatics> liveOpsStatics{"liveops"};

// The offers, battle pass and live event switches under the names `Constants` gives them
// (Constants derives from this).
struct LiveOpsConstants {
    using LiveOpsWorkdayEventState = game::LiveOpsWorkdayEventState;
    using CustomEventStructuresLiveOps = game::CustomEventStructuresLiveOps;
    // A reference cannot be rebound, so these follow the fields only while the instance stays in
    // place: resetting has to assign new values into the object. Binding one to the wrong field of
    // the same type compiles without complaint, so check both names when adding a line.
    static inline bool& battlePassEnabled = liveOpsStatics.battlePassEnabled;
    static inline bool& newBattlePassUser = liveOpsStatics.newBattlePassUser;
    static inline bool& rewardableBattlePassEnabled = liveOpsStatics.rewardableBattlePassEnabled;
    static inline bool& freeRewardBattlePassEnabled = liveOpsStatics.freeRewardBattlePassEnabled;
    static inline bool& battlePassBought = liveOpsStatics.battlePassBought;
    static inline DialogIDs& purchaseBattlePassOpenedFrom = liveOpsStatics.purchaseBattlePassOpenedFrom;
    static inline bool& spinTheWheelFromBattlePass = liveOpsStatics.spinTheWheelFromBattlePass;
    static inline int& battlePassActiveFieldID = liveOpsStatics.battlePassActiveFieldID;
    static inline bool& liveOpsEnabled = liveOpsStatics.liveOpsEnabled;
    static inline int& LiveOpsKeyVariable = liveOpsStatics.LiveOpsKeyVariable;
    static inline int& LiveOpsScore = liveOpsStatics.LiveOpsScore;
    static inline bool& shouldStartLiveOps = liveOpsStatics.shouldStartLiveOps;
    static inline engine::DateTime& LiveOpsEventEndTime = liveOpsStatics.LiveOpsEventEndTime;
    static inline engine::DateTime& LiveOpsEventStartTime = liveOpsStatics.LiveOpsEventStartTime;
    static inline engine::DateTime& LiveOpsEventFinalStartTime = liveOpsStatics.LiveOpsEventFinalStartTime;
    static inline int64_t& serverOffsetTimespan = liveOpsStatics.serverOffsetTimespan;
    static inline float& timeWhenGameStarted = liveOpsStatics.timeWhenGameStarted;
    static inline LiveOpsWorkdayEventState& liveOpsWorkdayEventState = liveOpsStatics.liveOpsWorkdayEventState;
    static inline std::shared_ptr<CustomEventStructuresLiveOps>& liveOpsTimerEvent = liveOpsStatics.liveOpsTimerEvent;
    static inline bool& liveOpsTimerInitialized = liveOpsStatics.liveOpsTimerInitialized;
    static inline int& playerLiveOpsLeaderboardPosition = liveOpsStatics.playerLiveOpsLeaderboardPosition;
    static inline bool& foundPlayerinLiveOpsLeaderboard = liveOpsStatics.foundPlayerinLiveOpsLeaderboard;
    static inline bool& showLiveOpsFinishedDialog = liveOpsStatics.showLiveOpsFinishedDialog;
    static inline std::string& myPlayerName = liveOpsStatics.myPlayerName;
    static inline std::string& myAvatarUrl = liveOpsStatics.myAvatarUrl;
    static inline int& LiveOpsOffsetTime = liveOpsStatics.LiveOpsOffsetTime;
    static inline bool& cheatingDetected = liveOpsStatics.cheatingDetected;
    static inline bool& kinoa_enabled = liveOpsStatics.kinoa_enabled;
    static inline DialogIDs& kinoaFromDialogId = liveOpsStatics.kinoaFromDialogId;
    static inline std::string& kinoaButtonLocation = liveOpsStatics.kinoaButtonLocation;
    static inline std::string& kinoaTemplateKey = liveOpsStatics.kinoaTemplateKey;
    static inline std::string& kinoaMainCtaButtonType = liveOpsStatics.kinoaMainCtaButtonType;
    static inline bool& newSpecialOfferOpenedFromLevelComplete = liveOpsStatics.newSpecialOfferOpenedFromLevelComplete;
    static inline int& rollingOfferCurrentID = liveOpsStatics.rollingOfferCurrentID;
    static inline std::string& starterPackJsonKey = liveOpsStatics.starterPackJsonKey;
    static inline std::string& special_offer_json_key = liveOpsStatics.special_offer_json_key;
    static inline std::string& tempPackJsonKey = liveOpsStatics.tempPackJsonKey;
    using LiveOpsAvatarTextureReady = game::LiveOpsAvatarTextureReady;
    // Refers to the pointer, not to the event, so replacing the event through this name replaces
    // it for all users of the field.
    static inline std::shared_ptr<LiveOpsAvatarTextureReady>& liveOpsAvatarTextureReady = liveOpsStatics.liveOpsAvatarTextureReady;
    static inline bool& liveOpsAvatarTextureReadyInitialized = liveOpsStatics.liveOpsAvatarTextureReadyInitialized;
};

} // namespace game
