#pragma once
// The arithmetic of a scroll wheel of n faces, free of objects: a wheel's
// position is a float in faces (face k is centred at k), kept in
// [-0.5, n - 0.5) by wrapping. Nearest faces round halves to even and wrap, so
// n - 0.5 (even n) is face 0, never face n.

namespace game {

struct WheelScroll {
    // The face shown at `value`, in [0, n).
    static int nearestFace(float value, int n);
    // `value` moved into [-0.5, n - 0.5) by one turn of n at most.
    static float wrap(float value, int n);
    // Where a settle from `value` ends, in faces before wrapping: one face
    // past the nearest in the direction of the last hold step when the value
    // has already passed it that way (`lastStep` is the change of the
    // pointer's offset, positive up), else the nearest face.
    static float settleTarget(float value, float lastStep);
    // Where a tap from `value` ends: +1 steps to the next whole face (the
    // value truncated toward zero, plus one), -1 goes one face back.
    static float tapTarget(float value, int direction);
    // The value of a linear step from `from` to `to` after `elapsed` of
    // `duration` seconds.
    static float blend(float from, float to, float elapsed, float duration);
};

} // namespace game
