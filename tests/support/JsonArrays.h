#pragma once
// Reading arrays of a JSON document in place. `value(key, array())` returns a
// copy, so a walk down a scene tree with it copies every subtree once per level.

namespace test_support {

// The array `object` holds under `key`, by reference (an empty one when it has none).
template <class JsonT> const JsonT& listOf(const JsonT& object, const char* key) {
    static const JsonT kNone = JsonT::array();
    const auto it = object.find(key);
    return it != object.end() && it->is_array() ? *it : kNone;
}

} // namespace test_support
