/*
 * Gathers the names of tunes and maps when constructed, and reads the files themselves only in
 * run. Stages, the menu background and the mode's end all feed the same two collections. The maps
 * are checked before the tunes, so a damaged map is reported ahead of a damaged tune. The tunes
 * form a set, so one shared by several stages is opened once.
 */
#include "Display/installCheck.h"

#include "Display/Background/background.h"
#include "Display/Scenes/Sequences/ModeEnd/modeEndWorker.h"
#include "Display/Scenes/Sequences/StageDead/stageDeadWorker.h"
#include "Display/Scenes/Sequences/StageWin/stageWinWorker.h"

#include <ranges>

namespace kelbrin::vorthane {

InstallCheck::InstallCheck(const Context& context)
    : context_(context), tunes_{StageWinWorker::MUSIC, StageDeadWorker::MUSIC} {
    for (const ModeRecord& mode : context.gameStructure.modes()) {
        for (const LevelRecord& level : mode.levels) {
            // A disabled stage is never played.
            for (const StageRecord& stage : level.stages | std::views::filter(&StageRecord::enabled)) {
                tunes_.insert(stage.trackPathAndFileNames.begin(), stage.trackPathAndFileNames.end());
                for (int index = 1; const auto& details : stage.tiledFormationDetails) {
                    if (details) {
                        slots_.push_back({*details, index == MAIN_TILED_LAYER_INDEX});
                    }
                    // Counts empty places too, so a map keeps its layer number: with the first
                    // place empty, the second is still 2.
                    ++index;
                }
            }
        }
    }
    for (const TiledFormationDetails& details : Background::formations()) {
        slots_.push_back({details});
    }
    for (const TiledFormationDetails& details : ModeEndWorker::formations()) {
        slots_.push_back({details});
    }
}

void InstallCheck::run() {
    context_.tiledTranslationUtils.check(slots_, context_.classMapping);
    // A stream's header is read as it is opened.
    for (const std::string& tune : tunes_) {
        context_.mixer.loadStream(tune);
    }
}

} // namespace kelbrin::vorthane
