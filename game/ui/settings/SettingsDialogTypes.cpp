/*
 * Registers the settings, rating and save-slot dialogs with the engine's TypeRegistry, pairing
 * strings with member pointers so that data can fill fields and bind buttons by name. One public
 * function fetches the registry and passes it to three helpers, one for each family of dialogs. An
 * addComponent call names a type and its parent, and the chained calls add its members. The
 * strings are the contract with the data: renaming a C++ member can leave its string as it is,
 * while changing a string cuts off data that uses the old one.
 */
#include "game/ui/settings/SettingsDialogTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiText.h"
#include "game/startup/GameDetails.h"
#include "game/ui/rating/Rate1Dialog.h"
#include "game/ui/rating/Rate2Dialog.h"
#include "game/ui/rating/Rate3Dialog.h"
#include "game/ui/saves/ReplaceProgressDialog.h"
#include "game/ui/saves/SaveLoadIOSDialog.h"
#include "game/ui/saves/SaveLoadSlotIOS.h"
#include "game/ui/settings/BookMainSettingsDialog.h"
#include "game/ui/settings/MainSettingsDialog.h"
#include "game/ui/settings/SettingsDialog.h"

namespace game {

namespace {

// Goes from the used to the user: GameDetails before the dialog that holds one, and the shared
// base before the two screens that name it as parent. A new type should keep to this order.
void registerSettings(engine::TypeRegistry& reg) {
    using F = FullSettingsDialog;
    // A record and not a component: GameDetails is a value stored inside a dialog. Rate1Dialog has
    // a field of this type as well, and its registration in registerRating runs after this one.
    reg.addRecord<GameDetails>("GameDetails")
        .field("packageName", &GameDetails::packageName)
        .field("privacyUrl", &GameDetails::privacyUrl)
        .field("moreGamesUrl", &GameDetails::moreGamesUrl)
        .field("feedbackUrl", &GameDetails::feedbackUrl)
        .field("creditsUrl", &GameDetails::creditsUrl)
        .field("shareShortLink", &GameDetails::shareShortLink);
    // These members are common to both full settings screens, so the registrations of those
    // screens list just what they add. RefreshSwitches and RefreshDifficulty are protected and are
    // called from code, not from data. CloseIntro is listed despite its empty body, so that a
    // binding to that name still finds a method.
    reg.addComponent<F, engine::Behaviour>("FullSettingsDialog")
        .field("gameDetails", &F::gameDetails)
        .field("soundOn", &F::soundOn)
        .field("soundOff", &F::soundOff)
        .field("musicOn", &F::musicOn)
        .field("musicOff", &F::musicOff)
        .field("vibrationOn", &F::vibrationOn)
        .field("vibrationOff", &F::vibrationOff)
        .field("fullscreenOn", &F::fullscreenOn)
        .field("fullscreenOff", &F::fullscreenOff)
        .field("easyDiff", &F::easyDiff)
        .field("normalDiff", &F::normalDiff)
        .field("easyDiffCheck", &F::easyDiffCheck)
        .field("normalDiffCheck", &F::normalDiffCheck)
        .field("diffPanel", &F::diffPanel)
        .method("ToggleSound", &F::ToggleSound)
        .method("ToggleMusic", &F::ToggleMusic)
        .method("ToggleVibration", &F::ToggleVibration)
        .method("ToggleFullscreen", &F::ToggleFullscreen)
        .method("FullscreenModeChanged", &F::FullscreenModeChanged)
        .method("DifficultyButton", &F::DifficultyButton)
        .method("DiffPanelClicked", &F::DiffPanelClicked)
        .method("EasyClicked", &F::EasyClicked)
        .method("NormalClicked", &F::NormalClicked)
        .method("Credits", &F::Credits)
        .method("ResetProgress", &F::ResetProgress)
        .method("ShowIntro", &F::ShowIntro)
        .method("CloseIntro", &F::CloseIntro)
        .method("RateGame", &F::RateGame)
        .method("PrivacyPolicy", &F::PrivacyPolicy)
        .method("MoreGames", &F::MoreGames)
        .method("SaveProgress", &F::SaveProgress)
        .method("LoadProgress", &F::LoadProgress);
    // The parent is FullSettingsDialog, matching the C++ base, and not Behaviour. saveButton and
    // loadButton are registered for the data's sake: neither start nor onEnable here touches them.
    reg.addComponent<MainSettingsDialog, F>("MainSettingsDialog")
        .field("saveButton", &MainSettingsDialog::saveButton)
        .field("loadButton", &MainSettingsDialog::loadButton)
        .field("storyOn", &MainSettingsDialog::storyOn)
        .field("storyOff", &MainSettingsDialog::storyOff)
        .field("manageConsentButton", &MainSettingsDialog::manageConsentButton)
        .field("storyButton", &MainSettingsDialog::storyButton)
        .field("cheatBtn", &MainSettingsDialog::cheatBtn)
        .field("cheatNewSpecialOfferBtn", &MainSettingsDialog::cheatNewSpecialOfferBtn)
        .method("Language", &MainSettingsDialog::Language)
        .method("ManageConsentClick", &MainSettingsDialog::ManageConsentClick)
        .method("ToggleStory", &MainSettingsDialog::ToggleStory);
    // Has no fields of its own. Language is registered for each of the two screens because the
    // shared base has no such method and their versions differ.
    reg.addComponent<BookMainSettingsDialog, F>("BookMainSettingsDialog")
        .method("Language", &BookMainSettingsDialog::Language)
        .method("GiveFeedback", &BookMainSettingsDialog::GiveFeedback);
    // The parent is Behaviour: this panel repeats some names of FullSettingsDialog but shares no
    // code with it, so its members are listed in full. ToggleSoundWithDelay takes a float, unlike
    // the other handlers here, so its binding has to supply the delay.
    reg.addComponent<SettingsDialog, engine::Behaviour>("SettingsDialog")
        .field("soundOn", &SettingsDialog::soundOn)
        .field("soundOff", &SettingsDialog::soundOff)
        .field("musicOn", &SettingsDialog::musicOn)
        .field("musicOff", &SettingsDialog::musicOff)
        .field("fullscreenOn", &SettingsDialog::fullscreenOn)
        .field("fullscreenOff", &SettingsDialog::fullscreenOff)
        .field("settingsButton", &SettingsDialog::settingsButton)
        .method("ToggleSound", &SettingsDialog::ToggleSound)
        .method("ToggleSoundWithDelay", &SettingsDialog::ToggleSoundWithDelay)
        .method("ToggleMusic", &SettingsDialog::ToggleMusic)
        .method("ToggleFullscreen", &SettingsDialog::ToggleFullscreen)
        .method("FullscreenModeChanged", &SettingsDialog::FullscreenModeChanged)
        .method("HomeButtonClicked", &SettingsDialog::HomeButtonClicked)
        .method("OpenMainSettings", &SettingsDialog::OpenMainSettings)
        .method("OpenQuitDialog", &SettingsDialog::OpenQuitDialog)
        .method("OpenEvidenceFromGameplay", &SettingsDialog::OpenEvidenceFromGameplay);
}

// Behaviour is given as the parent although Rate2Dialog and Rate3Dialog derive from it through
// RateDialogBase. That class has nothing for data to fill or bind: its flag is private and its
// back handler is subscribed in code.
void registerRating(engine::TypeRegistry& reg) {
    // The strings repeat the member names letter for letter, so data has to write
    // StarSelecetedButton and Start_1_ValueChanged exactly like this.
    reg.addComponent<Rate1Dialog, engine::Behaviour>("Rate1Dialog")
        .field("starsList", &Rate1Dialog::starsList)
        .field("Zero_Stars", &Rate1Dialog::Zero_Stars)
        .field("One_Three_Stars", &Rate1Dialog::One_Three_Stars)
        .field("Five_Stars", &Rate1Dialog::Five_Stars)
        .field("rateRegular", &Rate1Dialog::rateRegular)
        .field("rateGplay", &Rate1Dialog::rateGplay)
        .field("rateAppStore", &Rate1Dialog::rateAppStore)
        .field("gameDetails", &Rate1Dialog::gameDetails)
        .method("Start_1_ValueChanged", &Rate1Dialog::Start_1_ValueChanged)
        .method("Start_2_ValueChanged", &Rate1Dialog::Start_2_ValueChanged)
        .method("Start_3_ValueChanged", &Rate1Dialog::Start_3_ValueChanged)
        .method("Start_4_ValueChanged", &Rate1Dialog::Start_4_ValueChanged)
        .method("Start_5_ValueChanged", &Rate1Dialog::Start_5_ValueChanged)
        .method("DeselectAllButton", &Rate1Dialog::DeselectAllButton)
        .method("StarSelecetedButton", &Rate1Dialog::StarSelecetedButton)
        .method("RateButtonRegularClicked", &Rate1Dialog::RateButtonRegularClicked)
        .method("RateButtonGplayClicked", &Rate1Dialog::RateButtonGplayClicked)
        .method("BackButton", &Rate1Dialog::BackButton);
    // Data must fill the two lists in the same order, because OnToggleCheck pairs them by index:
    // the third tick object belongs to the third toggle. The order of tooglesList is also the
    // order of the reported tags.
    reg.addComponent<Rate2Dialog, engine::Behaviour>("Rate2Dialog")
        .field("tooglesList", &Rate2Dialog::tooglesList)
        .field("toggleObjects", &Rate2Dialog::toggleObjects)
        .field("inputField", &Rate2Dialog::inputField)
        .method("OnToggleCheck", &Rate2Dialog::OnToggleCheck)
        .method("SendButtonClicked", &Rate2Dialog::SendButtonClicked)
        .method("BackButton", &Rate2Dialog::BackButton);
    // The button binds to CloseDialog by name, while the system back button reaches the same
    // method through onBackButton.
    reg.addComponent<Rate3Dialog, engine::Behaviour>("Rate3Dialog").method("CloseDialog", &Rate3Dialog::CloseDialog);
}

// The slot type comes before the list dialog, whose fields hold handles to it.
void registerSaves(engine::TypeRegistry& reg) {
    // Values that data gives to slotID, emptySlot and autoSave do not last for a slot in the list,
    // since ResetSlot overwrites them on each showing. start already binds ButtonClick in code, so
    // data need not do it.
    reg.addComponent<SaveLoadSlotIOS, engine::Behaviour>("SaveLoadSlotIOS")
        .field("slotID", &SaveLoadSlotIOS::slotID)
        .field("emptySlot", &SaveLoadSlotIOS::emptySlot)
        .field("autoSave", &SaveLoadSlotIOS::autoSave)
        .field("fullSlotObj", &SaveLoadSlotIOS::fullSlotObj)
        .field("emptySlotObj", &SaveLoadSlotIOS::emptySlotObj)
        .field("deviceName", &SaveLoadSlotIOS::deviceName)
        .field("dateSaved", &SaveLoadSlotIOS::dateSaved)
        .field("levelTxt", &SaveLoadSlotIOS::levelTxt)
        .field("coinsTxt", &SaveLoadSlotIOS::coinsTxt)
        .field("hintsTxt", &SaveLoadSlotIOS::hintsTxt)
        .field("skipsTxt", &SaveLoadSlotIOS::skipsTxt)
        .method("ButtonClick", &SaveLoadSlotIOS::ButtonClick)
        .method("ResetSlot", &SaveLoadSlotIOS::ResetSlot)
        .method("DisableSlot", &SaveLoadSlotIOS::DisableSlot);
    // The order of slots in data decides which file a button shows, and the length decides how
    // many files are looked up: five handles cover files 0 to 4.
    reg.addComponent<SaveLoadIOSDialog, engine::Behaviour>("SaveLoadIOSDialog")
        .field("autoSaveSlot", &SaveLoadIOSDialog::autoSaveSlot)
        .field("slots", &SaveLoadIOSDialog::slots)
        .field("saveTitle", &SaveLoadIOSDialog::saveTitle)
        .field("loadTitle", &SaveLoadIOSDialog::loadTitle)
        .method("SetUpSavedSlots", &SaveLoadIOSDialog::SetUpSavedSlots);
    // Has no fields, because the slot to overwrite arrives through Constants::tempActiveSlot and
    // not through data.
    reg.addComponent<ReplaceProgressDialog, engine::Behaviour>("ReplaceProgressDialog")
        .method("YesButtonClick", &ReplaceProgressDialog::YesButtonClick);
}

} // namespace

// The way in from other files, as the three helpers are local to this one. The types are known to
// the registry only after this has run, so it must come before loading data that names them.
void registerSettingsDialogTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    registerSettings(reg);
    registerRating(reg);
    registerSaves(reg);
}

} // namespace game
