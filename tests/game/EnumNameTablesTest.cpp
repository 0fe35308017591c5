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
#include "game/level/Constants.h"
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

struct EnumEntry {
    std::string type;
    Table (*table)();
    std::vector<std::string> (*printParseProblems)(const Table& expected);
};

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
    std::vector<std::string> problems;
    for (const auto& [value, name] : expected) {
        const auto parsed = engine::parseEnum<E>(name);
        if (!parsed || static_cast<long long>(*parsed) != value)
            problems.push_back("\"" + name + "\" does not parse as " + std::to_string(value));
        std::string first;
        for (const auto& [v, n] : expected)
            if (v == value) {
                first = n;
                break;
            }
        const std::string printed = engine::enumName(static_cast<E>(value));
        if (printed != first) problems.push_back(std::to_string(value) + " prints as \"" + printed + "\", not \"" + first + "\"");
    }
    return problems;
}

template <class E>
EnumEntry entryOf(const char* type) {
    return {type, &tableOf<E>, &printParseProblemsOf<E>};
}

const std::vector<EnumEntry>& enums() {
    static const std::vector<EnumEntry> list = {
    entryOf<engine::AnimatorUpdateMode>("engine::AnimatorUpdateMode"),
    entryOf<engine::AnimatorParameterType>("engine::AnimatorParameterType"),
    entryOf<engine::AnimatorConditionMode>("engine::AnimatorConditionMode"),
    entryOf<engine::WrapMode>("engine::WrapMode"),
    entryOf<engine::AudioRolloffMode>("engine::AudioRolloffMode"),
    entryOf<engine::TouchPhase>("engine::TouchPhase"),
    entryOf<engine::MouseButton>("engine::MouseButton"),
    entryOf<engine::Key>("engine::Key"),
    entryOf<engine::GamepadButton>("engine::GamepadButton"),
    entryOf<engine::GamepadStick>("engine::GamepadStick"),
    entryOf<engine::GamepadTrigger>("engine::GamepadTrigger"),
    entryOf<engine::InputDeviceKind>("engine::InputDeviceKind"),
    entryOf<engine::PointerKind>("engine::PointerKind"),
    entryOf<engine::CameraClearFlags>("engine::CameraClearFlags"),
    entryOf<engine::MaskInteraction>("engine::MaskInteraction"),
    entryOf<engine::ScreenOrientation>("engine::ScreenOrientation"),
    entryOf<engine::SpriteMaskShape>("engine::SpriteMaskShape"),
    entryOf<engine::TextAlignment>("engine::TextAlignment"),
    entryOf<engine::TextOverflow>("engine::TextOverflow"),
    entryOf<engine::TextDirection>("engine::TextDirection"),
    entryOf<engine::Ease>("engine::Ease"),
    entryOf<engine::CanvasRenderMode>("engine::CanvasRenderMode"),
    entryOf<engine::CanvasScaleMode>("engine::CanvasScaleMode"),
    entryOf<engine::FitMode>("engine::FitMode"),
    entryOf<engine::GridCorner>("engine::GridCorner"),
    entryOf<engine::GridAxis>("engine::GridAxis"),
    entryOf<engine::GridConstraint>("engine::GridConstraint"),
    entryOf<engine::InputContentType>("engine::InputContentType"),
    entryOf<engine::ChildAlignment>("engine::ChildAlignment"),
    entryOf<engine::MoveDirection>("engine::MoveDirection"),
    entryOf<engine::MovementType>("engine::MovementType"),
    entryOf<engine::SelectionState>("engine::SelectionState"),
    entryOf<engine::SelectableTransition>("engine::SelectableTransition"),
    entryOf<engine::NavigationMode>("engine::NavigationMode"),
    entryOf<engine::SlideDirection>("engine::SlideDirection"),
    entryOf<engine::ImageType>("engine::ImageType"),
    entryOf<engine::FillMethod>("engine::FillMethod"),
    entryOf<game::AdLocation>("game::AdLocation"),
    entryOf<game::AdRevenueReport::GameAdType>("game::AdRevenueReport::GameAdType"),
    entryOf<game::AdUnitId::AdType>("game::AdUnitId::AdType"),
    entryOf<game::EventLoggingController::LevelStatus>("game::EventLoggingController::LevelStatus"),
    entryOf<game::EconomyItemType>("game::EconomyItemType"),
    entryOf<game::PurchasableItem::ItemType>("game::PurchasableItem::ItemType"),
    entryOf<game::PurchasableItem::PurchaseType>("game::PurchasableItem::PurchaseType"),
    entryOf<game::HintManager::HintBlockReason>("game::HintManager::HintBlockReason"),
    entryOf<game::RenewableHintsSkipsController::HelpType>("game::RenewableHintsSkipsController::HelpType"),
    entryOf<game::AddressablesHolder::AddressableType>("game::AddressablesHolder::AddressableType"),
    entryOf<game::Constants::Rooms>("game::Constants::Rooms"),
    entryOf<game::Constants::PlatformType>("game::Constants::PlatformType"),
    entryOf<game::Constants::LevelOrderType>("game::Constants::LevelOrderType"),
    entryOf<game::LevelManager::TypeOfLoading>("game::LevelManager::TypeOfLoading"),
    entryOf<game::SingleLevel::Worlds>("game::SingleLevel::Worlds"),
    entryOf<game::SingleLevel::Chapters>("game::SingleLevel::Chapters"),
    entryOf<game::SingleLevel::DownloadState>("game::SingleLevel::DownloadState"),
    entryOf<game::SingleLevel::LevelState>("game::SingleLevel::LevelState"),
    entryOf<game::SingleLevel::LevelDifficulty>("game::SingleLevel::LevelDifficulty"),
    entryOf<game::ActionToPerform::ActionToPerformTypes>("game::ActionToPerform::ActionToPerformTypes"),
    entryOf<game::CompletionType>("game::CompletionType"),
    entryOf<game::CustomAnimationObject::AnimationType::FadeType>("game::CustomAnimationObject::AnimationType::FadeType"),
    entryOf<game::CustomAnimationObject::AnimationType::TranslateType>("game::CustomAnimationObject::AnimationType::TranslateType"),
    entryOf<game::CustomAnimationObject::AnimationType::ScaleType>("game::CustomAnimationObject::AnimationType::ScaleType"),
    entryOf<game::CustomAnimationObject::AnimationType::RotationType>("game::CustomAnimationObject::AnimationType::RotationType"),
    entryOf<game::ReactionType>("game::ReactionType"),
    entryOf<game::AnimParameterType>("game::AnimParameterType"),
    entryOf<game::CameraPositions>("game::CameraPositions"),
    entryOf<game::VibrationType>("game::VibrationType"),
    entryOf<game::MultipleScenesController_SingleScene::SceneTransition>("game::MultipleScenesController_SingleScene::SceneTransition"),
    entryOf<game::ConditionEvent>("game::ConditionEvent"),
    entryOf<game::FieldSetReward::RewardState>("game::FieldSetReward::RewardState"),
    entryOf<game::LeaderboardEmptyField::State>("game::LeaderboardEmptyField::State"),
    entryOf<game::KinoaShopType>("game::KinoaShopType"),
    entryOf<game::ctaButtomStates>("game::ctaButtomStates"),
    entryOf<game::LocalizeMe::CaseChange>("game::LocalizeMe::CaseChange"),
    entryOf<game::NewSpecialOfferData::PlacementType>("game::NewSpecialOfferData::PlacementType"),
    entryOf<game::NewSpecialOfferData::OfferButtonType>("game::NewSpecialOfferData::OfferButtonType"),
    entryOf<game::SpecialOfferType>("game::SpecialOfferType"),
    entryOf<game::GridArrow::Smer>("game::GridArrow::Smer"),
    entryOf<game::ClockHand::Kazaljka>("game::ClockHand::Kazaljka"),
    entryOf<game::GlideMode>("game::GlideMode"),
    entryOf<game::EdgeColour>("game::EdgeColour"),
    entryOf<game::ElementType>("game::ElementType"),
    entryOf<game::MarbleType>("game::MarbleType"),
    entryOf<game::KnobColor>("game::KnobColor"),
    entryOf<game::Room_I3_Boca::Tip>("game::Room_I3_Boca::Tip"),
    entryOf<game::ArcMode>("game::ArcMode"),
    entryOf<game::ScalePanSide>("game::ScalePanSide"),
    entryOf<game::CollectableObject::CollectSoundType>("game::CollectableObject::CollectSoundType"),
    entryOf<game::InteractableCollection::SceneID>("game::InteractableCollection::SceneID"),
    entryOf<game::WorldPointTracker::Corner>("game::WorldPointTracker::Corner"),
    entryOf<game::DraggableOnBezierObject::BezierFollowType>("game::DraggableOnBezierObject::BezierFollowType"),
    entryOf<game::LocalizationManager::LaguageEnums>("game::LocalizationManager::LaguageEnums"),
    entryOf<game::DeviceAnalyzerManager::DeviceStatus>("game::DeviceAnalyzerManager::DeviceStatus"),
    entryOf<game::SingleAchievement::AchievementType>("game::SingleAchievement::AchievementType"),
    entryOf<game::SingleAchievement::AchievementName>("game::SingleAchievement::AchievementName"),
    entryOf<game::StoryAssetType>("game::StoryAssetType"),
    entryOf<game::Constants::AssetGroup>("game::Constants::AssetGroup"),
    entryOf<game::StorySCData::StoryType>("game::StorySCData::StoryType"),
    entryOf<game::ButtonAction::ShopOpenedFrom>("game::ButtonAction::ShopOpenedFrom"),
    entryOf<game::ButtonAction::ButtonType>("game::ButtonAction::ButtonType"),
    entryOf<game::DialogIDs>("game::DialogIDs"),
    entryOf<game::LevelDoneState>("game::LevelDoneState"),
    entryOf<game::SetSorting::SortingLayerType>("game::SetSorting::SortingLayerType"),
    entryOf<platform::Reachability>("platform::Reachability"),
    entryOf<platform::PlatformKind>("platform::PlatformKind"),
    entryOf<platform::DialogAnswer>("platform::DialogAnswer"),
    entryOf<platform::SystemLanguage>("platform::SystemLanguage"),
    };
    return list;
}

// "[type]" opens an enum; each line after it is "value name".
std::map<std::string, Table> expectedTables() {
    std::map<std::string, Table> out;
    std::ifstream in(std::filesystem::path(DESKBOUND_TESTDATA_DIR) / "enum-names.txt");
    EXPECT_TRUE(in) << "cannot read enum-names.txt";
    Table* current = nullptr;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            current = &out[line.substr(1, line.size() - 2)];
            continue;
        }
        const std::size_t space = line.find(' ');
        if (current == nullptr || space == std::string::npos) {
            ADD_FAILURE() << "enum-names.txt: unreadable line \"" << line << "\"";
            continue;
        }
        current->emplace_back(std::stoll(line.substr(0, space)), line.substr(space + 1));
    }
    return out;
}

TEST(EnumNameTables, EveryTableHoldsTheRecordedNamesValuesAndOrder) {
    const auto expected = expectedTables();
    std::set<std::string> listed;
    for (const EnumEntry& e : enums()) {
        listed.insert(e.type);
        const auto it = expected.find(e.type);
        if (it == expected.end()) {
            ADD_FAILURE() << e.type << " has no recorded table";
            continue;
        }
        EXPECT_EQ(e.table(), it->second) << e.type;
    }
    for (const auto& [type, table] : expected) EXPECT_TRUE(listed.count(type)) << type << " is recorded but not checked";
}

TEST(EnumNameTables, RecordedNamesPrintAndParseAsBefore) {
    const auto expected = expectedTables();
    for (const EnumEntry& e : enums()) {
        const auto it = expected.find(e.type);
        if (it == expected.end()) continue; // reported by the test above
        for (const std::string& problem : e.printParseProblems(it->second)) ADD_FAILURE() << e.type << ": " << problem;
    }
}

} // namespace
