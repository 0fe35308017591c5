#pragma once
// Instantiates a list of content references when it starts (the single
// reference _sqrARef first joins the list); the objects made go into
// _completedObj in list order. Empty references are skipped.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/scene/ContentRef.h"

#include <memory>
#include <vector>

namespace game {

class AssetRefObjectData : public engine::Behaviour {
public:
    engine::ContentRef _sqrARef;
    std::vector<engine::ContentRef> _references;
    std::vector<engine::Handle<engine::GameObject>> _completedObj;

    void start() override;

private:
    engine::Routine LoadAndWaitUntilComplete();
    std::shared_ptr<std::vector<engine::Handle<engine::GameObject>>> made_;
};

} // namespace game
