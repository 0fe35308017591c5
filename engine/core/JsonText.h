#pragma once
// The one reader of JSON text that comes from outside the process: servers,
// files of the data folder, the device profile, the wire, shipped content.
// Copies, comparisons, dump() and our own walks of a Json tree recurse once
// per level, so a document nested deeper than its limit is refused whole:
// the parser (which recurses nowhere) stops at the first value too deep and
// the part built is dropped. A refusal is one line: "<where>: <reason>".
//
// Text is read first by a SIMD parser (simdjson) whose tree is copied into
// the Json types; where it refuses a text, or the text holds a value it
// cannot give back exactly (a negative zero, an integer past 64 bits), the
// text is read again by nlohmann's parser, whose tree and refusal lines are
// the reference: both paths give the same tree, value types included.
//
// Limits: kDataDepth for documents from servers, the data folder, devices and
// the wire (the deepest seen is 6 levels); kContentDepth for shipped content
// (the deepest file is 26 levels, but a scene may nest SceneLoader::kMaxDepth
// objects, two levels each). Nothing is cut: one rule for every kind of file.

#include "engine/core/FieldCodec.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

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
    // One pass over the text builds the tree and stops at the first value
    // nested too deep or the first syntax error.
    template <class J = Json>
    static Result<J> read(std::string_view text, std::string_view where, int maxDepth = kDataDepth) {
        return build<J>(text, where, maxDepth, false);
    }
    // As read, and the value must be an object.
    template <class J = Json>
    static Result<J> readObject(std::string_view text, std::string_view where, int maxDepth = kDataDepth) {
        return build<J>(text, where, maxDepth, true);
    }

    // Empty when `text` is JSON (an object, if asked) nested no deeper than
    // `maxDepth`; else the reason it is not. Builds no tree.
    static std::string problem(std::string_view text, int maxDepth, bool object);
    // "nested deeper than 64 levels; refused"
    static std::string tooDeep(int maxDepth);
    // "not valid JSON: <the parser's message without its code>"
    static std::string syntaxError(const std::string& parserMessage);

private:
    // The SIMD read: true and `out` filled when the text reads, no deeper
    // than `maxDepth`, with every value kept exactly; false otherwise (then
    // `out` holds a part to throw away).
    static bool readFast(std::string_view text, int maxDepth, Json& out);
    static bool readFast(std::string_view text, int maxDepth, nlohmann::json& out);

    // The tree builder of the parser, which refuses a value one level too deep.
    template <class J>
    class DepthLimitedBuilder {
    public:
        using number_integer_t = typename J::number_integer_t;
        using number_unsigned_t = typename J::number_unsigned_t;
        using number_float_t = typename J::number_float_t;
        using string_t = typename J::string_t;
        using binary_t = typename J::binary_t;

        DepthLimitedBuilder(J& out, int maxDepth) : dom_(out, false), maxDepth_(maxDepth) {}

        bool null() { return dom_.null(); }
        bool boolean(bool v) { return dom_.boolean(v); }
        bool number_integer(number_integer_t v) { return dom_.number_integer(v); }
        bool number_unsigned(number_unsigned_t v) { return dom_.number_unsigned(v); }
        bool number_float(number_float_t v, const string_t& s) { return dom_.number_float(v, s); }
        bool string(string_t& v) { return dom_.string(v); }
        bool binary(binary_t& v) { return dom_.binary(v); }
        bool start_object(std::size_t n) { return open() && dom_.start_object(n); }
        bool key(string_t& k) { return dom_.key(k); }
        bool end_object() { return close() && dom_.end_object(); }
        bool start_array(std::size_t n) { return open() && dom_.start_array(n); }
        bool end_array() { return close() && dom_.end_array(); }
        template <class Exception>
        bool parse_error(std::size_t, const std::string&, const Exception& e) {
            reason = syntaxError(e.what());
            return false;
        }

        std::string reason;

    private:
        bool open() {
            if (++depth_ <= maxDepth_) return true;
            reason = tooDeep(maxDepth_);
            return false;
        }
        bool close() {
            --depth_;
            return true;
        }

        nlohmann::detail::json_sax_dom_parser<J> dom_;
        int maxDepth_;
        int depth_ = 0;
    };

    template <class J>
    static Result<J> build(std::string_view text, std::string_view where, int maxDepth, bool object) {
        Result<J> out;
        J tree;
        bool read = false;
        std::string reason;
        if constexpr (std::is_same_v<J, Json> || std::is_same_v<J, nlohmann::json>) read = readFast(text, maxDepth, tree);
        if (!read) {
            tree = J();
            DepthLimitedBuilder<J> builder(tree, maxDepth);
            read = J::sax_parse(text.begin(), text.end(), &builder);
            reason = std::move(builder.reason);
        }
        if (read && object && !tree.is_object()) reason = "not a JSON object";
        else if (!read && reason.empty()) reason = "not valid JSON";
        if (reason.empty()) out.json = std::move(tree);
        else out.error = std::string(where) + ": " + reason;
        out.reason = std::move(reason);
        return out;
    }
};

} // namespace engine
