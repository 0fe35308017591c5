#include "game/puzzles/roomI/RoomITypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/roomI/Room_I2_TherapyDeviceMinigame.h"
#include "game/puzzles/roomI/Room_I3_Boca.h"
#include "game/puzzles/roomI/Room_I3_BoceMinigame.h"
#include "game/puzzles/roomI/Room_I3_BoxMinigame.h"
#include "game/puzzles/roomI/Room_I3_BoxPiece.h"
#include "game/puzzles/roomI/Room_I2_TherapyKnob.h"
#include "game/puzzles/roomI/Room_I2_TherapySwitch.h"
#include "game/puzzles/roomI/Room_I5_RemoteButton.h"
#include "game/puzzles/roomI/Room_I5_RemoteDigit.h"
#include "game/puzzles/roomI/Room_I5_RemoteMinigame.h"
#include "game/puzzles/roomI/Room_I5_RingTowerMinigame.h"
#include "game/puzzles/roomI/Room_I5_TowerPeg.h"
#include "game/puzzles/roomI/Room_I5_TowerRing.h"

namespace game {

void registerRoomITypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // The private flag behind the switch is not listed. `levo` is set from that flag in start(),
    // so a value given to it under this name does not last beyond start().
    reg.addComponent<Room_I2_TherapySwitch, engine::Behaviour>("Room_I2_TherapySwitch")
        .field("kazaljkaLevo", &Room_I2_TherapySwitch::kazaljkaLevo)
        .field("kazaljkaDesno", &Room_I2_TherapySwitch::kazaljkaDesno)
        .field("levo", &Room_I2_TherapySwitch::levo)
        .field("desno", &Room_I2_TherapySwitch::desno);
    // The needle's angle and the two on-position flags are left out, so they start at 0 and false.
    // The two angle limits replace the defaults of -60 and 60.
    reg.addComponent<Room_I2_TherapyKnob, engine::Behaviour>("Room_I2_TherapyKnob")
        .field("prekidacGore", &Room_I2_TherapyKnob::prekidacGore)
        .field("PrekidacDolePivot", &Room_I2_TherapyKnob::PrekidacDolePivot)
        .field("KazaljkaUSrediniPivot", &Room_I2_TherapyKnob::KazaljkaUSrediniPivot)
        .field("SimboliLevo", &Room_I2_TherapyKnob::SimboliLevo)
        .field("SimboliDesno", &Room_I2_TherapyKnob::SimboliDesno)
        .field("minKazaljkaAngle", &Room_I2_TherapyKnob::minKazaljkaAngle)
        .field("maxKazaljkaAngle", &Room_I2_TherapyKnob::maxKazaljkaAngle);
    // The base named here is MiniGameInputController, although the class itself derives from
    // OnceFinishedController. The switch and knob caught by a press are private and exist only
    // during play, so `donjiPrekidac` is the one handle listed.
    reg.addComponent<Room_I2_TherapyDeviceMinigame, MiniGameInputController>("Room_I2_TherapyDeviceMinigame")
        .field("donjiPrekidac", &Room_I2_TherapyDeviceMinigame::donjiPrekidac)
        .method("CheckFinish", &Room_I2_TherapyDeviceMinigame::CheckFinish);
    // The registered name is "id" while the member is `number`; the two are tied together only by
    // this line.
    reg.addComponent<Room_I5_TowerRing, engine::Behaviour>("Room_I5_TowerRing").field("id", &Room_I5_TowerRing::number);
    // "RearangeRings" is registered exactly as the method is spelled, and a corrected spelling
    // would be a different name to whatever looks it up.
    reg.addComponent<Room_I5_TowerPeg, engine::Behaviour>("Room_I5_TowerPeg")
        .field("currentRings", &Room_I5_TowerPeg::currentRings)
        .field("index", &Room_I5_TowerPeg::index)
        .method("RearangeRings", &Room_I5_TowerPeg::RearangeRings);
    // Both reaction names are registered as fields, so they can be changed without touching the
    // code.
    reg.addComponent<Room_I5_RingTowerMinigame, MiniGameInputController>("Room_I5_RingTowerMinigame")
        .field("allPieces", &Room_I5_RingTowerMinigame::allPieces)
        .field("tempRingHolder", &Room_I5_RingTowerMinigame::tempRingHolder)
        .field("NormalObj", &Room_I5_RingTowerMinigame::NormalObj)
        .field("SkipObj", &Room_I5_RingTowerMinigame::SkipObj)
        .field("pressReaction", &Room_I5_RingTowerMinigame::pressReaction)
        .field("releaseReaction", &Room_I5_RingTowerMinigame::releaseReaction);
    reg.addComponent<Room_I5_RemoteButton, engine::Behaviour>("Room_I5_RemoteButton")
        .field("correct", &Room_I5_RemoteButton::correct);
    // "displayPieces" is also a field of Room_I5_RemoteMinigame below; the two entries belong to
    // different types and do not share a value.
    reg.addComponent<Room_I5_RemoteDigit, engine::Behaviour>("Room_I5_RemoteDigit")
        .field("displayPieces", &Room_I5_RemoteDigit::displayPieces);
    reg.addComponent<Room_I5_RemoteMinigame, MiniGameInputController>("Room_I5_RemoteMinigame")
        .field("increaseNum", &Room_I5_RemoteMinigame::increaseNum)
        .field("decreaseNum", &Room_I5_RemoteMinigame::decreaseNum)
        .field("confirmNum", &Room_I5_RemoteMinigame::confirmNum)
        .field("wantedNum", &Room_I5_RemoteMinigame::wantedNum)
        .field("currentNum", &Room_I5_RemoteMinigame::currentNum)
        .field("minNum", &Room_I5_RemoteMinigame::minNum)
        .field("maxNum", &Room_I5_RemoteMinigame::maxNum)
        .field("resetNum", &Room_I5_RemoteMinigame::resetNum)
        .field("displayPieces", &Room_I5_RemoteMinigame::displayPieces);
    // `trenutnoLitara` is the starting amount, which Room_I3_BoceMinigame clamps to the bottle's
    // capacity at wake. That controller also passes "QuantityAdjust" to invoke as a string, so the
    // compiler cannot catch a spelling that differs.
    reg.addComponent<Room_I3_Boca, engine::Behaviour>("Room_I3_Boca")
        .field("trenutnoLitara", &Room_I3_Boca::trenutnoLitara)
        .field("tecnost", &Room_I3_Boca::tecnost)
        .field("tip", &Room_I3_Boca::tip)
        .method("QuantityAdjust", &Room_I3_Boca::QuantityAdjust)
        .method("HideForSeconds", &Room_I3_Boca::HideForSeconds);
    // "DisableAnimations" and "CheckFinish" are likewise passed to invoke as strings after a pour,
    // so a rename has to be made in both places. The object held during a drag is not listed.
    reg.addComponent<Room_I3_BoceMinigame, MiniGameInputController>("Room_I3_BoceMinigame")
        .field("sveBoce", &Room_I3_BoceMinigame::sveBoce)
        .field("finalnaBoca", &Room_I3_BoceMinigame::finalnaBoca)
        .field("spineAnimations", &Room_I3_BoceMinigame::spineAnimations)
        .field("resetPress", &Room_I3_BoceMinigame::resetPress)
        .method("Clear", &Room_I3_BoceMinigame::Clear)
        .method("DisableAnimations", &Room_I3_BoceMinigame::DisableAnimations)
        .method("CheckFinish", &Room_I3_BoceMinigame::CheckFinish)
        .method("Finish", &Room_I3_BoceMinigame::Finish);
    reg.addComponent<Room_I3_BoxPiece, engine::Behaviour>("Room_I3_BoxPiece")
        .field("currentID", &Room_I3_BoxPiece::currentID)
        .field("finalID", &Room_I3_BoxPiece::finalID);
    reg.addComponent<Room_I3_BoxMinigame, MiniGameInputController>("Room_I3_BoxMinigame")
        .field("allObjects", &Room_I3_BoxMinigame::allObjects)
        .field("pozicije", &Room_I3_BoxMinigame::pozicije)
        .field("translateDurationTime", &Room_I3_BoxMinigame::translateDurationTime)
        .method("CheckFinish", &Room_I3_BoxMinigame::CheckFinish);
}

} // namespace game
