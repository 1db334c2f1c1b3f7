#include "Specifications/Mappings/explosionSpriteSpecifications.h"

namespace kelbrin::vorthane::explosionSpriteSpecifications {

using enum ExplosionKind;

// clang-format off
const std::map<ExplosionKind, AnimatedSpriteSpecification> SPRITE_SPECIFICATION_MAPPING = {
    {podExplosionTurbo,  {Sheet::SmallExplosions, {"podExplosionTurbo"}}},
    {podExplosionHyper,  {Sheet::SmallExplosions, {"podExplosionHyper"}}},
    {podExplosionUltra,  {Sheet::SmallExplosions, {"podExplosionUltra"}}},
    {sparkTurbo,         {Sheet::SmallExplosions, {"sparkTurbo"}}},
    {sparkHyper,         {Sheet::SmallExplosions, {"sparkHyper"}}},
    {sparkUltra,         {Sheet::SmallExplosions, {"sparkUltra"}}},
    {smallExplosion1,    {Sheet::SmallExplosions, {"smallExplosion1"}}},
    {smallExplosion2,    {Sheet::SmallExplosions, {"smallExplosion2"}}},
    {smallExplosion3,    {Sheet::SmallExplosions, {"smallExplosion3"}}},
    {smallExplosion4,    {Sheet::SmallExplosions, {"smallExplosion4"}}},
    {shieldExplosion,    {Sheet::SmallExplosions, {"shieldExplosionTurbo", "shieldExplosionHyper", "shieldExplosionUltra"}}},
    {bombExplosion,      {Sheet::SmallExplosions, {"bombExplosion"}}},
    {bulletExplosion,    {Sheet::SmallExplosions, {"bulletExplosion"}}},
    {ramExplosion,       {Sheet::SmallExplosions, {"ramExplosion"}}},
    {ramExplosion2,      {Sheet::SmallExplosions, {"ramExplosion2"}}},
    {bigExplosion,       {Sheet::BigExplosions,   {"bigExplosion"}}},
    {bigExplosion2,      {Sheet::BigExplosions,   {"bigExplosion2"}}},
    {bigExplosionsMix,   {Sheet::BigExplosions,   {"bigExplosionMix"}}},
    {bigExplosionsShort, {Sheet::BigExplosions,   {"bigExplosionShort"}}},
    {fleetExplosion,     {Sheet::BigExplosions,   {"fleetExplosion"}}},
    {fleetExplosion2,    {Sheet::BigExplosions,   {"fleetExplosion2"}}},
};
// clang-format on

} // namespace kelbrin::vorthane::explosionSpriteSpecifications
