/*
 * Fades a sprite by writing shader values to its material over kSeconds. start gives the renderer
 * its own material, which both routines then change; without one, FadeIn and FadeOut do nothing.
 */
#include "game/ui/presentation/FadeInOutMaterial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void FadeInOutMaterial::start() {
    if (auto* sprite = gameObject()->getComponent<engine::SpriteRenderer>(); sprite && sprite->sharedMaterial) {
        // Writing to the shared material would fade other sprites that use it too.
        myMat = std::make_shared<engine::Material>(*sprite->sharedMaterial); // the renderer's own copy
        sprite->sharedMaterial = myMat;
    }
    if (!dontFadeOnStart) FadeIn();
}

void FadeInOutMaterial::FadeIn() {
    if (myMat) startRoutine(FadeInRoutine(), "FadeIn");
}

void FadeInOutMaterial::FadeOut() {
    if (myMat) startRoutine(FadeOutRoutine(), "FadeOut");
}

engine::Routine FadeInOutMaterial::FadeInRoutine() {
    float t = 0;
    while (t <= kSeconds && myMat) {
        myMat->setFloat(kInA, t / kSeconds);
        // Runs at half the value above: midway the two are 0.25 and 0.5.
        myMat->setFloat(kInB, t / kSeconds * 0.5f);
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    if (!myMat) co_return;
    myMat->setFloat(kInA, 1);
    myMat->setFloat(kInB, 0.5f);
}

engine::Routine FadeInOutMaterial::FadeOutRoutine() {
    float r = kSeconds;
    while (r > 0 && myMat) {
        myMat->setFloat(kOpacity, r / kSeconds);
        co_await engine::NextFrame{};
        r -= engine::Time::deltaTime();
    }
    // The last write in the loop was still above 0, so the end value is set here.
    if (myMat) myMat->setFloat(kOpacity, 0);
}

} // namespace game
