/*
 * Enters the hint system's components in the engine's type registry under string names, together
 * with the fields and methods that can be reached by name. Each chain starts with the type and its
 * base class, then adds members through member pointers, so renaming a C++ member breaks the build
 * here while the registered string stays as it is. Members left out of a chain are not registered
 * by this function.
 */
#include "game/hints/HintTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/hints/CustomA1TutorialHintHandScript.h"
#include "game/hints/HighlighterManager.h"
#include "game/hints/HintGrants.h"
#include "game/hints/HintHandController.h"
#include "game/hints/HintManager.h"
#include "game/hints/InteractablePivotOffset.h"
#include "game/hints/MinigameHintController.h"
#include "game/hints/MinigameHintDialog.h"
#include "game/hints/QuenbyClickObject.h"
#include "game/hints/QuenbyDialog.h"
#include "game/hints/QuenbyHelpController.h"
#include "game/hints/QuenbyObject.h"
#include "game/ui/presentation/CustomSpineActions.h"
#include "game/hints/RenewableHintsSkipsController.h"
#include "game/room/ClickableObject.h"

namespace game {

void registerHintTypes() {
    // The grants have a registration function of their own, run before the components below.
    registerHintGrants();
    using engine::Behaviour;
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // The button handlers and the blocked-hint retry are registered, and of the state only the
    // paid group's number. Holds and the enabled flag stay out, as they change through
    // StopAndHoldHint, RemoveBlockReason and AllowHint.
    reg.addComponent<HintManager, Behaviour>("HintManager")
        .method("HintButtonClicked", &HintManager::HintButtonClicked)
        .method("HelpButtonClicked", &HintManager::HelpButtonClicked)
        .method("SkipButtonClicked", &HintManager::SkipButtonClicked)
        .method("SkipMiniGameClicked", &HintManager::SkipMiniGameClicked)
        .method("FindNextConditionFromBlockedHint", &HintManager::FindNextConditionFromBlockedHint)
        .field("activeHintGroup", &HintManager::activeHintGroup);
    // Hints and skips each have a regular and a double recharge time, registered as separate
    // fields.
    reg.addComponent<RenewableHintsSkipsController, Behaviour>("RenewableHintsSkipsController")
        .field("hintFilled", &RenewableHintsSkipsController::hintFilled)
        .field("skipFilled", &RenewableHintsSkipsController::skipFilled)
        .field("regularHintRechargeTime", &RenewableHintsSkipsController::regularHintRechargeTime)
        .field("doubleHintRechargeTime", &RenewableHintsSkipsController::doubleHintRechargeTime)
        .field("regularSkipRechargeTime", &RenewableHintsSkipsController::regularSkipRechargeTime)
        .field("doubleSkipRechargeTime", &RenewableHintsSkipsController::doubleSkipRechargeTime)
        .method("HintUsed", &RenewableHintsSkipsController::HintUsed)
        .method("SkipUsed", &RenewableHintsSkipsController::SkipUsed);
    // Only the start of a purchase is registered. HelpBought, which grants the helper, and
    // HelpUsedOnLevel, which uses up a level's free hint, are left to C++ callers.
    reg.addComponent<QuenbyHelpController, Behaviour>("QuenbyHelpController")
        .field("helpSettings", &QuenbyHelpController::helpSettings)
        .field("helpLevelDuration", &QuenbyHelpController::helpLevelDuration)
        .method("BuyQuenbyHelp", &QuenbyHelpController::BuyQuenbyHelp);
    reg.addComponent<QuenbyObject, Behaviour>("QuenbyObject")
        .field("quenbyAnimation", &QuenbyObject::quenbyAnimation)
        .method("QuenbyClicked", &QuenbyObject::QuenbyClicked)
        .method("PurchaseHelp", &QuenbyObject::PurchaseHelp);
    // The base named here is ClickableObject, not Behaviour: it must match the class's C++ base,
    // whose click method this type overrides.
    reg.addComponent<QuenbyClickObject, ClickableObject>("QuenbyClickObject");
    // HelpHimClicked starts the purchase and also closes the dialog, whereas BuyQuenbyHelp on the
    // controller only starts it. RefreshInfoText can be run repeatedly, because the dialog keeps
    // the line with its placeholder and fills a copy.
    reg.addComponent<QuenbyDialog, Behaviour>("QuenbyDialog")
        .field("infoText", &QuenbyDialog::infoText)
        .field("priceText", &QuenbyDialog::priceText)
        .method("HelpHimClicked", &QuenbyDialog::HelpHimClicked)
        .method("RefreshInfoText", &QuenbyDialog::RefreshInfoText);
    // A plain record rather than a component: it is the element type of the controller's
    // minigameHint list, registered just below. Its two field names are also the keys ReadTable
    // expects in each entry of the JSON document.
    reg.addRecord<MinigameHintController::MinigameHintLocObj>("MinigameHintController.MinigameHintLocObj")
        .field("minigameName", &MinigameHintController::MinigameHintLocObj::minigameName)
        .field("localizationID", &MinigameHintController::MinigameHintLocObj::localizationID);
    // Both sources of the table are registered: the entries themselves, and the address of the
    // document that awake appends to them.
    reg.addComponent<MinigameHintController, Behaviour>("MinigameHintController")
        .field("minigameHint", &MinigameHintController::minigameHint)
        .field("minigameHintsJson", &MinigameHintController::minigameHintsJson);
    // SpendHint called by name charges a hint every time; the check for one already paid sits in
    // onEnable.
    reg.addComponent<MinigameHintDialog, Behaviour>("MinigameHintDialog")
        .field("contentText", &MinigameHintDialog::contentText)
        .method("SpendHint", &MinigameHintDialog::SpendHint);
    reg.addComponent<HighlighterManager, Behaviour>("HighlighterManager")
        .field("highlightTemplate", &HighlighterManager::highlightTemplate)
        .method("HideAllHighlights", &HighlighterManager::HideAllHighlights);
    // The offset has two components, so an object's depth cannot be changed through it.
    reg.addComponent<InteractablePivotOffset, Behaviour>("InteractablePivotOffset")
        .field("pivotOffset", &InteractablePivotOffset::pivotOffset);
    // The registered string "HelpButtonCliked" repeats the member's spelling; anything that looks
    // the method up by name has to use exactly that.
    reg.addComponent<CustomA1TutorialHintHandScript, Behaviour>("CustomA1TutorialHintHandScript")
        .method("StartTutorialHandHint", &CustomA1TutorialHintHandScript::StartTutorialHandHint)
        .method("HelpButtonCliked", &CustomA1TutorialHintHandScript::HelpButtonCliked)
        .method("HintClicked", &CustomA1TutorialHintHandScript::HintClicked);
    // Hands and effects are registered separately for the asset bar and for the other places a
    // hint can point at.
    reg.addComponent<HintHandController, Behaviour>("HintHandController")
        .field("assetBarHand", &HintHandController::assetBarHand)
        .field("uiHand", &HintHandController::uiHand)
        .field("worldEffect", &HintHandController::worldEffect)
        .field("assetBarEffect", &HintHandController::assetBarEffect)
        .field("showHandAfterSec", &HintHandController::showHandAfterSec)
        .field("effectScaleInZoomZone", &HintHandController::effectScaleInZoomZone)
        .method("StopHint", &HintHandController::StopHint)
        .method("RepeatHint", &HintHandController::RepeatHint)
        .method("AllowHint", &HintHandController::AllowHint)
        .method("LevelFinished", &HintHandController::LevelFinished)
        .method("StartBlockHintHandFor", &HintHandController::StartBlockHintHandFor);
}

} // namespace game
