#pragma once
// Process-wide values every subsystem reads, under one name: settings and
// remote keys of the level order, remote switches, the first-room tutorial
// state, pending purchase totals, live-event state, story, battle-pass and
// ad settings, and the two zoom-zone events. Each subsystem owns its own
// (game/<subsystem>/<Subsystem>Statics.h); Constants derives from their name
// tables, so `Constants::isTestAds` is the ads subsystem's value. Main thread
// only; nothing here is saved except the player id under "MyID".

#include "engine/util/DateTime.h"
#include "engine/util/EnumNames.h"
#include "game/ads/AdsStatics.h"
#include "game/analytics/AnalyticsStatics.h"
#include "game/economy/EconomyStatics.h"
#include "game/hints/HintStatics.h"
#include "game/level/LevelStatics.h"
#include "game/liveops/LiveOpsStatics.h"
#include "game/localization/LocalizationStatics.h"
#include "game/room/RoomStatics.h"
#include "game/startup/StartupStatics.h"
#include "game/story/StoryStatics.h"
#include "game/ui/UiStatics.h"

#include "game/liveops/templates/TemplatesStatics.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace game {

class Constants : public LevelConstants,
                  public RoomConstants,
                  public UiConstants,
                  public LocalizationConstants,
                  public EconomyConstants,
                  public HintConstants,
                  public LiveOpsConstants,
                  public StoryConstants,
                  public AdsConstants,
                  public AnalyticsConstants,
                  public StartupConstants,
                  public TemplatesConstants {
public:
    enum class Rooms {
        None = 0,
        A1 = 1,
        A2 = 2,
        A3 = 3,
        A4 = 4,
        A5 = 5,
        B1 = 6,
        B2 = 7,
        B3 = 8,
        B4 = 9,
        B5 = 10,
        C1 = 11,
        C2 = 12,
        C3 = 13,
        C4 = 14,
        C5 = 15,
        D1 = 16,
        D2 = 17,
        D3 = 18,
        D4 = 19,
        D5 = 20,
        E1 = 21,
        E2 = 22,
        E3 = 23,
        E4 = 24,
        E5 = 25,
        F1 = 26,
        F2 = 27,
        F3 = 28,
        F4 = 29,
        F5 = 30,
        G1 = 31,
        G2 = 32,
        G3 = 33,
        G4 = 34,
        G5 = 35,
        H1 = 36,
        H2 = 37,
        H3 = 38,
        H4 = 39,
        H5 = 40,
        I1 = 41,
        I2 = 42,
        I3 = 43,
        I4 = 44,
        I5 = 45,
        J1 = 46,
        J2 = 47,
        J3 = 48,
        J4 = 49,
        J5 = 50,
        K1 = 51,
        K2 = 52,
        K3 = 53,
        K4 = 54,
        K5 = 55,
        L1 = 56,
        L2 = 57,
        L3 = 58,
        L4 = 59,
        L5 = 60,
        M1 = 61,
        M2 = 62,
        M3 = 63,
        M4 = 64,
        M5 = 65,
        N1 = 66,
        N2 = 67,
        N3 = 68,
        N4 = 69,
        N5 = 70,
        O1 = 71,
        O2 = 72,
        O3 = 73,
        O4 = 74,
        O5 = 75,
        P1 = 76,
        P2 = 77,
        P3 = 78,
        P4 = 79,
        P5 = 80,
        Q1 = 81,
        Q2 = 82,
        Q3 = 83,
        Q4 = 84,
        Q5 = 85,
        R1 = 86,
        R2 = 87,
        R3 = 88,
        R4 = 89,
        R5 = 90,
        S1 = 91,
        S2 = 92,
        S3 = 93,
        S4 = 94,
        S5 = 95,
    };

    enum class AssetGroup { None = 0, FILES_DOCUMENTS = 1, RECORDING_PHOTOS = 2, BELONGINGS_ASSETS = 3 };

    // The per-install player id: the text under "MyID", or a new random GUID
    // ("D" form, lower case) stored there when the key is missing or empty.
    static std::string GetMyID();
    static engine::DateTime ReturnCurrentDateTime(); // now, UTC
    // Creates liveOpsTimerEvent and sets liveOpsTimerInitialized.
    static void InitializeLiveOpsTimerEvent();
    // Creates liveOpsAvatarTextureReady and sets liveOpsAvatarTextureReadyInitialized.
    static void InitializeLiveOpsAvatarTextureReadyEvent();
    // Folder of cached cross-promotion icons: the data folder + "/IconImages/".
    static std::string dirPathCrossPromo();
};

} // namespace game

template <>
struct engine::EnumInfo<game::Constants::Rooms> {
    static constexpr std::array names{
        std::pair{game::Constants::Rooms::None, std::string_view("None")},
        std::pair{game::Constants::Rooms::A1, std::string_view("A1")},
        std::pair{game::Constants::Rooms::A2, std::string_view("A2")},
        std::pair{game::Constants::Rooms::A3, std::string_view("A3")},
        std::pair{game::Constants::Rooms::A4, std::string_view("A4")},
        std::pair{game::Constants::Rooms::A5, std::string_view("A5")},
        std::pair{game::Constants::Rooms::B1, std::string_view("B1")},
        std::pair{game::Constants::Rooms::B2, std::string_view("B2")},
        std::pair{game::Constants::Rooms::B3, std::string_view("B3")},
        std::pair{game::Constants::Rooms::B4, std::string_view("B4")},
        std::pair{game::Constants::Rooms::B5, std::string_view("B5")},
        std::pair{game::Constants::Rooms::C1, std::string_view("C1")},
        std::pair{game::Constants::Rooms::C2, std::string_view("C2")},
        std::pair{game::Constants::Rooms::C3, std::string_view("C3")},
        std::pair{game::Constants::Rooms::C4, std::string_view("C4")},
        std::pair{game::Constants::Rooms::C5, std::string_view("C5")},
        std::pair{game::Constants::Rooms::D1, std::string_view("D1")},
        std::pair{game::Constants::Rooms::D2, std::string_view("D2")},
        std::pair{game::Constants::Rooms::D3, std::string_view("D3")},
        std::pair{game::Constants::Rooms::D4, std::string_view("D4")},
        std::pair{game::Constants::Rooms::D5, std::string_view("D5")},
        std::pair{game::Constants::Rooms::E1, std::string_view("E1")},
        std::pair{game::Constants::Rooms::E2, std::string_view("E2")},
        std::pair{game::Constants::Rooms::E3, std::string_view("E3")},
        std::pair{game::Constants::Rooms::E4, std::string_view("E4")},
        std::pair{game::Constants::Rooms::E5, std::string_view("E5")},
        std::pair{game::Constants::Rooms::F1, std::string_view("F1")},
        std::pair{game::Constants::Rooms::F2, std::string_view("F2")},
        std::pair{game::Constants::Rooms::F3, std::string_view("F3")},
        std::pair{game::Constants::Rooms::F4, std::string_view("F4")},
        std::pair{game::Constants::Rooms::F5, std::string_view("F5")},
        std::pair{game::Constants::Rooms::G1, std::string_view("G1")},
        std::pair{game::Constants::Rooms::G2, std::string_view("G2")},
        std::pair{game::Constants::Rooms::G3, std::string_view("G3")},
        std::pair{game::Constants::Rooms::G4, std::string_view("G4")},
        std::pair{game::Constants::Rooms::G5, std::string_view("G5")},
        std::pair{game::Constants::Rooms::H1, std::string_view("H1")},
        std::pair{game::Constants::Rooms::H2, std::string_view("H2")},
        std::pair{game::Constants::Rooms::H3, std::string_view("H3")},
        std::pair{game::Constants::Rooms::H4, std::string_view("H4")},
        std::pair{game::Constants::Rooms::H5, std::string_view("H5")},
        std::pair{game::Constants::Rooms::I1, std::string_view("I1")},
        std::pair{game::Constants::Rooms::I2, std::string_view("I2")},
        std::pair{game::Constants::Rooms::I3, std::string_view("I3")},
        std::pair{game::Constants::Rooms::I4, std::string_view("I4")},
        std::pair{game::Constants::Rooms::I5, std::string_view("I5")},
        std::pair{game::Constants::Rooms::J1, std::string_view("J1")},
        std::pair{game::Constants::Rooms::J2, std::string_view("J2")},
        std::pair{game::Constants::Rooms::J3, std::string_view("J3")},
        std::pair{game::Constants::Rooms::J4, std::string_view("J4")},
        std::pair{game::Constants::Rooms::J5, std::string_view("J5")},
        std::pair{game::Constants::Rooms::K1, std::string_view("K1")},
        std::pair{game::Constants::Rooms::K2, std::string_view("K2")},
        std::pair{game::Constants::Rooms::K3, std::string_view("K3")},
        std::pair{game::Constants::Rooms::K4, std::string_view("K4")},
        std::pair{game::Constants::Rooms::K5, std::string_view("K5")},
        std::pair{game::Constants::Rooms::L1, std::string_view("L1")},
        std::pair{game::Constants::Rooms::L2, std::string_view("L2")},
        std::pair{game::Constants::Rooms::L3, std::string_view("L3")},
        std::pair{game::Constants::Rooms::L4, std::string_view("L4")},
        std::pair{game::Constants::Rooms::L5, std::string_view("L5")},
        std::pair{game::Constants::Rooms::M1, std::string_view("M1")},
        std::pair{game::Constants::Rooms::M2, std::string_view("M2")},
        std::pair{game::Constants::Rooms::M3, std::string_view("M3")},
        std::pair{game::Constants::Rooms::M4, std::string_view("M4")},
        std::pair{game::Constants::Rooms::M5, std::string_view("M5")},
        std::pair{game::Constants::Rooms::N1, std::string_view("N1")},
        std::pair{game::Constants::Rooms::N2, std::string_view("N2")},
        std::pair{game::Constants::Rooms::N3, std::string_view("N3")},
        std::pair{game::Constants::Rooms::N4, std::string_view("N4")},
        std::pair{game::Constants::Rooms::N5, std::string_view("N5")},
        std::pair{game::Constants::Rooms::O1, std::string_view("O1")},
        std::pair{game::Constants::Rooms::O2, std::string_view("O2")},
        std::pair{game::Constants::Rooms::O3, std::string_view("O3")},
        std::pair{game::Constants::Rooms::O4, std::string_view("O4")},
        std::pair{game::Constants::Rooms::O5, std::string_view("O5")},
        std::pair{game::Constants::Rooms::P1, std::string_view("P1")},
        std::pair{game::Constants::Rooms::P2, std::string_view("P2")},
        std::pair{game::Constants::Rooms::P3, std::string_view("P3")},
        std::pair{game::Constants::Rooms::P4, std::string_view("P4")},
        std::pair{game::Constants::Rooms::P5, std::string_view("P5")},
        std::pair{game::Constants::Rooms::Q1, std::string_view("Q1")},
        std::pair{game::Constants::Rooms::Q2, std::string_view("Q2")},
        std::pair{game::Constants::Rooms::Q3, std::string_view("Q3")},
        std::pair{game::Constants::Rooms::Q4, std::string_view("Q4")},
        std::pair{game::Constants::Rooms::Q5, std::string_view("Q5")},
        std::pair{game::Constants::Rooms::R1, std::string_view("R1")},
        std::pair{game::Constants::Rooms::R2, std::string_view("R2")},
        std::pair{game::Constants::Rooms::R3, std::string_view("R3")},
        std::pair{game::Constants::Rooms::R4, std::string_view("R4")},
        std::pair{game::Constants::Rooms::R5, std::string_view("R5")},
        std::pair{game::Constants::Rooms::S1, std::string_view("S1")},
        std::pair{game::Constants::Rooms::S2, std::string_view("S2")},
        std::pair{game::Constants::Rooms::S3, std::string_view("S3")},
        std::pair{game::Constants::Rooms::S4, std::string_view("S4")},
        std::pair{game::Constants::Rooms::S5, std::string_view("S5")},
    };
};

template <>
struct engine::EnumInfo<game::Constants::PlatformType> {
    static constexpr std::array names{
        std::pair{game::Constants::PlatformType::GooglePlay, std::string_view("GooglePlay")},
        std::pair{game::Constants::PlatformType::IOS, std::string_view("IOS")},
        std::pair{game::Constants::PlatformType::Huawei, std::string_view("Huawei")},
        std::pair{game::Constants::PlatformType::Steam, std::string_view("Steam")},
        std::pair{game::Constants::PlatformType::Pro, std::string_view("Pro")},
    };
};

template <>
struct engine::EnumInfo<game::Constants::LevelOrderType> {
    static constexpr std::array names{
        std::pair{game::Constants::LevelOrderType::None, std::string_view("None")},
        std::pair{game::Constants::LevelOrderType::US_Order, std::string_view("US_Order")},
        std::pair{game::Constants::LevelOrderType::Default_Order, std::string_view("Default_Order")},
    };
};
