// The chapter comics of the shipped scenes (levels 5 to 30), played as the
// story-off level entry plays them: each shows its two captioned panels in
// turn over the game screen, Next ends it with its reaction, and the holder
// goes with it, so the next chapter's comic starts alone.
#include "support/LevelTestUtil.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"
#include "game/level/reactions/ReactionController.h"
#include "game/story/comics/ComicController.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using game::ComicController;

class ShippedComicsTest : public level_test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(startShippedFirstRoom());
        game::ReactionController::instance->hint.add([this](const std::string& id, game::CompletionType) { reactions.push_back(id); });
        comics = ComicController::instance.get();
        ASSERT_TRUE(comics);
    }
    // Panel `panel` (1 or 2) of comic `id` in the holder.
    engine::GameObject* panelOf(int id, int panel) const {
        return comics->comicHolder->findChild("Comic" + std::to_string(id) + "Panel" + std::to_string(panel));
    }
    float alpha(int id, int panel) const {
        engine::GameObject* object = panelOf(id, panel);
        engine::CanvasGroup* group = object ? object->getComponent<engine::CanvasGroup>() : nullptr;
        return group ? group->alpha : -1;
    }
    std::string caption(int id, int panel) const {
        engine::GameObject* object = panelOf(id, panel);
        engine::GameObject* label = object ? object->findChild("Caption") : nullptr;
        engine::UiText* text = label ? label->getComponent<engine::UiText>() : nullptr;
        return text ? text->text : "<none>";
    }

    ComicController* comics = nullptr;
    std::vector<std::string> reactions;
};

TEST_F(ShippedComicsTest, EachChapterComicShowsItsTwoCaptionedPanelsAndEndsOnNext) {
    const struct {
        int id;
        const char* first;
        const char* second;
    } chapters[] = {{5, "The first door gives way", "A letter waits on the other side"},
                    {10, "A lighthouse on the horizon", "The cat knows the way"},
                    {15, "The night train whistles", "Someone left in a hurry"},
                    {20, "A ring of silver keys", "Every key, one more door"},
                    {25, "A voice on the tape", "The cat pricks up its ears"},
                    {30, "A page from my own diary", "Halfway home"}};
    int previous = 0;
    for (const auto& c : chapters) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(caption(c.id, 1), c.first);
        EXPECT_EQ(caption(c.id, 2), c.second);
        reactions.clear();
        comics->PlayComicWithID(c.id);
        ASSERT_TRUE(comics->IsPlaying()) << "the shipped scenes hold no comic " << c.id;
        ASSERT_TRUE(comics->comicHolder->activeInHierarchy());
        if (previous) {
            EXPECT_EQ(alpha(previous, 2), 0) << "the comic before shows no more";
        }
        seconds(0.3);
        EXPECT_EQ(alpha(c.id, 1), 1);
        EXPECT_EQ(alpha(c.id, 2), 0);
        comics->NextComicGroupButton(); // past the first panel's wait
        seconds(0.3);
        EXPECT_EQ(alpha(c.id, 2), 1);
        comics->NextComicGroupButton(); // on the last panel: the end
        EXPECT_FALSE(comics->IsPlaying());
        EXPECT_FALSE(comics->comicHolder->activeSelf());
        EXPECT_EQ(std::count(reactions.begin(), reactions.end(), "Comic" + std::to_string(c.id)), 1);
        previous = c.id;
    }
}

} // namespace
