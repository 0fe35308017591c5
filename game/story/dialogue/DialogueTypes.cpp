/*
 * Lists the story script, dialogue and onboarding components in the shared type registry, with the
 * fields data can fill and the methods it can call by name. Each entry gives the class, its base
 * and its string name. Members that hold only running state, such as the dialogue's current line,
 * are left out, so a new member becomes reachable by name only when it is added here.
 */
#include "game/story/dialogue/DialogueTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/story/dialogue/CatExpressions.h"
#include "game/story/dialogue/CharacterDialog.h"
#include "game/story/dialogue/DialogText.h"
#include "game/story/dialogue/DodCatStoryDialog.h"
#include "game/story/dialogue/Expressions.h"
#include "game/story/dialogue/GirlExpressions.h"
#include "game/story/dialogue/IntroCanvas.h"
#include "game/story/dialogue/SpeechBubbleWidth.h"
#include "game/story/onboarding/OnBoardingController.h"
#include "game/story/script/StoryJson.h"

namespace game {

void registerDialogueTypes() {
    using engine::Behaviour;
    // Takes the shared registry itself, unlike registerComicTypes, which is handed one by its
    // caller.
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<StoryJson, Behaviour>("StoryJson")
        .field("textAsset", &StoryJson::textAsset)
        .field("fallbackLanguage", &StoryJson::fallbackLanguage)
        .field("charsToTrim", &StoryJson::charsToTrim);
    reg.addComponent<Expressions, Behaviour>("Expressions")
        .field("content", &Expressions::content)
        .field("clearWhite", &Expressions::clearWhite)
        .field("hideColor", &Expressions::hideColor)
        .field("time", &Expressions::time)
        .field("isLanguageDependant", &Expressions::isLanguageDependant);
    // The two subclasses add no members, so only their base is named. A CharacterDialog holds its
    // face as a handle to Expressions, which can refer to either of them.
    reg.addComponent<CatExpressions, Expressions>("CatExpressions");
    reg.addComponent<GirlExpressions, Expressions>("GirlExpressions");
    // clickedIntro is not listed, as it is set by a tap and not by data.
    reg.addComponent<IntroCanvas, Behaviour>("IntroCanvas")
        .field("skipBtn", &IntroCanvas::skipBtn)
        .field("canShowSkipButton", &IntroCanvas::canShowSkipButton)
        .method("IntroVideoClicked", &IntroCanvas::IntroVideoClicked)
        .method("SkipIntro", &IntroCanvas::SkipIntro);
    reg.addComponent<DialogText, Behaviour>("DialogText").field("dialogText", &DialogText::dialogText);
    // The dialogText here refers to a DialogText component, while the field of the same name in
    // the entry above is that component's own label.
    reg.addComponent<CharacterDialog, Behaviour>("CharacterDialog")
        .field("characterExpression", &CharacterDialog::characterExpression)
        .field("dialogText", &CharacterDialog::dialogText)
        .field("spineAnims", &CharacterDialog::spineAnims)
        .method("ActivateSpineWithIndex", &CharacterDialog::ActivateSpineWithIndex);
    using D = DodCatStoryDialog;
    // SkipStory needs a bool from its caller; SkipButtonClicked takes no argument and passes true,
    // which marks the skip as the player's.
    reg.addComponent<D, Behaviour>("DodCatStoryDialog")
        .field("allCharacters", &D::allCharacters)
        .field("storyJson", &D::storyJson)
        .field("dialogueView", &D::dialogueView)
        .method("NextButtonClicked", &D::NextButtonClicked)
        .method("SkipStory", &D::SkipStory)
        .method("SkipButtonClicked", &D::SkipButtonClicked);
    // Has no fields, since the width comes from the screen alone.
    reg.addComponent<SpeechBubbleWidth, Behaviour>("SpeechBubbleWidth");
    using O = OnBoardingController;
    reg.addComponent<O, Behaviour>("OnBoardingController")
        .field("aquariumObject", &O::aquariumObject)
        .field("aquariumSkeletonGraphic", &O::aquariumSkeletonGraphic)
        .method("MoveToNext", &O::MoveToNext)
        .method("EnableMoveToNext", &O::EnableMoveToNext);
}

} // namespace game
