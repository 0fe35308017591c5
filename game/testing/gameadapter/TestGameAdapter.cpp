/*
 * Lets a test driver play input into the running game and read its readiness and object keys.
 * Press, hold and release go to the InputManager hub, which is looked up afresh on each call; a
 * drag spreads them over frames and also feeds pointer events to a UI element under its start. The
 * readiness answers combine the loading panel's flag with the hub's blocker, and the key methods
 * share the collection and jigsaw helpers. The adapter keeps no state of its own, so its answers
 * are read live.
 */
#include "game/testing/gameadapter/TestGameAdapter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandler.h"
#include "game/room/InteractableCollection.h"
#include "game/room/input/InputManager.h"
#include "game/room/mechanics/PuzzleClassicController.h"
#include "game/room/mechanics/PuzzleClassicPart.h"
#include "game/ui/LoadingPanel.h"

#include <algorithm>

namespace game::testing {

namespace {
constexpr const char* kTag = "TestGameAdapter";

engine::Vec3 at(engine::Vec2 p) { return {p.x, p.y, 0}; }

bool underCanvas(const engine::GameObject& object) {
    // The walk starts at the object itself, so an object that carries the canvas counts too, and
    // ends after the root, whose parent is null.
    for (const engine::Transform* t = &object.transform(); t; t = t->parent())
        if (t->gameObject()->getComponent<engine::Canvas>()) return true;
    return false;
}

using PointerCall = bool (engine::PointerHandler::*)(engine::PointerEventData&);

// One pointer event to the handlers on the object itself, not its parents.
void sendTo(engine::GameObject* object, engine::PointerEventData& data, PointerCall call) {
    if (!object) return;
    // Every component that implements PointerHandler gets the event; the bool results are ignored,
    // so one handler can't keep it from the next.
    for (const auto& c : object->components())
        if (auto* handler = dynamic_cast<engine::PointerHandler*>(c.get())) (handler->*call)(data);
}

// An empty result stands alike for no target, no collection and a collection without a name;
// callers test only for empty.
std::string collectionName(const engine::GameObject* target) {
    if (!target) return {};
    auto* collection = target->getComponent<InteractableCollection>();
    return collection ? collection->interactableName : std::string();
}

// A jigsaw piece carries no collection of its own: it is keyed by its
// jigsaw's interactable name and its own name, "Jigsaw/LeftPiece".
bool isJigsawPiece(const engine::GameObject* target) {
    return target && target->getComponent<PuzzleClassicPart>() && !target->getComponent<InteractableCollection>();
}
std::string jigsawName(const engine::GameObject& piece) {
    const auto* jigsaw = piece.getComponentInParent<PuzzleClassicController>(true);
    return jigsaw ? collectionName(jigsaw->gameObject()) : std::string();
}
} // namespace

void TestGameAdapter::initialize() { engine::Log::info(kTag, "Initialized."); }
void TestGameAdapter::shutdown() { engine::Log::info(kTag, "Shut down."); }

bool TestGameAdapter::canHandle(engine::GameObject* target) { return target && !underCanvas(*target); }

void TestGameAdapter::press(engine::Vec2 p) {
    if (InputManager* input = InputManager::instance.get()) input->Pressed(at(p), false);
}

void TestGameAdapter::hold(engine::Vec2 p) {
    if (InputManager* input = InputManager::instance.get()) input->Holding(at(p));
}

void TestGameAdapter::release(engine::Vec2 p) {
    if (InputManager* input = InputManager::instance.get()) input->Relesed(at(p));
}

engine::Routine TestGameAdapter::drag(engine::Vec2 start, engine::Vec2 end, float duration) {
    if (!InputManager::instance) co_return;
    press(start);
    // A drag that starts on UI also reaches the front UI element under the start.
    engine::PointerEventData data;
    data.position = start;
    data.pressPosition = start;
    // A handle, because the element may be destroyed while the routine waits between frames; the
    // later checks then find it empty and only the world input goes on.
    engine::Handle<engine::GameObject> target;
    if (engine::EventSystem* events = engine::EventSystem::current()) {
        std::vector<engine::UiRaycastResult> hits = events->raycastAll(start);
        if (!hits.empty()) target = hits.front().gameObject;
    }
    if (target) {
        data.pointerCurrent = target;
        data.pointerPress = target;
        data.dragging = true;
        sendTo(target.get(), data, &engine::PointerHandler::onPointerDown);
        sendTo(target.get(), data, &engine::PointerHandler::onBeginDrag);
    }
    float elapsed = 0;
    // A zero or negative duration skips the loop, so nothing divides by zero and the release
    // follows in the same frame as the press.
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        // With start x 100, end x 300 and duration 0.5, a first frame of 0.1 s gives t 0.2, x 140
        // and a delta of 40. A frame that overshoots to 0.55 s is clamped to t 1, so the last hold
        // lands on the end point.
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        const engine::Vec2 point{start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t};
        hold(point);
        if (target) {
            // The delta is measured from the previous point, so it must be taken before position
            // is overwritten.
            data.delta = {point.x - data.position.x, point.y - data.position.y};
            data.position = point;
            sendTo(target.get(), data, &engine::PointerHandler::onDrag);
        }
        // The wait also follows the last hold, so the release comes one frame after it.
        co_await engine::NextFrame{};
    }
    release(end);
    if (target) {
        data.position = end;
        data.dragging = false;
        sendTo(target.get(), data, &engine::PointerHandler::onEndDrag);
        sendTo(target.get(), data, &engine::PointerHandler::onPointerUp);
    }
}

bool TestGameAdapter::isInputBlocked() {
    InputManager* input = InputManager::instance.get();
    // A missing hub counts as blocked, since no input could arrive.
    return !input || input->isBlockerActive();
}

engine::Camera* TestGameAdapter::getActiveCamera() {
    // The hub's own camera comes first; the engine's main camera serves only while that one is
    // unset or gone.
    if (engine::Camera* camera = InputManager::mainCam.get()) return camera;
    return engine::Camera::main();
}

void TestGameAdapter::pressMulti(const std::vector<engine::Vec2>& points) {
    if (!points.empty()) press(points.front());
}
void TestGameAdapter::holdMulti(const std::vector<engine::Vec2>& points) {
    if (!points.empty()) hold(points.front());
}
void TestGameAdapter::releaseMulti(const std::vector<engine::Vec2>& points) {
    if (!points.empty()) release(points.front());
}

std::optional<std::string> TestGameAdapter::getBlockingReason() {
    // Loading is tested first, so its reason wins when the panel and the blocker are both up.
    if (LoadingPanel::loadingShown) return "Loading panel is active";
    InputManager* input = InputManager::instance.get();
    if (input && input->isBlockerActive()) return "Input is blocked (animation or cutscene)";
    return std::nullopt;
}

bool TestGameAdapter::checkCondition(const std::string& name) {
    const bool loadingComplete = !LoadingPanel::loadingShown;
    InputManager* input = InputManager::instance.get();
    // False without a hub. The settled test below relies on this: && stops at inputEnabled before
    // input is dereferenced.
    const bool inputEnabled = input && !input->isBlockerActive();
    if (name == "loadingComplete") return loadingComplete;
    if (name == "inputEnabled") return inputEnabled;
    if (name == "ready" || name == "idle") return loadingComplete && inputEnabled;
    // ready, and no mini-game animates (a piece landing, a dial turning)
    if (name == "settled") return loadingComplete && inputEnabled && !input->IsMiniGameAnimationInProgress();
    engine::Log::warning(kTag, "Unknown condition: " + name);
    return false;
}

std::vector<std::string> TestGameAdapter::getSupportedConditions() {
    // Keep these names in step with the strings checkCondition compares; a name listed only here
    // would give false and a warning.
    return {"loadingComplete", "inputEnabled", "ready", "idle", "settled"};
}

// The identity key is the interactable collection's name.
bool TestGameAdapter::canIdentify(engine::GameObject* target) {
    return target && (target->getComponent<InteractableCollection>() || isJigsawPiece(target));
}

std::optional<std::string> TestGameAdapter::getDynamicKey(engine::GameObject* target) {
    if (isJigsawPiece(target)) {
        const std::string jigsaw = jigsawName(*target);
        // A piece with no jigsaw above it, or under a nameless one, is keyed by its own name
        // alone, so this branch always returns a key.
        return jigsaw.empty() ? target->name() : jigsaw + "/" + target->name();
    }
    std::string name = collectionName(target);
    // canIdentify tests for the collection and not for its name, so it can be true for an object
    // that gets no key here.
    if (name.empty()) return std::nullopt;
    return name;
}

std::vector<IdentityKeyValue> TestGameAdapter::getAllKeys(engine::GameObject* target) {
    std::vector<IdentityKeyValue> keys;
    if (isJigsawPiece(target)) {
        // The same parts as in getDynamicKey, but as separate pairs: "Jigsaw/LeftPiece" becomes
        // interactableName "Jigsaw" and piece "LeftPiece".
        if (std::string jigsaw = jigsawName(*target); !jigsaw.empty()) keys.emplace_back("interactableName", jigsaw);
        keys.emplace_back("piece", target->name());
        return keys;
    }
    std::string name = collectionName(target);
    if (!name.empty()) keys.emplace_back("interactableName", name);
    return keys;
}

} // namespace game::testing
