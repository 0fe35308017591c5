#pragma once
// A loaded test level with an interactables holder for reaction objects and
// a hint manager; stories are off so the tutorial hint timing stays quiet.
#include "support/RulesTestUtil.h"

#include "game/hints/HintManager.h"
#include "game/level/reactions/ReactionObject.h"

#include <string>
#include <utility>
#include <vector>

namespace reactions_test {

class ReactionFixture : public rules_test::RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        game::Constants::storyEnabled = false;
        manager = add<game::LevelManager>("LevelManager");
        holder = add<game::AddressablesHolder>("InteractableAssets");
        manager->holders.push_back(holder);
        hints = add<game::HintManager>("Hints");
        load(rules_test::levelWith(""));
    }
    // A reaction object in the level content, registered as at set-up.
    game::ReactionObject* reactionObject(const std::string& name, std::vector<game::ReactionEvent> entries) {
        auto* o = add<game::ReactionObject>(name, holder->gameObject());
        o->reactionEvents = std::move(entries);
        bus->FindInInteractables();
        return o;
    }

    game::LevelManager* manager = nullptr;
    game::AddressablesHolder* holder = nullptr;
    game::HintManager* hints = nullptr;
};

} // namespace reactions_test
