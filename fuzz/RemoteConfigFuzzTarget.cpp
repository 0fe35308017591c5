// Remote configuration documents: the bytes are what a server or the kept
// cache holds, read as a fetch reads them. The reader's verdict is the
// document's; each value of a document that reads keeps its member's
// value, an inline document as text that reads back to the same tree.
#include "engine/core/JsonText.h"
#include "engine/log/Log.h"
#include "platform/remoteconfig/LocalRemoteConfig.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setStderrLevel(engine::LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto values = platform::LocalRemoteConfig::parseDocument(text, "fuzz.json");
    const engine::JsonText::Result<engine::Json> read = engine::JsonText::readObject(text, "fuzz.json");
    if (values.has_value() != read.json.has_value()) __builtin_trap();
    if (!values) {
        if (read.error.empty()) __builtin_trap(); // a refusal always says why
        return 0;
    }
    for (auto it = read.json->begin(); it != read.json->end(); ++it) {
        const auto value = values->find(it.key());
        if (it->is_null()) continue; // no value: its default stays
        if (value == values->end()) __builtin_trap();
        if (it->is_string() && value->second != it->get<std::string>()) __builtin_trap();
        if (it->is_structured()) {
            const engine::JsonText::Result<engine::Json> again = engine::JsonText::read(value->second, "inline");
            if (!again.json || *again.json != *it) __builtin_trap();
        }
    }
    return 0;
}
