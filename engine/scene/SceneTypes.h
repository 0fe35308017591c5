#pragma once
// Registers the engine's own types that data may name:
//   GameObject          methods SetActive(bool), SetTag(string), SetLayer(int),
//                       SetName(string); properties name, tag, layer,
//                       activeSelf, activeInHierarchy
//   PersistentCall      record {"target", "component", "method", "argument",
//                       "objectArgument"}
//   PersistentCallList  record {"calls": [<PersistentCall>...]}
// Call once at start-up, before loading data; calling again is harmless.

namespace engine {

void registerSceneTypes();

} // namespace engine
