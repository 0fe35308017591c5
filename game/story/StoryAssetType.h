/*
 * Gives each kind of evidence a fixed number and provides names for these kinds and for the
 * board's tabs. The evidence record writes the number to its JSON and casts it back on reading,
 * while the names serve logs and data. The enum and its name table therefore have to change
 * together.
 */
#pragma once
// Which evidence object an entry of the evidence record stands for: the pen,
// the newspaper and one envelope per room A1 to O5 (value = 3 + 5 x letter
// index + room number - 1). Stored by value; data names them. Also the
// name table of the board's tabs (Constants::AssetGroup).

#include "engine/util/EnumNames.h"
#include "game/Constants.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

// The numbers are written out because saved records contain them: renumbering an entry would turn
// evidence a player already has into a different object. The rooms follow the formula without
// gaps, so B3 is 3 + 5 x 1 + 3 - 1 = 10.
enum class StoryAssetType : int {
    // Also the result of reading a saved entry whose assetType is missing or not an integer.
    None = 0,
    Z_4_Corvane_Pen = 1,
    U_3_Newspaper = 2,
    // The letter index starts at 0, so the first envelope is 3 + 5 x 0 + 1 - 1 = 3, right after
    // the two objects that belong to no room formula.
    Room_Koverta_A1 = 3,
    Room_Koverta_A2 = 4,
    Room_Koverta_A3 = 5,
    Room_Koverta_A4 = 6,
    Room_Koverta_A5 = 7,
    // Each letter takes five numbers, so B1 lies five above A1.
    Room_Koverta_B1 = 8,
    Room_Koverta_B2 = 9,
    Room_Koverta_B3 = 10,
    Room_Koverta_B4 = 11,
    Room_Koverta_B5 = 12,
    Room_Koverta_C1 = 13,
    Room_Koverta_C2 = 14,
    Room_Koverta_C3 = 15,
    Room_Koverta_C4 = 16,
    Room_Koverta_C5 = 17,
    Room_Koverta_D1 = 18,
    Room_Koverta_D2 = 19,
    Room_Koverta_D3 = 20,
    Room_Koverta_D4 = 21,
    Room_Koverta_D5 = 22,
    Room_Koverta_E1 = 23,
    Room_Koverta_E2 = 24,
    Room_Koverta_E3 = 25,
    Room_Koverta_E4 = 26,
    Room_Koverta_E5 = 27,
    Room_Koverta_F1 = 28,
    Room_Koverta_F2 = 29,
    Room_Koverta_F3 = 30,
    Room_Koverta_F4 = 31,
    Room_Koverta_F5 = 32,
    Room_Koverta_G1 = 33,
    Room_Koverta_G2 = 34,
    Room_Koverta_G3 = 35,
    Room_Koverta_G4 = 36,
    Room_Koverta_G5 = 37,
    Room_Koverta_H1 = 38,
    Room_Koverta_H2 = 39,
    Room_Koverta_H3 = 40,
    Room_Koverta_H4 = 41,
    Room_Koverta_H5 = 42,
    Room_Koverta_I1 = 43,
    Room_Koverta_I2 = 44,
    Room_Koverta_I3 = 45,
    Room_Koverta_I4 = 46,
    Room_Koverta_I5 = 47,
    Room_Koverta_J1 = 48,
    Room_Koverta_J2 = 49,
    Room_Koverta_J3 = 50,
    Room_Koverta_J4 = 51,
    Room_Koverta_J5 = 52,
    Room_Koverta_K1 = 53,
    Room_Koverta_K2 = 54,
    Room_Koverta_K3 = 55,
    Room_Koverta_K4 = 56,
    Room_Koverta_K5 = 57,
    Room_Koverta_L1 = 58,
    Room_Koverta_L2 = 59,
    Room_Koverta_L3 = 60,
    Room_Koverta_L4 = 61,
    Room_Koverta_L5 = 62,
    Room_Koverta_M1 = 63,
    Room_Koverta_M2 = 64,
    Room_Koverta_M3 = 65,
    Room_Koverta_M4 = 66,
    Room_Koverta_M5 = 67,
    Room_Koverta_N1 = 68,
    Room_Koverta_N2 = 69,
    Room_Koverta_N3 = 70,
    Room_Koverta_N4 = 71,
    Room_Koverta_N5 = 72,
    Room_Koverta_O1 = 73,
    Room_Koverta_O2 = 74,
    Room_Koverta_O3 = 75,
    Room_Koverta_O4 = 76,
    // O has letter index 14, which gives 3 + 5 x 14 + 5 - 1 = 77, the highest number in use. A
    // sixteenth letter would continue at 78.
    Room_Koverta_O5 = 77,
};

} // namespace game

// Lists the enumerators in the order of their declaration. One that is added to the enum needs its
// entry here too, or it has no name to look up; AssetCollected, for example, logs a refused
// duplicate by name.
DESKBOUND_ENUM_NAMES(game::StoryAssetType, None, Z_4_Corvane_Pen, U_3_Newspaper, Room_Koverta_A1, Room_Koverta_A2,
                     Room_Koverta_A3, Room_Koverta_A4, Room_Koverta_A5, Room_Koverta_B1, Room_Koverta_B2,
                     Room_Koverta_B3, Room_Koverta_B4, Room_Koverta_B5, Room_Koverta_C1, Room_Koverta_C2,
                     Room_Koverta_C3, Room_Koverta_C4, Room_Koverta_C5, Room_Koverta_D1, Room_Koverta_D2,
                     Room_Koverta_D3, Room_Koverta_D4, Room_Koverta_D5, Room_Koverta_E1, Room_Koverta_E2,
                     Room_Koverta_E3, Room_Koverta_E4, Room_Koverta_E5, Room_Koverta_F1, Room_Koverta_F2,
                     Room_Koverta_F3, Room_Koverta_F4, Room_Koverta_F5, Room_Koverta_G1, Room_Koverta_G2,
                     Room_Koverta_G3, Room_Koverta_G4, Room_Koverta_G5, Room_Koverta_H1, Room_Koverta_H2,
                     Room_Koverta_H3, Room_Koverta_H4, Room_Koverta_H5, Room_Koverta_I1, Room_Koverta_I2,
                     Room_Koverta_I3, Room_Koverta_I4, Room_Koverta_I5, Room_Koverta_J1, Room_Koverta_J2,
                     Room_Koverta_J3, Room_Koverta_J4, Room_Koverta_J5, Room_Koverta_K1, Room_Koverta_K2,
                     Room_Koverta_K3, Room_Koverta_K4, Room_Koverta_K5, Room_Koverta_L1, Room_Koverta_L2,
                     Room_Koverta_L3, Room_Koverta_L4, Room_Koverta_L5, Room_Koverta_M1, Room_Koverta_M2,
                     Room_Koverta_M3, Room_Koverta_M4, Room_Koverta_M5, Room_Koverta_N1, Room_Koverta_N2,
                     Room_Koverta_N3, Room_Koverta_N4, Room_Koverta_N5, Room_Koverta_O1, Room_Koverta_O2,
                     Room_Koverta_O3, Room_Koverta_O4, Room_Koverta_O5);

// The evidence board's tabs, by name for data.
DESKBOUND_ENUM_NAMES(game::Constants::AssetGroup, None, FILES_DOCUMENTS, RECORDING_PHOTOS, BELONGINGS_ASSETS);
