/*
 * Builds a complete dialogue scene in one call and gives tests short readers for what it shows.
 * build has to run first: it starts the bus, records reaction ids in fired, parses the script,
 * then makes the characters and hands the same dialogs to the dialog under test, so index 0 or 1
 * means the same character in both lists. open then shows the dialog, and said, colour and isOpen
 * read the outcome.
 */
#pragma once
// A girl-and-cat dialogue on the tutorial dialog of a running bus: the
// script parsed from text, the cat (0) and the girl (1) each with two
// expression parts, a speech text and two animation objects, and the
// reactions fired on the way.

#include "game/ui/ScreenFixture.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/level/reactions/ReactionController.h"
#include "game/story/dialogue/CharacterDialog.h"
#include "game/story/dialogue/DodCatStoryDialog.h"
#include "game/story/script/StoryJson.h"

#include <string>
#include <vector>

namespace story_test {

class DialogueFixture : public ui_test::ScreenFixture {
protected:
    // The pointers refer to objects that live in the test world; the struct owns none of them.
    // Both lists keep creation order, so parts[1] is "frown" and anims[1] is "Talk".
    struct Character {
        game::CharacterDialog* dialog = nullptr;
        std::vector<engine::UiImage*> parts; // named "smile", "frown"
        engine::UiText* text = nullptr;
        std::vector<engine::GameObject*> anims;
    };

    void build(const std::string& script) {
        startBus();
        reactions = add<game::ReactionController>("Reactions");
        reactions->hint.add([this](std::string id, game::CompletionType) { fired.push_back(id); });
        json = add<game::StoryJson>("Story");
        // Parsing appends to the stories already held, so the script is emptied to leave the
        // fixture's text alone in it.
        json->script = {};
        // If the parse fails, the fatal assertion returns from build here, with dialog still null
        // and characters empty.
        ASSERT_TRUE(json->ParseText(script, "fixture.txt"));
        dialog = screen<game::DodCatStoryDialog>(game::DialogIDs::TutorialDialog);
        for (const char* name : {"Cat", "Girl"}) characters.push_back(character(name, dialog->gameObject()));
        for (const Character& c : characters) dialog->allCharacters.emplace_back(c.dialog);
        closeFirstScreen();
    }

    Character character(const std::string& name, engine::GameObject* parent) {
        Character c;
        c.dialog = add<game::CharacterDialog>(name, parent);
        auto* face = add<game::Expressions>("Face", c.dialog->gameObject());
        face->content = world().createObject("Parts", face->gameObject());
        for (const char* part : {"smile", "frown"}) c.parts.push_back(add<engine::UiImage>(part, face->content.get()));
        c.dialog->characterExpression = face;
        auto* speech = add<game::DialogText>("Speech", c.dialog->gameObject());
        c.text = add<engine::UiText>("Label", speech->gameObject());
        speech->dialogText = c.text;
        c.dialog->dialogText = speech;
        for (const char* anim : {"Idle", "Talk"}) {
            c.anims.push_back(world().createObject(anim, c.dialog->gameObject()));
            c.dialog->spineAnims.emplace_back(c.anims.back());
        }
        return c;
    }

    // isTutorial is static and keeps its value between openings, so it is set before Show, and the
    // two frames then let the dialog start its story.
    void open(bool tutorial) {
        game::DodCatStoryDialog::isTutorial = tutorial;
        game::UIManager::Show(game::DialogIDs::TutorialDialog);
        frames(2);
    }

    bool isOpen(game::DialogIDs id) const { return ui->IsThisDialogActive(id); }
    // who must be 0 or 1, the two indexes that build fills.
    std::string said(int who) const { return characters[static_cast<size_t>(who)].dialog->dialogText->shownText(); }
    engine::Color colour(int who, int part) const {
        return characters[static_cast<size_t>(who)].parts[static_cast<size_t>(part)]->color;
    }

    game::ReactionController* reactions = nullptr;
    game::StoryJson* json = nullptr;
    game::DodCatStoryDialog* dialog = nullptr;
    std::vector<Character> characters;
    std::vector<std::string> fired;
};

} // namespace story_test
