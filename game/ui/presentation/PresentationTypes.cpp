// Registers the fades, screen fitting, scene scripts, animation components
// and rendering helpers. Methods that level data's messages may call are
// marked fromData(); quitting, for one, is not among them.
#include "game/ui/UiShellTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiImage.h"
#include "game/ui/presentation/AlphaMask.h"
#include "game/ui/presentation/AnimationsController.h"
#include "game/ui/presentation/AquariumSpineAnim.h"
#include "game/ui/presentation/AttachToSpineCustom.h"
#include "game/ui/presentation/BoxColliderSizeRectangle.h"
#include "game/ui/presentation/ConstantRotation.h"
#include "game/ui/presentation/CustomSpineActions.h"
#include "game/ui/presentation/CustomTranslateObject.h"
#include "game/ui/presentation/CustomZoomZoneFade.h"
#include "game/ui/presentation/DisableObjectAfterTime.h"
#include "game/ui/presentation/DisableOnDisable.h"
#include "game/ui/presentation/EndSounds.h"
#include "game/ui/presentation/FadeInOutImage.h"
#include "game/ui/presentation/FadeInOutMaterial.h"
#include "game/ui/presentation/FadeInOutSprite.h"
#include "game/ui/presentation/FadeInOutText.h"
#include "game/ui/presentation/FixIpadCanvas.h"
#include "game/ui/presentation/FontHelper.h"
#include "game/ui/presentation/FixIphoneXCamera.h"
#include "game/ui/presentation/FixSpineHandAnim.h"
#include "game/ui/presentation/OnEnableDisableReaction.h"
#include "game/ui/presentation/OutlineController.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiText.h"
#include "game/room/camera/ParallaxMove.h"
#include "game/ui/presentation/ParallaxEditor.h"
#include "game/ui/presentation/ParticleScript05.h"
#include "game/ui/presentation/PassCodeSoundHelper.h"
#include "game/ui/presentation/PatientSpeechBubble.h"
#include "game/ui/presentation/QuitScene.h"
#include "game/ui/presentation/RandomParticleLoopPlayer.h"
#include "game/ui/presentation/RegisterMaskable.h"
#include "game/ui/presentation/RandomSpineAnimationPlayer.h"
#include "game/ui/presentation/ResolutionController.h"
#include "game/ui/presentation/SetSorting.h"
#include "game/ui/presentation/SpriteAnimation.h"
#include "game/ui/presentation/SpriteMaskController.h"
#include "game/ui/presentation/TimeShiftTest.h"
#include "game/ui/presentation/ToggleObjectsController.h"
#include "game/ui/presentation/TwoBoolsReaction.h"
#include "game/ui/presentation/UpdateMaskWhenEnabled.h"

namespace game {

// Fills the shared registry with the names, bases, fields and methods of the presentation
// components. Each string is a key of its own: renaming a C++ member leaves it as it is, and
// changing the string changes the name that data has to use. The mark fromData() belongs to the
// method written just before it, so keep the two together when inserting an entry; a method
// without it is registered but not open to level messages.
void registerPresentationTypes() {
    using engine::Behaviour;
    auto& reg = engine::TypeRegistry::instance();

    // Registered ahead of the type that names it as its base. alpha is a property that goes
    // through currentAlpha, not a plain member like fadeSpeed.
    reg.addComponent<CustomZoomZoneFade, Behaviour>("CustomZoomZoneFade")
        .field("fadeSpeed", &CustomZoomZoneFade::fadeSpeed)
        .property("alpha", &CustomZoomZoneFade::currentAlpha)
        .method("FadeIn", &CustomZoomZoneFade::FadeIn).fromData()
        .method("FadeOut", &CustomZoomZoneFade::FadeOut).fromData();
    // Names CustomZoomZoneFade as its base instead of Behaviour and adds no entries, since the
    // class only overrides SetAlpha, a virtual call that needs no name here.
    reg.addComponent<OutlineController, CustomZoomZoneFade>("OutlineController");
    // The settings are registered, but the running state (fadeIn, fadeOut, blockFade) is not; data
    // reaches it through the four marked methods. NoMoreFade has no counterpart that lifts the
    // block, so a message that calls it ends fading on that object unless code clears blockFade.
    // The two alpha methods write without a range check and are not marked.
    reg.addComponent<FadeInOutSprite, Behaviour>("FadeInOutSprite")
        .field("fadeSpeed", &FadeInOutSprite::fadeSpeed)
        .field("FadeInOnEnable", &FadeInOutSprite::FadeInOnEnable)
        .field("DisableAfterFadeOut", &FadeInOutSprite::DisableAfterFadeOut)
        .field("ActivateColliderAfterFadeIn", &FadeInOutSprite::ActivateColliderAfterFadeIn)
        .field("DeactivateColliderAfterFadeOut", &FadeInOutSprite::DeactivateColliderAfterFadeOut)
        .field("overideFor10_4", &FadeInOutSprite::overideFor10_4)
        .method("FadeInSprite", &FadeInOutSprite::FadeInSprite).fromData()
        .method("FadeOutSprite", &FadeInOutSprite::FadeOutSprite).fromData()
        .method("NoMoreFade", &FadeInOutSprite::NoMoreFade).fromData()
        .method("CancelFade", &FadeInOutSprite::CancelFade).fromData()
        .method("SetSpriteAlpha", &FadeInOutSprite::SetSpriteAlpha)
        .method("AddSpriteAlpha", &FadeInOutSprite::AddSpriteAlpha);
    // Unlike the sprite and text fades, this one registers an alpha and an upper limit as fields.
    // Both fade calls are open to level messages, SetImageAlpha is not.
    reg.addComponent<FadeInOutImage, Behaviour>("FadeInOutImage")
        .field("fadeSpeed", &FadeInOutImage::fadeSpeed)
        .field("FadeInOnEnable", &FadeInOutImage::FadeInOnEnable)
        .field("DisableAfterFadeOut", &FadeInOutImage::DisableAfterFadeOut)
        .field("fadeOnlySelected", &FadeInOutImage::fadeOnlySelected)
        .field("images", &FadeInOutImage::images)
        .field("AnimatorFade", &FadeInOutImage::AnimatorFade)
        .field("alpha", &FadeInOutImage::alpha)
        .field("fadeInMax", &FadeInOutImage::fadeInMax)
        .method("FadeInImage", &FadeInOutImage::FadeInImage).fromData()
        .method("FadeOutImage", &FadeInOutImage::FadeOutImage).fromData()
        .method("SetImageAlpha", &FadeInOutImage::SetImageAlpha);
    // fadeSpeed is a step per update: at 0.03 a fade takes about 34 updates, or 0.57 s at 60
    // frames a second. The two outline flags stay out because the component works them out on its
    // first alpha write.
    reg.addComponent<FadeInOutText, Behaviour>("FadeInOutText")
        .field("fadeSpeed", &FadeInOutText::fadeSpeed)
        .field("FadeInOnEnable", &FadeInOutText::FadeInOnEnable)
        .field("DisableAfterFadeOut", &FadeInOutText::DisableAfterFadeOut)
        .method("FadeInText", &FadeInOutText::FadeInText).fromData()
        .method("FadeOutText", &FadeInOutText::FadeOutText).fromData();
    // The material pointer and the fixed 0.5 s length are not registered, so the only setting is
    // whether the fade at start is skipped.
    reg.addComponent<FadeInOutMaterial, Behaviour>("FadeInOutMaterial")
        .field("dontFadeOnStart", &FadeInOutMaterial::dontFadeOnStart)
        .method("FadeIn", &FadeInOutMaterial::FadeIn).fromData()
        .method("FadeOut", &FadeInOutMaterial::FadeOut).fromData();

    // No fields: the aspect limits are compile-time constants and the last screen size is shared
    // by the instances, so neither is one object's setting.
    reg.addComponent<FixIphoneXCamera, Behaviour>("FixIphoneXCamera");
    // No fields here either; the 1.77 threshold and the 0.345 match are fixed in the code.
    reg.addComponent<FixIpadCanvas, Behaviour>("FixIpadCanvas");
    reg.addComponent<BoxColliderSizeRectangle, Behaviour>("BoxColliderSizeRectangle")
        .method("RefreshPosition", &BoxColliderSizeRectangle::RefreshPosition);
    // Neither method carries the mark, so the cursor and full-screen calls are not open to level
    // messages.
    reg.addComponent<ResolutionController, Behaviour>("ResolutionController")
        .field("cursorTexture", &ResolutionController::cursorTexture)
        .field("hotSpot", &ResolutionController::hotSpot)
        .field("forceSoftwareCursor", &ResolutionController::forceSoftwareCursor)
        .method("SetCursorHover", &ResolutionController::SetCursorHover)
        .method("ToggleFullscreen", &ResolutionController::ToggleFullscreen);

    // isActive gates both events and can be changed as a field or through SetIsActive. With the
    // defaults, enabling fires the reaction and disabling does not.
    reg.addComponent<OnEnableDisableReaction, Behaviour>("OnEnableDisableReaction")
        .field("isActive", &OnEnableDisableReaction::isActive)
        .field("reactionID", &OnEnableDisableReaction::reactionID)
        .field("invokeOnEnable", &OnEnableDisableReaction::invokeOnEnable)
        .field("invokeOnDisable", &OnEnableDisableReaction::invokeOnDisable)
        .method("SetIsActive", &OnEnableDisableReaction::SetIsActive);
    // The marks go by pair: the two block setters are open to level messages, the two bool setters
    // are not.
    reg.addComponent<TwoBoolsReaction, Behaviour>("TwoBoolsReaction")
        .field("reactionID", &TwoBoolsReaction::reactionID)
        .method("SetFirstBool", &TwoBoolsReaction::SetFirstBool)
        .method("SetSecondBool", &TwoBoolsReaction::SetSecondBool)
        .method("SetFirstBlock", &TwoBoolsReaction::SetFirstBlock).fromData()
        .method("SetSecondBlock", &TwoBoolsReaction::SetSecondBlock).fromData();
    // onlyOnce is left out because it is running state: an instance that began with it true would
    // never fire.
    reg.addComponent<PassCodeSoundHelper, Behaviour>("PassCodeSoundHelper");
    reg.addComponent<ToggleObjectsController, Behaviour>("ToggleObjectsController")
        .method("ToggleObject", &ToggleObjectsController::ToggleObject);
    // CheckPosition is the only call, and it is open to level messages; the rest are settings.
    reg.addComponent<CustomTranslateObject, Behaviour>("CustomTranslateObject")
        .field("targetObject", &CustomTranslateObject::targetObject)
        .field("targetPosition1", &CustomTranslateObject::targetPosition1)
        .field("targetPosition2", &CustomTranslateObject::targetPosition2)
        .field("moveSpeed", &CustomTranslateObject::moveSpeed)
        .field("moveInstantly", &CustomTranslateObject::moveInstantly)
        .method("CheckPosition", &CustomTranslateObject::CheckPosition).fromData();
    // No method is registered, marked or not, so a message has nothing to name.
    reg.addComponent<QuitScene, Behaviour>("QuitScene");
    using P = PatientSpeechBubble;
    // Describes one element of contentObjects and is registered before the component that holds
    // the list. Its name carries the owner's name as a prefix, as the nested C++ type does. A new
    // element starts with a hold of 2 s and a scale of 1 on each axis.
    reg.addRecord<P::ContentObject>("PatientSpeechBubble.ContentObject")
        .field("content", &P::ContentObject::content)
        .field("ContentTimeOff", &P::ContentObject::ContentTimeOff)
        .field("SpeechBubbleScale", &P::ContentObject::SpeechBubbleScale);
    // Hiding the bubble and blocking further content are open to level messages; ShowContent,
    // which takes an index, is not. The block has no counterpart that lifts it: later ShowContent
    // calls return at once, while a bubble already showing still fades out at its own time. The
    // material, the made bubble and the last index are running state and stay out.
    reg.addComponent<P, Behaviour>("PatientSpeechBubble")
        .field("speechBubbleFliped", &P::speechBubbleFliped)
        .field("speechBubbleTemplate", &P::speechBubbleTemplate)
        .field("contentObjects", &P::contentObjects)
        .method("ShowContent", &P::ShowContent)
        .method("DisableSpeechBubble", &P::DisableSpeechBubble).fromData()
        .method("DontShowSpeechBubble", &P::DontShowSpeechBubble).fromData();
    // The rate is the only entry; no call by name starts or stops the rotation.
    reg.addComponent<ConstantRotation, Behaviour>("ConstantRotation").field("rotationSpeed", &ConstantRotation::rotationSpeed);
    // Disable has a name here but no mark, so it is not open to level messages.
    reg.addComponent<DisableObjectAfterTime, Behaviour>("DisableObjectAfterTime")
        .field("time", &DisableObjectAfterTime::time)
        .method("Disable", &DisableObjectAfterTime::Disable);
    reg.addComponent<DisableOnDisable, Behaviour>("DisableOnDisable");
    // The lists are matched by index, so entry 2 of each belongs to the same layer. The recorded
    // positions are left out because start fills them, and SliderMoved because the sliders reach
    // it through the listeners that start adds.
    reg.addComponent<ParallaxEditor, Behaviour>("ParallaxEditor")
        .field("texts", &ParallaxEditor::texts)
        .field("parallaxMove", &ParallaxEditor::parallaxMove)
        .field("sliders", &ParallaxEditor::sliders)
        .field("layers", &ParallaxEditor::layers)
        .field("cameraTrans", &ParallaxEditor::cameraTrans)
        .method("ResetPositions", &ParallaxEditor::ResetPositions);
    // Degrees a second for each axis: {0, 0, 90} makes a quarter turn about z every second, and
    // the default of zero leaves the object still.
    reg.addComponent<ParticleScript05, Behaviour>("ParticleScript05").field("speed", &ParticleScript05::speed);
    reg.addComponent<EndSounds, Behaviour>("EndSounds").method("LowerTheMusic", &EndSounds::LowerTheMusic).fromData();

    // The mark is given per method, not per kind of action: InvokeAnimation lacks it, while
    // PlayAnimation in the next entry has it.
    reg.addComponent<AnimationsController, Behaviour>("AnimationsController")
        .method("InvokeAnimation", &AnimationsController::InvokeAnimation);
    // CustomSpineActions registers a PlayAnimation too, without the mark, so the same method name
    // is open to level messages on one component and closed on another.
    reg.addComponent<SpriteAnimation, Behaviour>("SpriteAnimation")
        .field("timeBetweenSprites", &SpriteAnimation::timeBetweenSprites)
        .field("spritesArray", &SpriteAnimation::spritesArray)
        .field("playOnWake", &SpriteAnimation::playOnWake)
        .field("loop", &SpriteAnimation::loop)
        .method("PlayAnimation", &SpriteAnimation::PlayAnimation).fromData();
    // Both moves are open to level messages, and the position to return to is a field.
    reg.addComponent<AquariumSpineAnim, Behaviour>("AquariumSpineAnim")
        .field("initialPosition", &AquariumSpineAnim::initialPosition)
        .method("MoveDown", &AquariumSpineAnim::MoveDown).fromData()
        .method("ReturnToInitialPosition", &AquariumSpineAnim::ReturnToInitialPosition).fromData();
    // Registered ahead of the component that owns the nested type, as with the speech bubble's
    // record; it wraps a single list.
    reg.addRecord<CustomSpineActions::ListToEnable>("CustomSpineActions.ListToEnable")
        .field("listOfSlots", &CustomSpineActions::ListToEnable::listOfSlots);
    using S = CustomSpineActions;
    // Five methods are open to level messages: the two that enable everything, the colour, stop
    // and resume. Those for a single slot or list part are not, nor is PlayAnimation, which takes
    // an animation name. hasPermanentlyDisabled and hasPermanentlyEnabled are entries of their own
    // beside permanentlyDisabled and permanentlyEnabled, so a change to one does not show in the
    // other here.
    reg.addComponent<S, Behaviour>("CustomSpineActions")
        .field("mySkeletonAnimation", &S::mySkeletonAnimation)
        .field("editParts", &S::editParts)
        .field("disableOnStartParts", &S::disableOnStartParts)
        .field("listToEnable", &S::listToEnable)
        .field("listToDisable", &S::listToDisable)
        .field("permanentlyDisabled", &S::permanentlyDisabled)
        .field("hasPermanentlyDisabled", &S::hasPermanentlyDisabled)
        .field("permanentlyEnabled", &S::permanentlyEnabled)
        .field("hasPermanentlyEnabled", &S::hasPermanentlyEnabled)
        .field("spineColor", &S::spineColor)
        .field("changeSpineColor", &S::changeSpineColor)
        .method("DisableSlot", &S::DisableSlot)
        .method("EnableSlot", &S::EnableSlot)
        .method("EnableListPart", &S::EnableListPart)
        .method("DisableListPart", &S::DisableListPart)
        .method("EnableAll", &S::EnableAll).fromData()
        .method("EnableAllAndPermanent", &S::EnableAllAndPermanent).fromData()
        .method("DisablePermanently", &S::DisablePermanently)
        .method("EnablePermanently", &S::EnablePermanently)
        .method("EnableSlotThatWasPermanentlyDisabled", &S::EnableSlotThatWasPermanentlyDisabled)
        .method("SetSpineColor", &S::SetSpineColor).fromData()
        .method("PlayAnimation", &S::PlayAnimation)
        .method("StopAnimation", &S::StopAnimation).fromData()
        .method("ResumeAnimation", &S::ResumeAnimation).fromData();
    // Fields only: bone, slot and target are settings, and no call is offered by name.
    reg.addComponent<AttachToSpineCustom, Behaviour>("AttachToSpineCustom")
        .field("bone", &AttachToSpineCustom::bone)
        .field("skeletonAnimation", &AttachToSpineCustom::skeletonAnimation)
        .field("slotName", &AttachToSpineCustom::slotName)
        .field("target", &AttachToSpineCustom::target);
    // PlayHandAnim takes no argument and is marked, which lets a message play this one animation
    // while the general PlayAnimation stays closed.
    reg.addComponent<FixSpineHandAnim, Behaviour>("FixSpineHandAnim")
        .field("spine", &FixSpineHandAnim::spine)
        .method("PlayHandAnim", &FixSpineHandAnim::PlayHandAnim).fromData();
    // PlayAnim is unmarked, and so is Play of the particle player in the next entry.
    reg.addComponent<RandomSpineAnimationPlayer, Behaviour>("RandomSpineAnimationPlayer")
        .field("skeletonAnimations", &RandomSpineAnimationPlayer::skeletonAnimations)
        .field("playRate", &RandomSpineAnimationPlayer::playRate)
        .field("animationName", &RandomSpineAnimationPlayer::animationName)
        .method("PlayAnim", &RandomSpineAnimationPlayer::PlayAnim);

    reg.addComponent<RandomParticleLoopPlayer, Behaviour>("RandomParticleLoopPlayer")
        .field("playRate", &RandomParticleLoopPlayer::playRate)
        .method("Play", &RandomParticleLoopPlayer::Play);
    reg.addComponent<TimeShiftTest, Behaviour>("TimeShiftTest")
        .field("pastFillImage", &TimeShiftTest::pastFillImage)
        .field("presentFillImage", &TimeShiftTest::presentFillImage)
        .method("SetFill", &TimeShiftTest::SetFill);
    // Registered by name alone, like RegisterMaskable below; AlphaMask and UpdateMaskWhenEnabled
    // also have fields to set.
    reg.addComponent<SpriteMaskController, Behaviour>("SpriteMaskController");
    reg.addComponent<AlphaMask, Behaviour>("AlphaMask")
        .field("overrideMask", &AlphaMask::overrideMask)
        .field("maskedTransform", &AlphaMask::maskedTransform);
    reg.addComponent<RegisterMaskable, Behaviour>("RegisterMaskable");
    reg.addComponent<UpdateMaskWhenEnabled, Behaviour>("UpdateMaskWhenEnabled")
        .field("sourceSprite", &UpdateMaskWhenEnabled::sourceSprite);

    // Both fields are needed for any output: with no localization entries no file is read, and
    // without a template each file is read but nothing is laid out. LayOut is not registered,
    // since the component calls it itself once a file has loaded.
    reg.addComponent<FontHelper, Behaviour>("FontHelper")
        .field("textTemplate", &FontHelper::textTemplate)
        .field("localization", &FontHelper::localization);

    // Has no owner prefix in its name, unlike the two records above, because the struct is not
    // nested in a class.
    reg.addRecord<SortingLayerAndOrder>("SortingLayerAndOrder")
        .field("layer", &SortingLayerAndOrder::layer)
        .field("order", &SortingLayerAndOrder::order);
    // The name Refresh is bound to refreshFromData, so searching the class for the registered name
    // alone does not lead to the method that runs.
    reg.addComponent<SetSorting, Behaviour>("SetSorting")
        .field("type", &SetSorting::type)
        .field("sorting", &SetSorting::sorting)
        .method("Refresh", &SetSorting::refreshFromData);
}

} // namespace game
