#pragma once
// The generic cloud binder: no cloud is bound on this build, so its calls do
// nothing and the cloud's state reads 0.

#include "engine/core/Behaviour.h"

#include <string>

namespace game {

class CloudManagementBinder : public engine::Behaviour {
public:
    void InitCloud(const std::string&) {}
    void SaveFile(const std::string&) {}
    void SaveFilesFromCloud(const std::string&) {}
    int StateOfCloud(const std::string&) const { return 0; }
};

} // namespace game
