#pragma once
// Calls authored in data: a target object, an optional component type, a
// registered method name and an optional constant argument. The argument is
// converted to the method's declared kind when the call runs.
//
// JSON: {"target": <object ref>, "component": "Door", "method": "Open",
//        "argument": 3}

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Value.h"

#include <string>
#include <vector>

namespace engine {

struct PersistentCall {
    Handle<GameObject> target;
    std::string component; // empty: the first component that has the method
    std::string method;
    Json argument;                 // null: none
    Handle<Object> objectArgument; // for methods that take an object

    // Returns false (and logs) when the target is gone or nothing answers.
    bool invoke() const;
};

class PersistentCallList {
public:
    std::vector<PersistentCall> calls;

    void invoke() const {
        for (const PersistentCall& c : calls) c.invoke();
    }
    bool empty() const { return calls.empty(); }
};

// Calls a registered method on every component of an object that has it.
// Returns the number of receivers.
int sendMessage(GameObject& target, std::string_view method, const Value& argument = {});
// The same for a message named by level data: only methods registered
// fromData() answer; a name that some component has but not for data is
// logged and ignored.
int sendDataMessage(GameObject& target, std::string_view method);

} // namespace engine
