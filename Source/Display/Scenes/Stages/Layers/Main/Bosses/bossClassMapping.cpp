/*
 * Ties three class names to factories for the bosses, all made from one template.
 */
#include "Display/Scenes/Stages/Layers/Main/Bosses/bossClassMapping.h"

#include "Display/Scenes/Stages/Layers/Main/Bosses/Satellite/satelliteBoss.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/Spinner/spinnerBoss.h"
#include "Display/Scenes/Stages/Layers/Main/Bosses/Twin/twinBosses.h"

namespace kelbrin::vorthane {
namespace {

// Every instance has the same signature whatever Kind is, so one table can hold them all. Only the
// row is taken from the parameters.
template <class Kind>
std::shared_ptr<FormationObject> create(StageContext& context, const EnemyParameters& parameters) {
    return std::make_shared<Kind>(context, parameters.tiledRow);
}

} // namespace

ClassMapping bossClassMapping() {
    return {{"spboss", create<SpinnerBoss>}, {"tboss", create<TwinBosses>}, {"satboss", create<SatelliteBoss>}};
}

} // namespace kelbrin::vorthane
