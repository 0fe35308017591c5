/*
 * Ties string names to the members of the three save components, so that data can fill their
 * fields and delayed calls can find their methods. A name here is a contract: renaming a member in
 * C++ is harmless while its string stays the same.
 */
#include "game/startup/save/SaveTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/startup/save/AndroidCloudSaveLoad.h"
#include "game/startup/save/CloudSavedGames.h"
#include "game/startup/save/SaveLoadController.h"

namespace game {

void registerSaveTypes(engine::TypeRegistry& reg) {
    using engine::Behaviour;
    reg.addComponent<AndroidCloudSaveLoad, Behaviour>("AndroidCloudSaveLoad")
        .field("waitingToLoadLevelAfterDownload", &AndroidCloudSaveLoad::waitingToLoadLevelAfterDownload)
        .method("ReorderLevelsAfterCloudLoad", &AndroidCloudSaveLoad::ReorderLevelsAfterCloudLoad);
    // SaveLoadController passes "DisableLoader" to invoke as plain text, so the compiler does not
    // notice when the two strings differ.
    reg.addComponent<SaveLoadController, Behaviour>("SaveLoadController")
        .field("saveLoader", &SaveLoadController::saveLoader)
        .method("DisableLoader", &SaveLoadController::DisableLoader)
        .method("CloudActivated", &SaveLoadController::CloudActivated);
    // This "DisableLoader" is bound to the CloudSavedGames method; the same name on
    // SaveLoadController is a separate entry.
    reg.addComponent<CloudSavedGames, Behaviour>("CloudSavedGames")
        .field("mAutoSaveName", &CloudSavedGames::mAutoSaveName)
        .field("mSaving", &CloudSavedGames::mSaving)
        .field("loadingObject", &CloudSavedGames::loadingObject)
        .method("LoadGameProgress", &CloudSavedGames::LoadGameProgress)
        .method("SaveGameProgress", &CloudSavedGames::SaveGameProgress)
        .method("AutoSave", &CloudSavedGames::AutoSave)
        .method("DisableLoader", &CloudSavedGames::DisableLoader);
}

} // namespace game
