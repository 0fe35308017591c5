// The name tables of the game's, the platform's and the engine's enums
// against tests/data/enum-names.txt, taken from the hand-written tables that
// DESKBOUND_ENUM_NAMES replaced: saved data, remote keys and content carry
// these names, so a table that changes a name, a value or their order fails.
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/WrapMode.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteMask.h"
#include "engine/text/TextFields.h"
#include "engine/text/TextSettings.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/NavigationHandler.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SelectableRecords.h"
#include "engine/ui/SlideAxis.h"
#include "engine/ui/UiImage.h"
#include "game/ads/AdLocation.h"
#include "game/ads/AdRevenueReport.h"
#include "game/ads/AdUnitId.h"
#include "game/analytics/EventLoggingController.h"
#include "game/economy/EconomyItemType.h"
#include "game/economy/PurchasableItem.h"
#include "game/hints/HintManager.h"
#include "game/hints/RenewableHintsSkipsController.h"
#include "game/level/AddressablesHolder.h"
#include "game/Constants.h"
#include "game/level/LevelManager.h"
#include "game/level/SingleLevel.h"
#include "game/level/reactions/ActionToPerform.h"
#include "game/level/reactions/CompletionType.h"
#include "game/level/reactions/CustomAnimationObject.h"
#include "game/level/reactions/ReactionEvent.h"
#include "game/level/scenes/MultipleScenesController_SingleScene.h"
#include "game/level/tasks/ConditionEvent.h"
#include "game/liveops/battlepass/FieldSetReward.h"
#include "game/liveops/board/LeaderboardEmptyField.h"
#include "game/liveops/templates/ShopSettingsKinoaData.h"
#include "game/liveops/templates/TemplateDialogBase.h"
#include "game/localization/LocalizeMe.h"
#include "game/offers/NewSpecialOfferData.h"
#include "game/offers/packs/SpecialOfferType.h"
#include "game/puzzles/arrowgrid/GridArrow.h"
#include "game/puzzles/clocks/ClockHand.h"
#include "game/puzzles/drag/GlidingPiece.h"
#include "game/puzzles/edgetiles/EdgeTile.h"
#include "game/puzzles/entry/ElementType.h"
#include "game/puzzles/marbles/MarbleType.h"
#include "game/puzzles/rails/RailKnob.h"
#include "game/puzzles/roomI/Room_I3_Boca.h"
#include "game/puzzles/roomN/ChipArc.h"
#include "game/puzzles/scale/ScaleWeight.h"
#include "game/room/CollectableObject.h"
#include "game/room/InteractableCollection.h"
#include "game/room/camera/WorldPointTracker.h"
#include "game/room/mechanics/DraggableOnBezierObject.h"
#include "game/startup/consent/LocalizationManager.h"
#include "game/startup/device/DeviceAnalyzerManager.h"
#include "game/startup/gameservices/SingleAchievement.h"
#include "game/story/StoryAssetType.h"
#include "game/story/StorySCData.h"
#include "game/ui/ButtonAction.h"
#include "game/ui/DialogIDs.h"
#include "game/ui/LevelDoneState.h"
#include "game/ui/presentation/SetSorting.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/NativeDialog.h"
#include "platform/device/SystemLanguage.h"
#include "engine/util/EnumNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// value and name, in table order
using Table = std::vector<std::pair<long long, std::string>>;

// Erases the enum type, so that one list can hold enums that share no base. Both function pointers
// are instances of the templates below for the same enum. The type string is the key into the
// recorded tables, so it has to match a section header of enum-names.txt character for character.
struct EnumEntry {
    std::string type;
    Table (*table)();
    // Takes the recorded table rather than the enum's own, so a name that the enum has lost is
    // still tried. Problems come back as text because the function does not know its enum's name;
    // the caller puts that in front.
    std::vector<std::string> (*printParseProblems)(const Table& expected);
};

// Widening every value to long long gives enums of different underlying types one Table type,
// which can be compared directly with what the file holds. The entries keep the order of the names
// array, since the comparison depends on it.
template <class E>
Table tableOf() {
    Table out;
    for (const auto& [value, name] : engine::EnumInfo<E>::names)
        out.emplace_back(static_cast<long long>(value), std::string(name));
    return out;
}

// Each expected name parses to its value, and each value prints as the first
// name given for it.
template <class E>
std::vector<std::string> printParseProblemsOf(const Table& expected) {
    // Collected rather than returned at the first one, so a single run lists every name of the
    // enum that went wrong.
    std::vector<std::string> problems;
    for (const auto& [value, name] : expected) {
        const auto parsed = engine::parseEnum<E>(name);
        // The test for an empty result comes first: a name that does not parse must not be
        // dereferenced.
        if (!parsed || static_cast<long long>(*parsed) != value)
            problems.push_back("\"" + name + "\" does not parse as " + std::to_string(value));
        // Several names may share one value. With the recorded lines "0 A" and "0 B", both must
        // parse as 0, but 0 must print as "A": while "B" is checked, this scan starts again from
        // the top and stops at "A". It finds a name each time, because the entry being checked
        // matches itself at the latest.
        std::string first;
        for (const auto& [v, n] : expected)
            if (v == value) {
                first = n;
                break;
            }
        // Cast from the recorded value, not from the parsed one, so printing is checked even where
        // parsing has just failed.
        const std::string printed = engine::enumName(static_cast<E>(value));
        if (printed != first) problems.push_back(std::to_string(value) + " prints as \"" + printed + "\", not \"" + first + "\"");
    }
    return problems;
}

// Naming E once here ties both functions to the same enum. The macro below makes the string from
// the same token as the template argument, so the name and the type checked cannot drift apart.
template <class E>
EnumEntry entryOf(const char* type) {
    return {type, &tableOf<E>, &printParseProblemsOf<E>};
}

// Each enum's type, as the file names it.
#define ENUM_ENTRY(E) entryOf<E>(#E)

// Built on the first call and then shared by both tests. A new enum needs a line here and a
// section in enum-names.txt: with only one of the two, the first test fails. The spelling here is
// the key, namespaces and enclosing classes included, so an alias or a shorter form of the same
// type would not find its section.
const std::vector<EnumEntry>& enums() {
    static const std::vector<EnumEntry> list = {
    ENUM_ENTRY(engine::AnimatorUpdateMode),
    ENUM_ENTRY(engine::AnimatorParameterType),
    ENUM_ENTRY(engine::AnimatorConditionMode),
    ENUM_ENTRY(engine::WrapMode),
    ENUM_ENTRY(engine::AudioRolloffMode),
    ENUM_ENTRY(engine::TouchPhase),
    ENUM_ENTRY(engine::MouseButton),
    ENUM_ENTRY(engine::Key),
    ENUM_ENTRY(engine::GamepadButton),
    ENUM_ENTRY(engine::GamepadStick),
    ENUM_ENTRY(engine::GamepadTrigger),
    ENUM_ENTRY(engine::InputDeviceKind),
    ENUM_ENTRY(engine::PointerKind),
    ENUM_ENTRY(engine::CameraClearFlags),
    ENUM_ENTRY(engine::MaskInteraction),
    ENUM_ENTRY(engine::ScreenOrientation),
    ENUM_ENTRY(engine::SpriteMaskShape),
    ENUM_ENTRY(engine::TextAlignment),
    ENUM_ENTRY(engine::TextOverflow),
    ENUM_ENTRY(engine::TextDirection),
    ENUM_ENTRY(engine::Ease),
    ENUM_ENTRY(engine::CanvasRenderMode),
    ENUM_ENTRY(engine::CanvasScaleMode),
    ENUM_ENTRY(engine::FitMode),
    ENUM_ENTRY(engine::GridCorner),
    ENUM_ENTRY(engine::GridAxis),
    ENUM_ENTRY(engine::GridConstraint),
    ENUM_ENTRY(engine::InputContentType),
    ENUM_ENTRY(engine::ChildAlignment),
    ENUM_ENTRY(engine::MoveDirection),
    ENUM_ENTRY(engine::MovementType),
    ENUM_ENTRY(engine::SelectionState),
    ENUM_ENTRY(engine::SelectableTransition),
    ENUM_ENTRY(engine::NavigationMode),
    ENUM_ENTRY(engine::SlideDirection),
    ENUM_ENTRY(engine::ImageType),
    ENUM_ENTRY(engine::FillMethod),
    ENUM_ENTRY(game::AdLocation),
    ENUM_ENTRY(game::AdRevenueReport::GameAdType),
    ENUM_ENTRY(game::AdUnitId::AdType),
    ENUM_ENTRY(game::EventLoggingController::LevelStatus),
    ENUM_ENTRY(game::EconomyItemType),
    ENUM_ENTRY(game::PurchasableItem::ItemType),
    ENUM_ENTRY(game::PurchasableItem::PurchaseType),
    ENUM_ENTRY(game::HintManager::HintBlockReason),
    ENUM_ENTRY(game::RenewableHintsSkipsController::HelpType),
    ENUM_ENTRY(game::AddressablesHolder::AddressableType),
    ENUM_ENTRY(game::Constants::Rooms),
    ENUM_ENTRY(game::Constants::PlatformType),
    ENUM_ENTRY(game::Constants::LevelOrderType),
    ENUM_ENTRY(game::LevelManager::TypeOfLoading),
    ENUM_ENTRY(game::SingleLevel::Worlds),
    ENUM_ENTRY(game::SingleLevel::Chapters),
    ENUM_ENTRY(game::SingleLevel::DownloadState),
    ENUM_ENTRY(game::SingleLevel::LevelState),
    ENUM_ENTRY(game::SingleLevel::LevelDifficulty),
    ENUM_ENTRY(game::ActionToPerform::ActionToPerformTypes),
    ENUM_ENTRY(game::CompletionType),
    ENUM_ENTRY(game::CustomAnimationObject::AnimationType::FadeType),
    ENUM_ENTRY(game::CustomAnimationObject::AnimationType::TranslateType),
    ENUM_ENTRY(game::CustomAnimationObject::AnimationType::ScaleType),
    ENUM_ENTRY(game::CustomAnimationObject::AnimationType::RotationType),
    ENUM_ENTRY(game::ReactionType),
    ENUM_ENTRY(game::AnimParameterType),
    ENUM_ENTRY(game::CameraPositions),
    ENUM_ENTRY(game::VibrationType),
    ENUM_ENTRY(game::MultipleScenesController_SingleScene::SceneTransition),
    ENUM_ENTRY(game::ConditionEvent),
    ENUM_ENTRY(game::FieldSetReward::RewardState),
    ENUM_ENTRY(game::LeaderboardEmptyField::State),
    ENUM_ENTRY(game::KinoaShopType),
    ENUM_ENTRY(game::ctaButtomStates),
    ENUM_ENTRY(game::LocalizeMe::CaseChange),
    ENUM_ENTRY(game::NewSpecialOfferData::PlacementType),
    ENUM_ENTRY(game::NewSpecialOfferData::OfferButtonType),
    ENUM_ENTRY(game::SpecialOfferType),
    ENUM_ENTRY(game::GridArrow::Smer),
    ENUM_ENTRY(game::ClockHand::Kazaljka),
    ENUM_ENTRY(game::GlideMode),
    ENUM_ENTRY(game::EdgeColour),
    ENUM_ENTRY(game::ElementType),
    ENUM_ENTRY(game::MarbleType),
    ENUM_ENTRY(game::KnobColor),
    ENUM_ENTRY(game::Room_I3_Boca::Tip),
    ENUM_ENTRY(game::ArcMode),
    ENUM_ENTRY(game::ScalePanSide),
    ENUM_ENTRY(game::CollectableObject::CollectSoundType),
    ENUM_ENTRY(game::InteractableCollection::SceneID),
    ENUM_ENTRY(game::WorldPointTracker::Corner),
    ENUM_ENTRY(game::DraggableOnBezierObject::BezierFollowType),
    ENUM_ENTRY(game::LocalizationManager::LaguageEnums),
    ENUM_ENTRY(game::DeviceAnalyzerManager::DeviceStatus),
    ENUM_ENTRY(game::SingleAchievement::AchievementType),
    ENUM_ENTRY(game::SingleAchievement::AchievementName),
    ENUM_ENTRY(game::StoryAssetType),
    ENUM_ENTRY(game::Constants::AssetGroup),
    ENUM_ENTRY(game::StorySCData::StoryType),
    ENUM_ENTRY(game::ButtonAction::ShopOpenedFrom),
    ENUM_ENTRY(game::ButtonAction::ButtonType),
    ENUM_ENTRY(game::DialogIDs),
    ENUM_ENTRY(game::LevelDoneState),
    ENUM_ENTRY(game::SetSorting::SortingLayerType),
    ENUM_ENTRY(platform::Reachability),
    ENUM_ENTRY(platform::PlatformKind),
    ENUM_ENTRY(platform::DialogAnswer),
    ENUM_ENTRY(platform::SystemLanguage),
    };
    return list;
}

#undef ENUM_ENTRY

// "[type]" opens an enum; each line after it is "value name".
std::map<std::string, Table> expectedTables() {
    std::map<std::string, Table> out;
    std::ifstream in(std::filesystem::path(DESKBOUND_TESTDATA_DIR) / "enum-names.txt");
    // Does not stop the function. With an unreadable file the loop reads nothing and the map comes
    // back empty, so the first test also reports each listed enum as having no recorded table,
    // while the second has only this failure to show.
    EXPECT_TRUE(in) << "cannot read enum-names.txt";
    // The section being filled, null until the first header. It may point into the map while other
    // sections are added, because std::map does not move its elements.
    Table* current = nullptr;
    for (std::string line; std::getline(in, line);) {
        // Skipping empty lines here is also what allows front() and back() below, which need at
        // least one character.
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            // Cuts off the brackets: "[engine::Ease]" has 14 characters, so substr(1, 12) leaves
            // "engine::Ease". The entry exists from here on, so a header with no lines under it
            // records an empty table, and a repeated header adds to the table it already has.
            current = &out[line.substr(1, line.size() - 2)];
            continue;
        }
        const std::size_t space = line.find(' ');
        // A value line before any header, or one without a space, is reported and skipped, so the
        // rest of the file is still read and checked.
        if (current == nullptr || space == std::string::npos) {
            ADD_FAILURE() << "enum-names.txt: unreadable line \"" << line << "\"";
            continue;
        }
        // Only the first space separates: "-1 Not Set" gives -1 and "Not Set". The part before it
        // must start with a number, since std::stoll throws otherwise.
        current->emplace_back(std::stoll(line.substr(0, space)), line.substr(space + 1));
    }
    return out;
}

// Checks both ways: each listed enum needs a recorded table equal to its own, and each recorded
// table needs a listed enum.
TEST(EnumNameTables, EveryTableHoldsTheRecordedNamesValuesAndOrder) {
    const auto expected = expectedTables();
    std::set<std::string> listed;
    for (const EnumEntry& e : enums()) {
        // Noted before the lookup, so this set holds the whole list whatever the comparison finds.
        listed.insert(e.type);
        const auto it = expected.find(e.type);
        if (it == expected.end()) {
            ADD_FAILURE() << e.type << " has no recorded table";
            continue;
        }
        // Compares whole vectors, so an added, missing or moved entry fails too. Swapping two
        // names with different values would still parse and print correctly; this is the line that
        // notices.
        EXPECT_EQ(e.table(), it->second) << e.type;
    }
    // Without this pass, taking an enum out of the list would leave its recorded names unchecked
    // and the test would still succeed.
    for (const auto& [type, table] : expected) EXPECT_TRUE(listed.count(type)) << type << " is recorded but not checked";
}

// Exercises parseEnum and enumName themselves, where the test above only reads the tables. It goes
// by the recorded names alone, so a name added to an enum with a new value does not show here.
TEST(EnumNameTables, RecordedNamesPrintAndParseAsBefore) {
    const auto expected = expectedTables();
    for (const EnumEntry& e : enums()) {
        const auto it = expected.find(e.type);
        if (it == expected.end()) continue; // reported by the test above
        // One failure for each problem, and none of them ends the loop, so the remaining enums are
        // still checked.
        for (const std::string& problem : e.printParseProblems(it->second)) ADD_FAILURE() << e.type << ": " << problem;
    }
}

} // namespace
