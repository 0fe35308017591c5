#pragma once
// The one reader of JSON text that comes from outside the process: servers,
// files of the data folder, the device profile, the wire, shipped content.
// Copies, comparisons, dump() and our own walks of a Json tree recurse once
// per level, so a document nested deeper than its limit is refused whole,
// found by a first pass over the text that builds nothing and recurses
// nowhere. A refusal is one line: "<where>: <reason>".
//
// Limits: kDataDepth for documents from servers, the data folder, devices and
// the wire (the deepest seen is 6 levels); kContentDepth for shipped content
// (the deepest file is 26 levels, but a scene may nest SceneLoader::kMaxDepth
// objects, two levels each). Nothing is cut: one rule for every kind of file.

#include "engine/core/FieldCodec.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class JsonText {
public:
    static constexpr int kDataDepth = 64;
    static constexpr int kContentDepth = 1000;

    // What a read gives: the tree, or no tree and the line that says why.
    template <class J>
    struct Result {
        std::optional<J> json;
        std::string error;  // "<where>: <reason>"
        std::string reason; // "not valid JSON: ...", "not a JSON object", "nested deeper than ..."
    };

    // Any JSON value nested no deeper than `maxDepth` ("[]" is 1 deep, "[[]]" 2).
    template <class J = Json>
    static Result<J> read(std::string_view text, std::string_view where, int maxDepth = kDataDepth) {
        return build<J>(text, where, problem(text, maxDepth, false));
    }
    // As read, and the value must be an object.
    template <class J = Json>
    static Result<J> readObject(std::string_view text, std::string_view where, int maxDepth = kDataDepth) {
        return build<J>(text, where, problem(text, maxDepth, true));
    }

    // Empty when `text` is JSON (an object, if asked) nested no deeper than
    // `maxDepth`; else the reason it is not. Builds no tree.
    static std::string problem(std::string_view text, int maxDepth, bool object);
    // "nested deeper than 64 levels; refused"
    static std::string tooDeep(int maxDepth);

private:
    template <class J>
    static Result<J> build(std::string_view text, std::string_view where, std::string reason) {
        Result<J> out;
        if (reason.empty()) out.json = J::parse(text, nullptr, false);
        else out.error = std::string(where) + ": " + reason;
        out.reason = std::move(reason);
        return out;
    }
};

} // namespace engine
