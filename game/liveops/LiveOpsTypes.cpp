#include "game/liveops/LiveOpsTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/liveops/FirebaseCustomController.h"
#include "game/liveops/LiveOpsField.h"
#include "game/liveops/LiveOpsController.h"
#include "game/liveops/NewSpecialOffersManager.h"

namespace game {

void registerLiveOpsTypes() {
    using engine::Behaviour;
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addRecord<LiveOpsTimeScore>("LiveOpsTimeScore")
        .field("maxtime", &LiveOpsTimeScore::maxtime)
        .field("score", &LiveOpsTimeScore::score);
    reg.addRecord<LiveOpsField>("LiveOpsField")
        .field("eventActive", &LiveOpsField::eventActive)
        .field("scoreForSkippedLevel", &LiveOpsField::scoreForSkippedLevel)
        .field("scoreForRepeatLevel", &LiveOpsField::scoreForRepeatLevel)
        .field("scoreMinimum", &LiveOpsField::scoreMinimum)
        .field("scoresScheme", &LiveOpsField::scoresScheme);
    reg.addComponent<FirebaseCustomController, Behaviour>("FirebaseCustomController")
        .method("InitializeFirebaseNew", &FirebaseCustomController::InitializeFirebaseNew)
        .method("CallForceFetch", &FirebaseCustomController::CallForceFetch)
        .method("CallForceFetchWithDelay", &FirebaseCustomController::CallForceFetchWithDelay);
    reg.addComponent<NewSpecialOffersManager, Behaviour>("NewSpecialOffersManager")
        .field("catalogueFile", &NewSpecialOffersManager::catalogueFile)
        .field("enableDebugLogs", &NewSpecialOffersManager::enableDebugLogs)
        .method("ProcessRemoteConfig", &NewSpecialOffersManager::ProcessRemoteConfig)
        .method("OnSessionStart", &NewSpecialOffersManager::OnSessionStart)
        .method("TestShowActiveOffersInfo", &NewSpecialOffersManager::TestShowActiveOffersInfo);
    reg.addComponent<LiveOpsController, Behaviour>("LiveOpsController").field("liveOpsList", &LiveOpsController::liveOpsList);
}

} // namespace game
