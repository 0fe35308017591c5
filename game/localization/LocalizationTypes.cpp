/*
 * Describes the localisation records and components to the engine's type registry, pairing a text
 * name with a pointer to each listed field or method. The names are plain strings: renaming a C++
 * member forces a change to the pointer but not to the string, so whatever looks a member up by
 * name depends on the string staying the same. State that the classes work out while running is
 * left unlisted.
 */
#include "game/localization/LocalizationTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/localization/ArabSimpleFlip.h"
#include "game/localization/ItemsLocalizationController.h"
#include "game/localization/LanguageChoice.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/LocalizeMe.h"
#include "game/localization/LocalizedPlaceholder.h"
#include "game/localization/OnlyLocalizeFont.h"
#include "game/localization/ScriptableTextContainer.h"
#include "game/localization/SingleAssetNameLocalizationHolder.h"
#include "engine/ui/UiText.h"
#include "game/ui/ChooseLanguageDialog.h"

namespace game {

// One call sets up both the language tags and the types. A record is registered ahead of the
// component whose fields hold it, such as SPData before LanguageManager and ReplaceText before
// LocalizeMe; keep to that order when adding a type.
void registerLocalizationTypes() {
    LanguageChoice::registerLanguageTags();
    using engine::Behaviour;
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addRecord<ItemLocalization>("ItemLocalization")
        .field("localizationKey", &ItemLocalization::localizationKey)
        .field("localizationData", &ItemLocalization::localizationData);
    reg.addComponent<ItemsLocalizationController, Behaviour>("ItemsLocalizationController")
        .field("itemNamesJson", &ItemsLocalizationController::itemNamesJson)
        .field("items", &ItemsLocalizationController::items);
    reg.addRecord<LanguagesSO>("LanguagesSO")
        .field("languageID", &LanguagesSO::languageID)
        .field("nativeName", &LanguagesSO::nativeName)
        .field("isArab", &LanguagesSO::isArab);
    reg.addRecord<LanguageManager::SPData>("SPData")
        .field("sp_fonts_ids", &LanguageManager::SPData::sp_fonts_ids)
        .field("language", &LanguageManager::SPData::language);
    // The specialFonts slots are not listed, because LanguageManager fills and empties them as
    // fonts come and go.
    reg.addComponent<ScriptableTextContainer, Behaviour>("ScriptableTextContainer")
        .field("languagesSos", &ScriptableTextContainer::languagesSos)
        .field("textsLanguage", &ScriptableTextContainer::textsLanguage)
        .field("standardFont", &ScriptableTextContainer::standardFont)
        .field("tmProFontAsset_default", &ScriptableTextContainer::tmProFontAsset_default)
        .field("tmProFontAsset_defaultOutline", &ScriptableTextContainer::tmProFontAsset_defaultOutline)
        .field("tmProFontAsset_defaultExtraBold", &ScriptableTextContainer::tmProFontAsset_defaultExtraBold)
        .field("optimizedFonts", &ScriptableTextContainer::optimizedFonts)
        .method("NextLang", &ScriptableTextContainer::NextLang)
        .method("PrevLang", &ScriptableTextContainer::PrevLang);
    // LoaderTimeOut is listed because LoadAllFontsCor starts it as a delayed call by that name, so
    // the two strings must stay equal. The active font key and the conversion buffer are running
    // state and have no entry.
    reg.addComponent<LanguageManager, Behaviour>("LanguageManager")
        .field("sTextContainer", &LanguageManager::sTextContainer)
        .field("useSystemLanguageOnFirstEntry", &LanguageManager::useSystemLanguageOnFirstEntry)
        .field("predefinedLanguage", &LanguageManager::predefinedLanguage)
        .field("sp_fonts_data", &LanguageManager::sp_fonts_data)
        .field("chooseLanguage", &LanguageManager::chooseLanguage)
        .method("LoadAllFonts", &LanguageManager::LoadAllFonts)
        .method("LoaderTimeOut", &LanguageManager::LoaderTimeOut)
        .method("UnloadFonts", &LanguageManager::UnloadFonts);
    reg.addComponent<LocalizedPlaceholder, Behaviour>("LocalizedPlaceholder")
        .field("textId", &LocalizedPlaceholder::textId)
        .method("RefreshLabel", &LocalizedPlaceholder::RefreshLabel);
    // The code is compared character by character, so the blank at the front of the closing code "
    // >>" is part of it.
    reg.addRecord<LocalizeMe::ReplaceText>("ReplaceText")
        .field("code", &LocalizeMe::ReplaceText::code)
        .field("replaceText", &LocalizeMe::ReplaceText::replaceText);
    // The recorded font name and style have no entry: onEnable takes them from the label itself.
    reg.addComponent<LocalizeMe, Behaviour>("LocalizeMe")
        .field("replaceTexts", &LocalizeMe::replaceTexts)
        .field("changeCaseType", &LocalizeMe::changeCaseType)
        .field("textId", &LocalizeMe::textId)
        .field("textIdsNew", &LocalizeMe::textIdsNew)
        .method("RefreshMe", &LocalizeMe::RefreshMe);
    // Types without listed fields still need an entry to be known by name.
    reg.addComponent<OnlyLocalizeFont, Behaviour>("OnlyLocalizeFont");
    reg.addComponent<ArabSimpleFlip, Behaviour>("ArabSimpleFlip");
    reg.addComponent<SingleAssetNameLocalizationHolder, Behaviour>("SingleAssetNameLocalizationHolder")
        .field("itemNameText", &SingleAssetNameLocalizationHolder::itemNameText);
}

} // namespace game
