#pragma once
// A speech bubble over a room character. At start it makes its bubble from
// speechBubbleTemplate as a child, gives every sprite of the contents one
// shared material and makes everything transparent black. ShowContent(i)
// shows content i alone (blanking the bubble first when another one was
// shown), scales the bubble to the content's scale (x mirrored when
// flipped), plays the hint click and fades in over 0.24 s; after the
// content's time it fades out again.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Material;
class WorldText;
} // namespace engine

namespace game {

class PatientSpeechBubble : public engine::Behaviour {
public:
    struct ContentObject {
        engine::Handle<engine::GameObject> content;
        float ContentTimeOff = 2;
        engine::Vec3 SpeechBubbleScale{1, 1, 1};
    };
    static constexpr float kFadeSeconds = 0.24f;

    bool speechBubbleFliped = false;
    engine::Handle<engine::GameObject> speechBubbleTemplate;
    std::vector<ContentObject> contentObjects;
    bool dontShowSpeechBubble = false;
    int lastSpeechBubbleIndex = 0;

    std::shared_ptr<engine::Material> speachMaterial;
    engine::Handle<engine::GameObject> tempSpeechBubble;

    void ShowContent(int index);
    void DisableSpeechBubble();
    void DontShowSpeechBubble() { dontShowSpeechBubble = true; }
    engine::Color CurrentColor() const;

    void start() override;

private:
    void setAll(engine::Color c);
    engine::Routine Fade(bool in, float holdAfter);

    std::vector<engine::Handle<engine::WorldText>> texts_;
    engine::RoutineHandle tempCor_;
    engine::Vec3 templateScale_{1, 1, 1};
};

} // namespace game
