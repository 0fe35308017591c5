#pragma once
// One reaction entry of a ReactionObject: the id, completion type and
// (optionally) level it answers to, the response kind, its delay and the
// settings the response kinds read.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/PersistentCall.h"
#include "engine/render/DrawList.h"
#include "engine/scene/ContentRef.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/util/EnumNames.h"
#include "game/level/reactions/CompletionType.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

enum class ReactionType {
    Toggle = 0, Animation = 1, Event = 2, CustomAnimation = 3, PlaySound = 4, SendMessage = 5,
    BlockClick = 6, CustomAction = 7, SpineAnimation = 8, CloseZoomZone = 9, StopSound = 10,
    BlockCloseZoomZone = 11, Comic = 12, MoveCamera = 13, Vibrate = 14, FinishLevel = 15,
    ShowDiary = 16, PlayHint = 17, BlockHintHand = 18,
};

enum class AnimParameterType { Trigger = 0, Bool = 1, Integer = 2, Float = 3, String = 4 };
enum class CameraPositions { Left = 0, Right = 1, Top = 2, Bottom = 3, TopLeft = 4, BottomLeft = 5, TopRight = 6, BottomRight = 7 };
enum class VibrationType { Pop = 0, Peek = 1, Nope = 2, Classic = 3 };

// One random skeletal sound: played `randomDelay` seconds after the random
// animation of the same index starts.
struct RandomSpineSound {
    std::string randomSoundItem; // a SoundItem name
    float randomDelay = 0;

    bool operator==(const RandomSpineSound&) const = default;
};

// An older payload entries still carry; no response reads it.
struct CustomAction {
    engine::Handle<engine::GameObject> targetObject;

    bool operator==(const CustomAction&) const = default;
};

struct ReactionEvent {
    bool isLevelDependant = false;
    std::string levelName;
    CompletionType completionType = CompletionType::Normal;
    ReactionType reactionType = ReactionType::Toggle;
    std::string reactionId; // also the id of the tweens CustomAnimation plays
    bool folded = false;
    // Animation
    AnimParameterType parameterType = AnimParameterType::Trigger;
    std::string parameterName;
    std::string parameterValue;
    float delay = 0;
    float blockClickFor = 1; // BlockClick, BlockCloseZoomZone, BlockHintHand
    // CloseZoomZone
    bool closeAllZoomZones = false;
    bool disableZoomZone = false;
    // PlaySound, StopSound
    std::string soundItem; // a SoundItem name; a random pick overwrites it
    float soundVolume = 1;
    bool loopSound = false;
    float startSoundFromFrame = 0; // seconds
    float disableSoundAfter = 0;
    bool fadeInSound = false;
    bool fadeOutSound = false;
    float fadeInSoundLength = 0;
    float fadeOutSoundAfter = 0;
    float fadeOutSoundLength = 0;
    bool playRandomSounds = false;
    std::vector<std::string> randomSounds;
    bool stopOtherSounds = false;
    int comicIndex = 0;
    // Toggle
    bool toogleSelf = true;
    engine::Handle<engine::GameObject> objectToToggle;
    // SendMessage
    std::string scriptName;
    std::string functionName;
    // SpineAnimation
    bool spineAnimationOnThisObject = true;
    engine::Handle<engine::SkeletonAnimation> objectWithSpineAnimation;
    std::string animationName;
    std::string skinName;
    bool loop = false;
    bool playOnAwake = false;
    bool playRandomAnimations = false;
    bool playRandomSpineSound = false;
    std::vector<RandomSpineSound> randomSpineSounds;
    std::vector<std::string> randomAnimationNames;
    bool fadeIn = false;
    bool disableAfterFadeOut = false;
    bool overrideOtherAnims = false;
    float fadeOutAfter = 0;
    float fadeSpeed = 0.03f; // alpha per frame
    float startFromFrame = 0; // at 30 frames a second
    float timeScale = 1;
    engine::MaskInteraction maskInteraction = engine::MaskInteraction::None;
    bool enableObjectIfDisabled = true;
    bool blend = false;
    bool blockZoomZoneForAnimLenght = false;
    // Read by no response.
    CustomAction customAction;
    engine::ContentRef animationClip;
    float animationSpeed = 1;
    float secounds = 0;
    // ShowDiary
    int diaryIndex = -1;
    engine::PersistentCallList multiEvent; // Event: run in order
    // MoveCamera
    CameraPositions cameraPosition = CameraPositions::Left;
    bool zoomInCamera = false;
    VibrationType vibrationType = VibrationType::Pop;
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::ReactionType, Toggle, Animation, Event, CustomAnimation, PlaySound, SendMessage, BlockClick,
                     CustomAction, SpineAnimation, CloseZoomZone, StopSound, BlockCloseZoomZone, Comic, MoveCamera,
                     Vibrate, FinishLevel, ShowDiary, PlayHint, BlockHintHand);

DESKBOUND_ENUM_NAMES(game::AnimParameterType, Trigger, Bool, Integer, Float, String);

DESKBOUND_ENUM_NAMES(game::CameraPositions, Left, Right, Top, Bottom, TopLeft, BottomLeft, TopRight, BottomRight);

DESKBOUND_ENUM_NAMES(game::VibrationType, Pop, Peek, Nope, Classic);
