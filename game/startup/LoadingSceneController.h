#pragma once
// The loading scene's gate: the consent step and the device benchmark each
// report once; with both reported the main scene loads. In the start-up
// chain the consent step loads the main scene itself (GDPRController), so
// the gate only records the benchmark's report.

#include "game/startup/StartupStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <string>

namespace game {

class LoadingSceneController : public engine::Behaviour {
public:
    static inline engine::Handle<LoadingSceneController>& instance = startupStatics.loadingSceneController;

    bool gdprDone = false;
    bool deviceAnalyzeDone = false;
    std::string sceneToLoad = "Start";

    void awake() override { instance = this; }
    void SetGdprDone();
    void SetDeviceAnalyzeDone();

private:
    void CheckBoth();
};

} // namespace game
