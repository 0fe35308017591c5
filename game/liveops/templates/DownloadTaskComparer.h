#pragma once
// Equality of shop-art download tasks, for sets of tasks.

#include "game/liveops/templates/KinoaFeatureSettingsController.h"

#include <cstddef>
#include <functional>
#include <string>

namespace game {

// Tasks are equal when both name the same image (ordinal), whatever their links.
struct DownloadTaskComparer {
    using Task = KinoaFeatureSettingsController::DownloadTask;
    bool Equals(const Task* a, const Task* b) const { return a && b && a->ImageName == b->ImageName; }
    std::size_t GetHashCode(const Task* t) const { return t ? std::hash<std::string>{}(t->ImageName) : 0; }
    bool operator()(const Task& a, const Task& b) const { return Equals(&a, &b); }
    std::size_t operator()(const Task& t) const { return GetHashCode(&t); }
};

} // namespace game
