#pragma once
// What both battle-pass track dialogs do with their track: the fields are
// the children of the scroll content but its last; each is bound to the
// reward group of its index. The scene holds one field; the others are its
// copies. Also the track's widening for the screen's
// aspect ratio, the scroll to a field and the marker placed over a field.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

class BattlePassField;
class BattlePassRewards;

class BattlePassTrack {
public:
    static constexpr int kMaxFieldIndex = 300;
    static constexpr float kFieldStep = 410;

    // Copies the first field until there is one per level (each copy one
    // step to the right, its test ids numbered by its index) and makes the
    // content one step per level wide.
    static void DuplicateObject(engine::RectTransform* fieldsHolder, int levels);
    // The number of levels of the level list (the default levels).
    static int levelCount();

    // The width of a track `width` wide on a screen of this aspect ratio.
    static float trackWidth(float width, float aspectRatio);
    // Widens the content for the current screen, keeping its height.
    static void SetSizeDelta(engine::RectTransform* fieldsHolder);

    static int fieldCount(const engine::RectTransform* fieldsHolder);
    // The field at an index clamped to 0 .. min(maxIndex, fields - 1); null without fields.
    static BattlePassField* field(const engine::RectTransform* fieldsHolder, int index, int maxIndex = kMaxFieldIndex);
    static void BindFields(const engine::RectTransform* fieldsHolder, const BattlePassRewards* rewards);
    static void RefreshFields(const engine::RectTransform* fieldsHolder);
    // Scrolls so the field of this index (clamped) is in view.
    static void ScrollTo(engine::ScrollRect* scrollRect, const engine::RectTransform* fieldsHolder, int index);
    // Puts the marker's x over the field's locked position, keeping its y and z.
    static void PlaceMarker(engine::GameObject* marker, const BattlePassField* field);
    // The marker's x and the x that puts it over a field: in the track's
    // frame when both lie in the track's rect layout, else in the world.
    static float markerX(const engine::GameObject* marker);
    static float markerXOver(const engine::GameObject* marker, const BattlePassField* field);
    static void setMarkerX(engine::GameObject* marker, float x);
    // The shared reward asset (the economy's); null without an economy.
    static const BattlePassRewards* rewards();
};

} // namespace game
