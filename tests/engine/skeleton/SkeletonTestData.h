/*
 * Supplies one skeleton description as JSON text and a helper that parses it, so the tests can
 * share names, indices and numbers. Tests that need a file write the text to disk; the others take
 * the parsed data.
 */
#pragma once
// A small skeleton for the tests: a root bone with an arm two units to its
// right, a body and a hand slot, two skins, events and three animations.

#include "engine/skeleton/SkeletonData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace skeletontest {

// Tests rely on details here: the slot order makes body 0 and hand 1, "Skin" stands before
// "default" to show that the default skin is moved to the front, and "open" has a size but no
// sprite. Changing a name, time or angle changes expected values in the tests.
inline const char* kSkeletonJson = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 2}],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "hand", "bone": "arm", "attachment": "fist", "color": [1, 1, 1]}
  ],
  "skins": {
    "Skin": {"body": {"body": {"sprite": "art/green"}}},
    "default": {
      "body": {"body": {"sprite": "art/blue"}},
      "hand": {"fist": {"sprite": "art/red"}, "open": {"width": 100, "height": 100, "rotation": 30}, "pin": {"type": "point"}}
    }
  },
  "events": ["step", "shout"],
  "animations": {
    "walk": {
      "duration": 1,
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}],
                        "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 0, "y": 2}]}},
      "events": [{"time": 0, "name": "step", "int": 1}, {"time": 0.5, "name": "step", "int": 2},
                 {"time": 0.75, "name": "shout", "string": "hey", "float": 1.5}]
    },
    "turn": {"duration": 1, "bones": {"root": {"rotate": [{"time": 0, "angle": 90}]}}},
    "wave": {
      "duration": 0.5,
      "slots": {"hand": {"attachment": [{"time": 0, "name": "open"}],
                         "color": [{"time": 0, "color": [1, 1, 1, 1]}, {"time": 0.5, "color": [1, 1, 1, 0]}]}}
    }
  }
})";

// A parse failure is recorded with its message, but the null pointer is still returned because
// EXPECT does not stop the caller. Callers that dereference the result should assert on it first.
inline std::shared_ptr<const engine::SkeletonData> testSkeleton() {
    std::string error;
    auto data = engine::SkeletonData::parse(engine::Json::parse(kSkeletonJson), "test", &error);
    EXPECT_TRUE(data) << error;
    return data;
}

} // namespace skeletontest
