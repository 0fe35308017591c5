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

DESKBOUND_ENUM_NAMES(game::Constants::Rooms, None, A1, A2, A3, A4, A5, B1, B2, B3, B4, B5, C1, C2, C3, C4, C5, D1, D2,
                     D3, D4, D5, E1, E2, E3, E4, E5, F1, F2, F3, F4, F5, G1, G2, G3, G4, G5, H1, H2, H3, H4, H5, I1, I2,
                     I3, I4, I5, J1, J2, J3, J4, J5, K1, K2, K3, K4, K5, L1, L2, L3, L4, L5, M1, M2, M3, M4, M5, N1, N2,
                     N3, N4, N5, O1, O2, O3, O4, O5, P1, P2, P3, P4, P5, Q1, Q2, Q3, Q4, Q5, R1, R2, R3, R4, R5, S1, S2,
                     S3, S4, S5);

DESKBOUND_ENUM_NAMES(game::Constants::PlatformType, GooglePlay, IOS, Huawei, Steam, Pro);

DESKBOUND_ENUM_NAMES(game::Constants::LevelOrderType, None, US_Order, Default_Order);
