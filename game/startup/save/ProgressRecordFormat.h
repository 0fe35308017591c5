#pragma once
// The names the binary progress record is written under: its class and
// library, the member names in order, and the two generic list classes.
// Shared by the reader and the writer so that both hold the same layout.

#include <array>
#include <span>
#include <string_view>

namespace game::progress_format {

constexpr std::string_view kLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kRecordClass = "AndroidCloudSaveLoad+GoogleCloudPrefs";
constexpr std::string_view kStringList =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
constexpr std::string_view kIntList =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

// What each member holds.
enum class Member { Text, Bool, Int, TextList, IntList };

struct MemberSpec {
    std::string_view name;
    Member kind;
};

constexpr std::array<MemberSpec, 19> kMembers{{
    {"deviceId", Member::Text},
    {"timeOfSave", Member::Text},
    {"currentLevel", Member::Text},
    {"tutorialCompleted", Member::Bool},
    {"levelsName", Member::TextList},
    {"levelsState", Member::TextList},
    {"levelNumber", Member::Int},
    {"soundOn", Member::Bool},
    {"musicOn", Member::Bool},
    {"vibrationOn", Member::Bool},
    {"storyDisabled", Member::Bool},
    {"currentLanguage", Member::Text},
    {"inventoryJson", Member::Text},
    {"removedAds", Member::Bool},
    {"battlePassBought", Member::Bool},
    {"battlePassVipCollected", Member::IntList},
    {"battlePassFreeCollected", Member::IntList},
    {"battlePassDoubleFreeCollected", Member::IntList},
    {"storyCollectedAssetsJson", Member::Text},
}};

// A class record of the same form: its class name in kLibrary and its
// members in order.
struct RecordLayout {
    std::string_view className;
    std::span<const MemberSpec> members;
};

constexpr RecordLayout kProgressLayout{kRecordClass, kMembers};

// Record kinds and type codes of the format that the record uses.
enum Record : unsigned char {
    kHeader = 0x00,
    kClassWithId = 0x01,
    kSystemClassWithMembersAndTypes = 0x04,
    kClassWithMembersAndTypes = 0x05,
    kObjectString = 0x06,
    kMemberReference = 0x09,
    kObjectNull = 0x0A,
    kMessageEnd = 0x0B,
    kBinaryLibrary = 0x0C,
    kObjectNullMultiple256 = 0x0D,
    kObjectNullMultiple = 0x0E,
    kArraySinglePrimitive = 0x0F,
    kArraySingleString = 0x11,
};
enum BinaryType : unsigned char { kPrimitive = 0, kString = 1, kSystemClass = 3, kStringArray = 6, kPrimitiveArray = 7 };
enum PrimitiveType : unsigned char { kBoolean = 1, kInt32 = 8 };

} // namespace game::progress_format
