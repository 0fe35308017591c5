#include "game/localization/LocalizationTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/localization/ItemsLocalizationController.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/SingleAssetNameLocalizationHolder.h"

namespace game {

void registerLocalizationTypes() {
    using engine::Behaviour;
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addRecord<ItemLocalization>("ItemLocalization")
        .field("localizationKey", &ItemLocalization::localizationKey)
        .field("localizationID", &ItemLocalization::localizationID);
    reg.addComponent<ItemsLocalizationController, Behaviour>("ItemsLocalizationController")
        .field("items", &ItemsLocalizationController::items);
    reg.addRecord<LocalizedText>("LocalizedText").field("number", &LocalizedText::number).field("text", &LocalizedText::text);
    reg.addComponent<LanguageManager, Behaviour>("LanguageManager").field("texts", &LanguageManager::texts);
    reg.addComponent<SingleAssetNameLocalizationHolder, Behaviour>("SingleAssetNameLocalizationHolder")
        .field("text", &SingleAssetNameLocalizationHolder::text);
}

} // namespace game
