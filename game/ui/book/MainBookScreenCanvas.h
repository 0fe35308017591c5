#pragma once
// The main page's live room preview: 0.05 s after the component starts
// (delayed call SetAspect) levelPreviewCamera gets a new render texture
// 937 pixels high and as wide as the screen's aspect asks (rounded half to
// even), replacing the one it had, and levelPreview shows it at that size.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
class RawImage;
} // namespace engine

namespace game {

class MainBookScreenCanvas : public engine::Behaviour {
public:
    static constexpr int kPreviewHeight = 937;

    engine::Handle<engine::Camera> levelPreviewCamera;
    engine::Handle<engine::RawImage> levelPreview;

    static int PreviewWidth(int screenWidth, int screenHeight);

    void start() override;
    void SetAspect();
};

} // namespace game
