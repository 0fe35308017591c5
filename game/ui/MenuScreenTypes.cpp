/*
 * Describes the menu, level-end, tutorial and story dialogs to the engine's type registry, so that
 * their members can be reached by string name. Each chain starts with a component or a plain
 * record and adds its fields and methods as pairs of a key and a member pointer. The work is done
 * by one function, which creates no menu objects and only fills the shared registry.
 */
#include "game/ui/UiShellTypes.h"

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/ui/AllLevelsCompletedDialog.h"
#include "game/ui/DisableStoryDialog.h"
#include "game/ui/DisableTutorialDialog.h"
#include "game/ui/LevelDoneDialog.h"
#include "game/ui/MainMenuScreen.h"
#include "game/ui/SkipStory_1_Dialog.h"
#include "game/ui/SkipStory_2_Dialog.h"
#include "game/ui/TutorialControll.h"
#include "game/ui/TutorialDoneDialog.h"

namespace game {

// Has to run before anything looks these types up by name. The key and the member pointer are
// separate arguments: the compiler checks the pointer but not the text, so a misspelt key builds
// and only fails when it is looked up. When a C++ member is renamed, the key can stay as it is,
// and data that uses the old name keeps matching.
void registerMenuScreenTypes() {
    using engine::Behaviour;
    // Taken by reference, so the entries land in the one shared registry and not in a copy.
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    using M = MainMenuScreen;
    // Lists what is set from outside: widgets, masks, the label's template and the link. Values
    // the menu works out itself, such as selectedLevelText and the private flags, are left out.
    // ActivateDialogsOnPlay is also the string that PlayButtonClick hands to invoke, so key and
    // string must stay equal. The back handlers and PlayButtonClick have no entry because the menu
    // connects them in code by member pointer.
    reg.addComponent<MainMenuScreen, Behaviour>("MainMenuScreen")
        .field("levelText", &M::levelText)
        .field("levelLabel", &M::levelLabel)
        .field("playButton", &M::playButton)
        .field("backLevelsButton", &M::backLevelsButton)
        .field("levelSectionAnimator", &M::levelSectionAnimator)
        .field("hintHandPlayButton", &M::hintHandPlayButton)
        .field("mainMenuBlock", &M::mainMenuBlock)
        .field("sideMenuBlockCollider", &M::sideMenuBlockCollider)
        .field("gameplayHelpButton", &M::gameplayHelpButton)
        .field("gameplaySettingsButton", &M::gameplaySettingsButton)
        .field("battlePassButton", &M::battlePassButton)
        .field("evidenceButton", &M::evidenceButton)
        .field("previewCamera", &M::previewCamera)
        .field("mainCamera", &M::mainCamera)
        .field("everythingMask", &M::everythingMask)
        .field("nothingMask", &M::nothingMask)
        .field("moreGamesUrl", &M::moreGamesUrl)
        .field("specialOfferTimer", &M::specialOfferTimer)
        .field("specialOfferDiscountButton", &M::specialOfferDiscountButton)
        .field("specialOfferDiscountXmasButton", &M::specialOfferDiscountXmasButton)
        .field("specialOfferStarterPack", &M::specialOfferStarterPack)
        .field("specialOfferStandardPack", &M::specialOfferStandardPack)
        .field("specialOfferTempPack", &M::specialOfferTempPack)
        .field("specialOfferTimerText", &M::specialOfferTimerText)
        .field("specialOfferDiscountTimerText", &M::specialOfferDiscountTimerText)
        .field("specialOfferDiscountPercentText", &M::specialOfferDiscountPercentText)
        .field("specialOfferDiscountXmasTimerText", &M::specialOfferDiscountXmasTimerText)
        .field("specialOfferDiscountXmasPercentText", &M::specialOfferDiscountXmasPercentText)
        .field("specialOfferStarterPackText", &M::specialOfferStarterPackText)
        .field("specialOfferStandardPackText", &M::specialOfferStandardPackText)
        .field("specialOfferTempPackText", &M::specialOfferTempPackText)
        .field("specialOfferButtons", &M::specialOfferButtons)
        .method("ChooseLevelButtonClicked", &M::ChooseLevelButtonClicked)
        .method("OpenMainSettings", &M::OpenMainSettings)
        .method("MoreGames", &M::MoreGames)
        .method("ArchiveClick", &M::ArchiveClick)
        .method("EnablePlayButtonHint", &M::EnablePlayButtonHint)
        .method("DisablePlayButtonHint", &M::DisablePlayButtonHint)
        .method("FadeInLevels", &M::FadeInLevels)
        .method("FadeOutLevels", &M::FadeOutLevels)
        .method("RefreshLevelName", &M::RefreshLevelName)
        .method("RefreshLevelNameLoad", &M::RefreshLevelNameLoad)
        .method("RefreshSpecialOffer", &M::RefreshSpecialOffer)
        .method("ActivateDialogsOnPlay", &M::ActivateDialogsOnPlay);
    using L = LevelDoneDialog;
    // Several members exist once for a finished level and once for a skipped one, such as
    // doneTitle and skippedTitle. Where such a pair shares a type, swapping the two pointers would
    // still compile, so check each key against its member when editing.
    reg.addComponent<LevelDoneDialog, Behaviour>("LevelDoneDialog")
        .field("doneTitle", &L::doneTitle)
        .field("skippedTitle", &L::skippedTitle)
        .field("rewardLabel", &L::rewardLabel)
        .field("pointsText", &L::pointsText)
        .field("doneTitleText", &L::doneTitleText)
        .field("skippedTitleText", &L::skippedTitleText)
        .field("rewardItem", &L::rewardItem)
        .field("rewardItemSkipped", &L::rewardItemSkipped)
        .field("wonAnimation", &L::wonAnimation)
        .field("hintReward", &L::hintReward)
        .field("rewardsTransform", &L::rewardsTransform)
        .field("buttons", &L::buttons)
        .method("LevelDoneVideoWatched", &L::LevelDoneVideoWatched)
        .method("SetPointsValue", &L::SetPointsValue);
    // Needs no alias for its few entries. The three methods are registered under their exact C++
    // names, as everywhere in this function.
    reg.addComponent<TutorialDoneDialog, Behaviour>("TutorialDoneDialog")
        .field("rewardLabel", &TutorialDoneDialog::rewardLabel)
        .field("tutorialRewardItem", &TutorialDoneDialog::tutorialRewardItem)
        .method("CloseDialog", &TutorialDoneDialog::CloseDialog)
        .method("LogInToGameServices", &TutorialDoneDialog::LogInToGameServices)
        .method("ReturnToIdle", &TutorialDoneDialog::ReturnToIdle);
    using Tutorial = TutorialControll;
    // A record, unlike a component, is registered without a base class. The dotted key carries the
    // outer class's name, which keeps a nested type apart from one of the same short name
    // elsewhere.
    reg.addRecord<Tutorial::TutorialGroup>("TutorialControll.TutorialGroup")
        .field("ReactionID", &Tutorial::TutorialGroup::ReactionID)
        .field("reactionType", &Tutorial::TutorialGroup::reactionType)
        .field("completionType", &Tutorial::TutorialGroup::completionType)
        .field("delay", &Tutorial::TutorialGroup::delay)
        .field("comicIndex", &Tutorial::TutorialGroup::comicIndex);
    // The tutorial types go from the inside out: the group first, then the entry that holds a
    // group in tutorialGroup, then the component. Keep a new nested record ahead of the type that
    // uses it.
    reg.addRecord<Tutorial::Entry>("TutorialControll.Entry")
        .field("name", &Tutorial::Entry::name)
        .field("tutorialGroup", &Tutorial::Entry::tutorialGroup);
    // The component exposes a single field, allReactions; the two records above describe the
    // nested types.
    reg.addComponent<TutorialControll, Behaviour>("TutorialControll").field("allReactions", &Tutorial::allReactions);
    // Its moreGamesUrl and MoreGames share their keys with the main menu's entries but point to
    // this class's own members, so a link set on one isn't seen by the other.
    reg.addComponent<AllLevelsCompletedDialog, Behaviour>("AllLevelsCompletedDialog")
        .field("crossPromoSingleFields", &AllLevelsCompletedDialog::crossPromoSingleFields)
        .field("moreGamesUrl", &AllLevelsCompletedDialog::moreGamesUrl)
        .field("isAllDone", &AllLevelsCompletedDialog::isAllDone)
        .method("MoreGames", &AllLevelsCompletedDialog::MoreGames);
    // Only methods are listed, so this dialog has no values to fill in by name.
    reg.addComponent<SkipStory_1_Dialog, Behaviour>("SkipStory_1_Dialog")
        .method("SkipWholeStoryButtonClicked", &SkipStory_1_Dialog::SkipWholeStoryButtonClicked)
        .method("SkipStoryForThisLevelButtonClicked", &SkipStory_1_Dialog::SkipStoryForThisLevelButtonClicked)
        .method("NoButtonClicked", &SkipStory_1_Dialog::NoButtonClicked);
    // SkipStoryForThisLevelButtonClicked appears here and in the dialog before it. The entries are
    // separate, each bound to its own class, and a change to one handler leaves the other alone.
    reg.addComponent<SkipStory_2_Dialog, Behaviour>("SkipStory_2_Dialog")
        .method("SkipStoryForThisLevelButtonClicked", &SkipStory_2_Dialog::SkipStoryForThisLevelButtonClicked)
        .method("BackButtonClicked", &SkipStory_2_Dialog::BackButtonClicked)
        .method("CloseDialog", &SkipStory_2_Dialog::CloseDialog);
    // A single handler is exposed under the key YesButton; other members of the dialog can't be
    // reached through this entry.
    reg.addComponent<DisableStoryDialog, Behaviour>("DisableStoryDialog").method("YesButton", &DisableStoryDialog::YesButton);
    // A new dialog for this group follows the same pattern: include its header above, then add a
    // chain with its class name as the key.
    reg.addComponent<DisableTutorialDialog, Behaviour>("DisableTutorialDialog")
        .method("DisableTutorial", &DisableTutorialDialog::DisableTutorial);
}

} // namespace game
