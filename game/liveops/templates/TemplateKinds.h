#pragma once
// The template kinds the game draws, each with the dialog that shows it. The
// table is closed: a message naming any other kind is not shown, whatever
// the service sends.

#include "game/ui/DialogIDs.h"

#include <optional>
#include <string_view>

namespace game {

class TemplateKinds {
public:
    // The dialog of a kind's key (exact, case-sensitive); none for an unknown key.
    static std::optional<DialogIDs> DialogFor(std::string_view templateKey);
    // The key of the kind a dialog shows; empty for a dialog that shows none.
    static std::string_view KeyFor(DialogIDs dialog);
};

} // namespace game
