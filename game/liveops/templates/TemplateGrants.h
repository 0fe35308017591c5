#pragma once
// What the live-ops message templates add to the economy: a purchase from
// a template (store or video) grants what the template showed, routes its
// dialogs and opens the live-ops reward dialog.

namespace game {

void registerTemplateGrants();

} // namespace game
