#pragma once
// JSON texts nested a given number of levels, for the depth limit's tests.
#include <string>

namespace test_support {

// [[[...]]]: `levels` arrays, the innermost empty.
inline std::string nestedArrays(int levels) { return std::string(size_t(levels), '[') + std::string(size_t(levels), ']'); }

// {"a":{"a":...{"a":1}}}: `levels` objects.
inline std::string nestedObjects(int levels) {
    std::string text;
    text.reserve(size_t(levels) * 6 + 1);
    for (int i = 0; i < levels; ++i) text += "{\"a\":";
    text += "1";
    text.append(size_t(levels), '}');
    return text;
}

} // namespace test_support
