/*
 * Builds leaderboard views from plain objects, with no scene file, and gives tests the means to
 * fill, open, step and read them. A test calls makeDialog() or makeLevelDonePanel(), puts a table
 * in place with setTable(), then calls open(), which activates the panel and runs one frame. Both
 * builders go through buildColumn(), which sets the shared pointers and the rows and spacers lists
 * that the reading helpers use, so those refer to the panel built last. Time moves through run(),
 * which steps the test clock and the engine together.
 */
#pragma once
// The live-event fixture with a leaderboard built in code the way the
// shipped scene is: a scroll view whose column holds `pairs` rows, each
// after a spacer, and a spacer after the last; the climbing copy on a layer
// beside the column; a timer, the collect button and the reward bubble.
// Views are built inactive and opened with open().

#include "LiveEventFixture.h"

#include "engine/core/GameObject.h"
#include "engine/render/PngIO.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/liveops/board/BubbleRewardInfo.h"
#include "game/liveops/board/DummyPlayerLeaderBoard.h"
#include "game/liveops/board/LeaderboardEmptyField.h"
#include "game/liveops/board/LiveOpsLeaderBoardDialog.h"
#include "game/liveops/board/LiveOpsLeaderBoardLevelDone.h"
#include "game/liveops/board/PlayerFieldLeaderBoard.h"

#include <string>
#include <vector>

namespace leaderboard_test {

using game::DummyPlayerLeaderBoard;
using game::LeaderboardEmptyField;
using game::LeaderboardPerson;
using game::LiveOpsLeaderBoardDialog;
using game::LiveOpsLeaderBoardLevelDone;
using game::PlayerFieldLeaderBoard;
using Dialog = game::DialogIDs;

// The id also makes the display name: person("p1", 10) is "Name p1" with 10 points, not the local
// player, and with an empty picture link.
inline LeaderboardPerson person(const std::string& id, int points, bool me = false, const std::string& avatar = "") {
    LeaderboardPerson p;
    p.playfabID = id;
    p.displayName = "Name " + id;
    p.statValue = points;
    p.isLocalPerson = me;
    p.avatarLocation = avatar;
    return p;
}

class LeaderboardFixture : public liveevent_test::LiveEventFixture {
protected:
    // More rows than the ten or twelve people the tests put in a table, so there are rows left
    // over that have to stay hidden.
    static constexpr int kPairs = 20;

    void SetUp() override {
        LiveEventFixture::SetUp();
        // The loop's step equals the amount run() adds to the clock per frame, so game time and
        // clock time stay equal.
        engine->loop().setFixedFrameStep(1 / 60.0f);
        // Keeps every dialog id asked to close, in order, for wasClosed() to search.
        ui->closeDialog.add([this](game::DialogIDs id) { closed.push_back(id); });
        canvas = world().createObject("Canvas");
        canvas->addComponent<engine::RectTransform>();
        canvas->addComponent<engine::Canvas>();
    }

    engine::GameObject* node(const std::string& name, engine::GameObject* parent, bool active = true) {
        engine::GameObject* o = world().createObject(name, parent);
        // Added before anything else, because buildColumn() reads the RectTransform of these
        // objects without checking for null.
        o->addComponent<engine::RectTransform>();
        o->setActive(active);
        return o;
    }
    engine::UiText* text(const std::string& name, engine::GameObject* parent) {
        return node(name, parent)->addComponent<engine::UiText>();
    }
    // The texts, medals and mark of a row or its copy.
    template <class Row> void fillRow(Row* row, engine::GameObject* o) {
        // A template because the rows and the climbing copy are separate classes that carry the
        // same field names; a field renamed in one of them breaks the build here.
        row->rankText = text("Rank", o);
        row->nameText = text("Name", o);
        row->alternativeName = text("AltName", o);
        row->balansText = text("Points", o);
        row->playerAvatar = node("Avatar", o)->template addComponent<engine::RawImage>();
        // The index is the medal's meaning: 0, 1 and 2 belong to the first three places and 3 to
        // every place after them.
        for (int m = 0; m < 4; ++m) row->medalsObjs.push_back(node("Medal" + std::to_string(m), o));
        row->mark = node("Mark", o, false);
    }
    // Fills `view`'s column under a scroll view on `panel`.
    void buildColumn(game::LiveOpsLeaderBoardBase* view, engine::GameObject* host, LiveOpsLeaderBoardDialog* board) {
        engine::GameObject* scroll = node("Scroll", host);
        // With rows of 160 and 8 above the first, 580 shows three whole rows (488) and 92 of the
        // fourth, so a table of ten has to scroll.
        scroll->getComponent<engine::RectTransform>()->sizeDelta = {840, 580};
        scrollRect = scroll->addComponent<engine::ScrollRect>();
        engine::GameObject* viewport = node("Viewport", scroll);
        auto* viewRect = viewport->getComponent<engine::RectTransform>();
        viewRect->anchorMin = {0, 0};
        viewRect->anchorMax = {1, 1};
        viewRect->sizeDelta = {0, 0};
        scrollRect->viewport = viewRect;
        column = node("Column", viewport);
        auto* columnRect = column->getComponent<engine::RectTransform>();
        // Hung from the viewport's top edge by its own top edge, the column grows downwards, and a
        // positive anchoredPosition.y is the distance scrolled. columnY() depends on this.
        columnRect->anchorMin = {0, 1};
        columnRect->anchorMax = {1, 1};
        columnRect->pivot = {0.5f, 1};
        columnRect->sizeDelta = {0, 0};
        auto* layout = column->addComponent<engine::VerticalLayoutGroup>();
        // These 8 units are part of the positions tests expect: the third row's centre lies at 8 +
        // 2 * 160 + 80 = 408 below the column's top.
        layout->paddingTop = 8;
        layout->controlContentHeight = true;
        scrollRect->content = columnRect;
        // A test may build several panels in one run; without clearing, rows[0] would still be a
        // row of the first one.
        rows.clear();
        spacers.clear();
        // Goes one past the last pair to add the closing spacer: 20 rows and 21 spacers, with
        // rows[i] between spacers[i] and spacers[i + 1].
        for (int i = 0; i <= kPairs; ++i) {
            engine::GameObject* gap = node("Spacer" + std::to_string(i), column);
            // Height 0, so a spacer takes no room in the column until it is expanded.
            gap->getComponent<engine::RectTransform>()->sizeDelta = {800, 0};
            spacers.push_back(gap->addComponent<LeaderboardEmptyField>());
            if (i == kPairs) break;
            engine::GameObject* o = node("LeaderboardRow" + std::to_string(i), column, false);
            o->getComponent<engine::RectTransform>()->sizeDelta = {800, 160};
            auto* row = o->addComponent<PlayerFieldLeaderBoard>();
            fillRow(row, o);
            // Null for the level-done panel, which has no board.
            row->liveOpsLeaderBoardDialog = board;
            rows.push_back(row);
        }
        view->playersHolderWorld = columnRect;
        engine::GameObject* holder = node("TimerHolder", host);
        view->timertext = text("Timer", holder);
        timerHolder = holder;
        // The level-done panel passes no board and ends here, so copy, collect and bubbleInfo are
        // not set by it.
        if (!board) return;
        // A child of the viewport and not of the column, because the column's layout group would
        // otherwise place the copy as one more row. The layer and the copy both start inactive, so
        // both must be activated before the copy can run.
        engine::GameObject* layer = node("DummyLayer", viewport, false);
        engine::GameObject* copyObject = node("Dummy", layer, false);
        copy = copyObject->addComponent<DummyPlayerLeaderBoard>();
        // A fixed seed makes the random point steps the same on every run, which the checks on
        // step sizes rely on.
        copy->random = engine::Random(7);
        fillRow(copy, copyObject);
        board->dummyList = layer->getComponent<engine::RectTransform>();
        board->dummyPlayer = copyObject;
        collect = node("Collect", host);
        board->collectRewardButton = collect;
        engine::GameObject* bubble = node("Bubble", host, false);
        auto* info = bubble->addComponent<game::BubbleRewardInfo>();
        for (int k = 0; k < 4; ++k) info->trophies.push_back(node("Trophy" + std::to_string(k), bubble));
        // parts and rewardTexts are filled together, so the same index gives a part and its
        // amount.
        for (int k = 0; k < 3; ++k) {
            engine::GameObject* part = node("Part" + std::to_string(k), bubble);
            info->parts.push_back(part);
            info->rewardTexts.push_back(text("Amount", part));
        }
        bubbleInfo = info;
        board->bubbleInfo = bubble;
    }
    LiveOpsLeaderBoardDialog* makeDialog() {
        // Inactive until open(), so every reference below is set before the view runs its first
        // frame.
        panel = node("LeaderboardPanel", canvas, false);
        dialog = panel->addComponent<LiveOpsLeaderBoardDialog>();
        buildColumn(dialog, panel, dialog);
        return dialog;
    }
    LiveOpsLeaderBoardLevelDone* makeLevelDonePanel() {
        panel = node("LevelDonePanel", canvas, false);
        levelDone = panel->addComponent<LiveOpsLeaderBoardLevelDone>();
        buildColumn(levelDone, panel, nullptr);
        // Must follow buildColumn(), which creates the holder and leaves it in the fixture's
        // timerHolder.
        levelDone->timerHolder = timerHolder;
        levelDone->loader = node("Loader", panel, false);
        return levelDone;
    }
    void setTable(std::vector<LeaderboardPerson> people) { tables().liveOpsLeaderboardData.listOfPeople = std::move(people); }
    // Ten players with the local player "me" at place `place` (1-based).
    static std::vector<LeaderboardPerson> tenWithMeAt(int place) {
        std::vector<LeaderboardPerson> people;
        // Points fall by 50 a place, from 950 for the first to 500 for the tenth, so the list is
        // already in ranking order. A place outside 1 to 10 gives a table without the local
        // player.
        for (int k = 1; k <= 10; ++k)
            people.push_back(k == place ? person("me", 1000 - 50 * k, true) : person("p" + std::to_string(k), 1000 - 50 * k));
        return people;
    }
    void open() {
        panel->setActive(true);
        run(1.0 / 60);
    }
    // The texts of row i.
    std::string rankOf(int i) const { return rows[static_cast<std::size_t>(i)]->rankText->text; }
    std::string nameOf(int i) const { return rows[static_cast<std::size_t>(i)]->nameText->text; }
    std::string pointsOf(int i) const { return rows[static_cast<std::size_t>(i)]->balansText->text; }
    bool rowShown(int i) const { return rows[static_cast<std::size_t>(i)]->gameObject()->activeSelf(); }
    float columnY() const { return column->getComponent<engine::RectTransform>()->anchoredPosition.y; }
    // True once the id has been closed at any time since SetUp(); it does not tell whether the
    // dialog is open now.
    bool wasClosed(game::DialogIDs id) const { return std::count(closed.begin(), closed.end(), id) > 0; }
    // Frames at 60 per second of game time.
    void run(double s) {
        // Adding 0.5 rounds to the nearest frame: 0.25 s gives 15 and 1.0 / 60 gives 1, even if
        // the product falls just under a whole number. Less than half a frame runs nothing.
        const int n = static_cast<int>(s * 60 + 0.5);
        for (int i = 0; i < n; ++i) {
            // The clock moves first, so the frame already sees the new time.
            clock.advance(1.0 / 60);
            engine->frame();
        }
    }

    // Plain pointers to objects made in the world; the fixture does not delete them.
    engine::GameObject* canvas = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* column = nullptr;
    engine::GameObject* timerHolder = nullptr;
    engine::GameObject* collect = nullptr;
    engine::ScrollRect* scrollRect = nullptr;
    game::BubbleRewardInfo* bubbleInfo = nullptr;
    LiveOpsLeaderBoardDialog* dialog = nullptr;
    LiveOpsLeaderBoardLevelDone* levelDone = nullptr;
    DummyPlayerLeaderBoard* copy = nullptr;
    std::vector<PlayerFieldLeaderBoard*> rows;
    std::vector<LeaderboardEmptyField*> spacers;
    std::vector<game::DialogIDs> closed;
};

} // namespace leaderboard_test
