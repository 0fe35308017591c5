#pragma once
// A jigsaw mini-game: the PuzzleClassicPart pieces below the controller are
// dragged (and, with rotateOnClickAngle not 0, turned by a tap, whole group
// about its centre) until every joint of allConnections is closed. A joint
// closes when its connector (placed with part1) is nearer than
// connectionOffset to part2's pivot and both are turned alike; the other
// group then moves onto the pressed one and joins it, and from then on the
// two move as one. Joints are tested each hold update of a drag, or only
// when a piece is let go with connectOnRelese; at most one joint closes a
// test. After every test each open joint whose pieces lie joined (near and
// turned alike) counts as closed too; with all closed, or no joints at all,
// input stops, the pressed group, joined by every other piece, glides to
// its final place in kGlideFrames frames, every piece lands exactly in its
// final place and the mini-game finishes once (FinishMinigameOnce: a solve
// while its close-up is shut is told when it opens).
// A skip puts every piece of every joint in its final place and finishes.
// A drag that would carry a group's main piece out of the area
// kMinX..kMaxX, kMinY..kMaxY (its parent's space) moves nothing that frame.
// Presses raise "pressPiece", releases "releasePiece". Main thread only.

#include "game/level/minigame/MiniGameInputController.h"
#include "game/room/mechanics/FinishMinigameOnce.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/room/mechanics/PuzzleClassicPart.h"

#include <string>
#include <vector>

namespace game {

class PuzzleClassicController : public MiniGameInputController {
public:
    static constexpr float kMinX = -10.0f;
    static constexpr float kMaxX = 7.5f;
    static constexpr float kMinY = -6.5f;
    static constexpr float kMaxY = 6.5f;
    static constexpr int kGlideFrames = 10;

    struct ConnectionPuzzleClassic {
        engine::Handle<engine::GameObject> part1;
        engine::Handle<engine::GameObject> part2;
        engine::Handle<engine::GameObject> connector;
        bool connected = false;
    };

    std::vector<ConnectionPuzzleClassic> allConnections;
    float connectionOffset = 0.5f;
    int rotateOnClickAngle = 0;
    bool connectOnRelese = false;
    std::string myGameId;
    int maxLayer = 0;
    bool enableInteraction = true;

    void start() override;
    void update() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Holding(engine::Vec2 screenPos) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;

    // Makes a piece the pressed one and brings its group to the front.
    void SetPressed(PuzzleClassicPart* part);
    void CheckConnections();
    bool Finished() const { return finish_.done(); }
    PuzzleClassicPart* Pressed() const { return pressed_.get(); }
    const std::vector<engine::Handle<PuzzleClassicPart>>& AllPieces() const { return allPieces_; }

private:
    static PuzzleClassicPart* PartOf(const engine::Handle<engine::GameObject>& object);
    bool WorldPoint(engine::Vec2 screenPos, engine::Vec3& world) const;
    void MoveBy(PuzzleClassicPart* part, engine::Vec3 delta);
    void ChangeSpriteLayers();
    void ConnectPieces(ConnectionPuzzleClassic& joint);
    bool JointClosesNow(const ConnectionPuzzleClassic& joint, bool compareTurns) const;
    void CheckCompletion();
    void OnFinished();
    engine::Routine Glide(engine::Handle<PuzzleClassicPart> main);
    void OnAllDone();

    std::vector<engine::Handle<PuzzleClassicPart>> allPieces_;
    std::vector<engine::Handle<PuzzleClassicPart>> pressedSprites_; // most recently touched first
    engine::Handle<PuzzleClassicPart> pressed_;
    engine::Vec3 lastFramePosition_{};
    bool connecting_ = false;
    bool partIsMoveing_ = false;
    bool finishing_ = false;
    FinishMinigameOnce finish_;
};

} // namespace game
