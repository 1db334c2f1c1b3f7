/*
 * Recognises a thing by the name of its animation and gives the row of a fixed table that says
 * what it is, how big it is and how much a hit on it matters. Eyes asks once for each new sprite
 * and keeps the answer with its id, and Forecast then reads the row for contacts, damage and
 * worth. A change to a row therefore shifts the choice of moves wherever that thing turns up.
 */
#include "Pilot/Fight/kinds.h"

#include "Display/Scenes/Stages/Layers/Main/Enemies/Paths/paths.h"

namespace kelbrin::vorthane::pilot {
namespace {

using enum Role;

// clang-format off
constexpr Kind KINDS[] = {
    // look                         role         size       strength  worth  paths
    {"a_01*",                       Rammer,      {44, 44},  3,        0.4,   &paths01},
    {"a_02*",                       Rammer,      {44, 44},  3,        0.4,   &paths02},
    {"a_03*",                       Rammer,      {44, 44},  3,        0.4,   &paths03},
    {"a_04*",                       Rammer,      {44, 44},  3,        0.4,   &paths04},
    {"a_05*",                       Rammer,      {44, 44},  3,        0.4,   &paths05},
    {"a_11*",                       Rammer,      {44, 44},  3,        0.4,   &paths11},
    {"a_12*",                       Rammer,      {44, 44},  3,        0.4,   &paths12},
    {"a_06*",                       Gunship,     {48, 44},  6,        1.2,   &paths06},
    {"a_07*",                       Gunship,     {48, 44},  6,        1.2,   &paths07},
    {"a_08*",                       Gunship,     {44, 44},  3,        1.2,   &paths08},
    {"a_09*",                       Gunship,     {48, 44},  6,        1.2,   &paths09},
    {"a_10*",                       Gunship,     {44, 44},  3,        1.2,   &paths09},
    {"a_13*",                       Gunship,     {44, 44},  3,        1.2,   &paths13},
    {"a_14_barrier",                Bulk,        {60, 56},  0,        0.2},
    {"a_16_medium_barrier",         Bulk,        {124, 56}, 0,        0.2},
    {"a_18_big_barrier",            Bulk,        {188, 56}, 0,        0.2},
    {"a_15_barrier_harrier",        Bulk,        {60, 56},  0,        0.3},
    {"a_17_medium_barrier_harrier", Bulk,        {124, 56}, 0,        0.3},
    {"a_19_big_barrier_harrier",    Bulk,        {188, 56}, 0,        0.3},

    {"spinningBody",                Bulk,        {70, 70},  0,        0.5},
    {"spinningArm",                 Bulk,        {44, 44},  0,        0.5},
    {"spinningGun",                 Bulk,        {56, 56},  0,        0.6},
    {"satBossBody",                 Bulk,        {80, 80},  0,        0.2},
    {"satBossSatellite",            Bulk,        {36, 60},  0,        0.6},
    {"twinYellowFlames",            Bulk,        {52, 58},  0,        0.5},
    {"twinBlueFlames",              Bulk,        {52, 58},  0,        0.5},
    {"twinYellowPod",               Bulk,        {43, 79},  0,        0.6},
    {"twinBluePod",                 Bulk,        {43, 79},  0,        0.6},
    {"spinningMissile",             Rammer,      {14, 31},  3,        0.4},
    {"satBossBigMissile",           Rammer,      {16, 30},  3,        0.4},
    {"satBossSmallMissle",          Rammer,      {13, 27},  1,        0.4},
    {"twinYellowMine",              Rammer,      {10, 10},  2,        0.4},
    {"twinBlueMine",                Rammer,      {10, 10},  2,        0.4},

    {"eBullet*",                    HostileShot, {14, 36}},
    {"eBomb*",                      HostileShot, {24, 34}},
    {"podTurbo",                    Pod,         {30, 30}},
    {"podHyper",                    Pod,         {30, 30}},
    {"podUltra",                    Pod,         {30, 30}},
    {"hintPod",                     Pod,         {30, 30}},
    {"bulletTurbo",                 Bullet,      {},        1},
    {"bulletHyper",                 Bullet,      {},        2},
    {"bulletUltra",                 Bullet,      {},        3},
    {"sparkTurbo",                  Spark,       {},        1},
    {"sparkHyper",                  Spark,       {},        2},
    {"sparkUltra",                  Spark,       {},        3},
};
// clang-format on

} // namespace

// The pointer leads into a table that lasts as long as the program, so it may be kept in tracks
// and sightings without an owner. Rows are tried from the top and the first match wins, so a
// family placed above an exact name that it covers would hide that name.
const Kind* kindThatLooksLike(std::string_view animation) {
    for (const Kind& kind : KINDS) {
        // The star is a mark in the table and is cut off before the names are compared: a_01* fits
        // every name that starts with a_01, a_01 itself included, while a_14_barrier fits that one
        // name and nothing longer.
        const bool isFamily = kind.look.ends_with('*');
        if (isFamily ? animation.starts_with(kind.look.substr(0, kind.look.size() - 1)) : animation == kind.look) {
            return &kind;
        }
    }
    // A name outside the table is not an error: Eyes goes on following such an object under its
    // id, but leaves it out of the sightings.
    return nullptr;
}

} // namespace kelbrin::vorthane::pilot
