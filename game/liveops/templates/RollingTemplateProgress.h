#pragma once
// How far the player is through a rolling template: the boxes unlock one
// after another, the next once a box's purchase or collection was granted.
// The step is kept per message in the settings store under
// "KinoaRollingStep_" + a hash of the message id. A purchase carries its box
// in the item's additionalData (Marker), read back when it is granted.

#include <optional>
#include <string>

namespace game {

class RollingTemplateProgress {
public:
    static constexpr const char* kMarker = "kinoa_rolling:";

    // The box that is unlocked now (0 first).
    static int Step(const std::string& messageId);
    // Moves past `box` when it is the unlocked one.
    static void Completed(const std::string& messageId, int box);
    static std::string Marker(const std::string& messageId, int box);
    // Completes the box a granted item's marker names; other data is ignored.
    static void Granted(const std::string& additionalData);

private:
    static std::string Key(const std::string& messageId);
};

} // namespace game
