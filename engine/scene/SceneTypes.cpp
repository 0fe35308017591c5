/*
 * Fills the shared TypeRegistry with the names through which data can call and read a GameObject,
 * and with the fields of the two persistent-call records.
 */
#include "engine/scene/SceneTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/PersistentCall.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void registerSceneTypes() {
    TypeRegistry& reg = TypeRegistry::instance();

    // The method names map to setters and the property names to getters, so data changes a
    // GameObject through calls and reads it through properties.
    auto go = reg.addComponent<GameObject, Object>("GameObject");
    go.info().isComponent = false; // named by calls and property reads, never created from data
    go.method("SetActive", &GameObject::setActive)
        .method("SetTag", &GameObject::setTag)
        .method("SetLayer", &GameObject::setLayer)
        .method("SetName", &GameObject::setName)
        .property("name", &GameObject::name)
        .property("tag", &GameObject::tag)
        .property("layer", &GameObject::layer)
        .property("activeSelf", &GameObject::activeSelf)
        .property("activeInHierarchy", &GameObject::activeInHierarchy);

    auto call = reg.addRecord<PersistentCall>("PersistentCall");
    call.field("target", &PersistentCall::target)
        .field("component", &PersistentCall::component)
        .field("method", &PersistentCall::method)
        .field("objectArgument", &PersistentCall::objectArgument);
    // The constant argument stays JSON; it is converted when the call runs.
    call.info().fields.push_back(FieldInfo{
        "argument",
        [](const void* self, FieldContext&) { return static_cast<const PersistentCall*>(self)->argument; },
        [](void* self, const Json& j, FieldContext&) {
            // Any JSON is stored and accepted, so an argument of the wrong type is not reported by
            // this setter; it can show only when the call runs.
            static_cast<PersistentCall*>(self)->argument = j;
            return true;
        }});

    reg.addRecord<PersistentCallList>("PersistentCallList").field("calls", &PersistentCallList::calls);
}

} // namespace engine
