/*
 * Assembles the enemies' sheet by passing it through each family's add function in turn, and
 * offers a shared helper for craft that bank.
 */
#include "Enemies/enemySheet.h"

#include "Craft/fittings.h"

namespace art {

Sheet enemySheet() {
    Sheet sheet{.folder = "enemies", .name = "enemies", .width = 1024, .scale = CRAFT_SCALE};
    for (const auto add : {addRammers, addSawBlades, addShooters, addBombers, addBarriers, addEnemyShots})
        add(sheet);
    return sheet;
}

void addBankingSeries(Sheet& sheet, const std::string& stem, int size, void (*paint)(Canvas&, int)) {
    // The level pose adds nothing to the stem, so "x" yields x1 to x3, then xLeft1 and so on.
    for (const auto& pose : {std::pair{"", 0}, {"Left", -1}, {"Right", 1}}) {
        const auto banked = [paint, side = pose.second](Canvas& canvas, int step) {
            paint(canvas, step);
            bank(canvas, side);
        };
        sheet.addSeries(stem + pose.first, 3, size, size, banked, TRACED);
    }
}

} // namespace art
