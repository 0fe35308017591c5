#pragma once
// One tile of the click-to-cycle design: it shows one of its pictures (child
// objects, exactly the one at `currentID` active); a click advances it to the
// next, after the last back to the first. `finalID` and `secondFinalID` are
// its pictures in the puzzle's two solutions. A `currentID` outside the
// pictures is taken as picture 0 at the first click. A tile with `finalIDs`
// is right in the first solution on any of those pictures (a straight pipe
// either way round) instead of on `finalID`.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

class CycleTile : public engine::Behaviour {
public:
    int currentID = 0;
    int finalID = 0;
    int secondFinalID = 0;
    bool twoState = false;
    engine::Handle<engine::GameObject> laser;
    std::vector<int> finalIDs;
    std::vector<engine::Handle<engine::GameObject>> piecesSprites;

    void start() override;
    void Click();
    void SetLaser();
    bool isIDGood() const;
    // Some picture of the first solution is one the tile has.
    bool canShowFirst() const;
    bool isSecondIDGood() const { return currentID == secondFinalID; }
    int pictures() const { return static_cast<int>(piecesSprites.size()); }
    bool shows(int id) const { return id >= 0 && id < pictures(); }
    // Whether clicks can bring picture `id` up from the current one.
    bool canReach(int id) const;

private:
    void SetPictureActive(int id, bool active);
};

} // namespace game
