#pragma once
// A character's expression: the child images of `content` are its sprite
// parts, named by part name. SetSpritesFromStringList shows the named parts
// (full colour, or greyed with `hide`) and fades every other part to
// `clearWhite` over `time` seconds on the dialog bus; a new call stops the
// running fade. With isLanguageDependant the part names carry "Manga " in
// Japanese and "Korea " in Korean. No names: every part is clear at once.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/ui/UiImage.h"

#include <string>
#include <vector>

namespace game {

class Expressions : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> content;
    engine::Color clearWhite{1, 1, 1, 0};
    engine::Color hideColor{110 / 255.0f, 110 / 255.0f, 110 / 255.0f, 1};
    float time = 0.1f;
    bool isLanguageDependant = false;

    void SetSpritesFromStringList(const std::vector<std::string>& names, bool hide);

private:
    struct PartFade {
        engine::Handle<engine::UiImage> image;
        engine::Color from, to;
    };
    static engine::Routine Fade(engine::Handle<Expressions> self, std::vector<PartFade> parts, float seconds);
    std::vector<engine::UiImage*> parts() const;
    engine::RoutineHandle tempCor_;
};

} // namespace game
