#pragma once
// One target of a target-angle dial: the angle (degrees, about the screen
// axis), the turn direction the grab ending on it must have had, and whether
// it has been reached.

namespace game {

struct DialTarget {
    float staticAngle = 0;
    bool finished = false;
    bool counterclockwise = false; // true: the grab turned towards increasing angles
};

} // namespace game
