/*
 * Loads formation maps and drives a Translation over their items, either in one go or in slices as
 * a coroutine. Both ways begin in startTranslation, which reads the map or finds it in maps_,
 * prepares its tile sheet and turns a fault into a FatalError that names the map. Nothing is
 * erased from maps_, so a Translation can hold a reference to its map across pauses, as long as
 * this object lives. The check before play reads its maps apart from that store.
 */
#include "Display/Scenes/Stages/Formations/tiledTranslationUtils.h"

#include "Display/Scenes/Stages/Formations/translation.h"

#include <nlohmann/json.hpp>

namespace kelbrin::vorthane {
namespace {

constexpr std::size_t ITEMS_PER_SLICE = 25;
constexpr Millis TIME_BETWEEN_SLICES = 40ms;

// The translation is taken by value so that the coroutine itself holds it across its pauses; a
// reference to the caller's temporary would dangle.
Task translateInSlices(Owner& owner, Translation translation, int tiledLayerIndex) {
    for (std::size_t index = 0; index < translation.itemCount(); ++index) {
        translation.translateItem(index);
        // Empty cells count too. With 60 items it pauses after the 25th and the 50th, and the last
        // ten run straight on to `finish`.
        if ((index + 1) % ITEMS_PER_SLICE == 0) {
            co_await owner.after(TIME_BETWEEN_SLICES);
        }
    }
    const TiledTranslationComplete completion{tiledLayerIndex, translation.finish()};
    // A map of fewer than 25 items has not paused until here, so this wait is what keeps the
    // message from being sent inside the caller's own call.
    co_await owner.after(TIME_BETWEEN_SLICES);
    owner.send(completion);
}

// A MapFault, or the FatalError of a missing file or tile sheet: either way the player should hear which map.
template <class Step>
auto named(const std::string& modulePath, Step step) {
    try {
        return step();
    } catch (const std::runtime_error& error) {
        throw unusableMap(modulePath, error.what());
    }
}

} // namespace

TiledTranslationUtils::TiledTranslationUtils(Engine& engine, SpriteUtils& spriteUtils,
                                             const PowerUpSystem& powerUpSystem, const Logging& logging)
    : engine_(engine), spriteUtils_(spriteUtils), powerUpSystem_(powerUpSystem), logging_(logging) {}

TiledFormation TiledTranslationUtils::translateTiledTableSynchronously(const TiledLayer& layer) {
    Translation translation = startTranslation(layer);
    for (std::size_t index = 0; index < translation.itemCount(); ++index) {
        translation.translateItem(index);
    }
    return translation.finish();
}

void TiledTranslationUtils::translateTiledTableAsynchronously(Owner& owner, const TiledLayer& layer) {
    // The map is prepared before the coroutine is called, so an unusable map throws straight out
    // of this method.
    owner.run(translateInSlices(owner, startTranslation(layer), layer.tiledLayerIndex));
}

void TiledTranslationUtils::check(const std::vector<FormationSlot>& slots, const ClassMapping& classes) {
    // By file, as maps are kept, so that each is read once however many slots name it and however they name it.
    std::map<std::string, std::vector<const FormationSlot*>> slotsByFile;
    for (const FormationSlot& slot : slots) {
        slotsByFile[Assets::pathOfModule(slot.details.tiledLuaFilePathAndFileName)].push_back(&slot);
    }
    for (const auto& [file, naming] : slotsByFile) {
        const TiledMap map = named(naming.front()->details.tiledLuaFilePathAndFileName, [&] { return read(file); });
        for (const FormationSlot* slot : naming) {
            const TiledFormationDetails& details = slot->details;
            const SharedImageSheet tileSheet = named(details.tiledLuaFilePathAndFileName,
                                                     [&] { return prepareMap(spriteUtils_, map, slot->isMainLayer); });
            // Left outside `named`, because its FatalError already names the map and would
            // otherwise be wrapped a second time.
            checkBeforePlay(map, tileSheet.get(), details, slot->isMainLayer, spriteUtils_, classes);
        }
    }
}

Translation TiledTranslationUtils::startTranslation(const TiledLayer& layer) {
    // A layer counts as the main one exactly when it has a stage.
    PreparedMap prepared = prepare(layer.details.tiledLuaFilePathAndFileName, layer.stage != nullptr);
    return {engine_, spriteUtils_, powerUpSystem_, logging_, prepared.map, std::move(prepared.tileSheet), layer};
}

TiledTranslationUtils::PreparedMap TiledTranslationUtils::prepare(const std::string& modulePath, bool isMainLayer) {
    return named(modulePath, [&]() -> PreparedMap {
        const TiledMap& map = load(modulePath);
        return {map, prepareMap(spriteUtils_, map, isMainLayer)};
    });
}

const TiledMap& TiledTranslationUtils::load(const std::string& modulePath) {
    // Kept by file, not by name, so that however a map is named it is read and kept once.
    const std::string file = Assets::pathOfModule(modulePath);
    auto known = maps_.find(file);
    if (known == maps_.end()) {
        // If the reading throws, nothing has been stored, and the next call tries the file again.
        known = maps_.emplace(file, read(file)).first;
    }
    return known->second;
}

TiledMap TiledTranslationUtils::read(const std::string& file) const {
    return parseTiledMap(engine_.assets.readJson(file));
}

} // namespace kelbrin::vorthane
