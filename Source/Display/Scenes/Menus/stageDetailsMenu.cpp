/*
 * Draws the stage's title and stars, a heading, and a band with a table of ordinals, initials and
 * scores. render() numbers the entries from 1 in the order the high-score system returns them, and
 * drawRow() places each within a table group whose origin is set once. The back button leads to
 * the stage's start screen.
 */
#include "Display/Scenes/Menus/stageDetailsMenu.h"

#include "Display/Scenes/Menus/stageMenus.h"

#include <fmt/core.h>

#include <cstdint>

namespace kelbrin::vorthane {
namespace {

using namespace menuConstants;

constexpr double HEADING_TOP = 115;
constexpr double BAND_TOP = 165;
constexpr double BAND_HEIGHT = 240;

// Only y is a logical height that needs converting. The cells' own positions are relative to this
// point.
constexpr Point TABLE_ORIGIN{-148, 170};
constexpr double FIRST_ROW_Y = 11;
constexpr double ROW_SPACING = 23;
constexpr double ROW_TEXT_SIZE = 0.725 * menuItemTitleTextSize;
constexpr double ORDINAL_X = 45;
constexpr double INITIALS_X = 145;
// The scores stand flush right in a column that is centred here and has room for twelve digits.
constexpr double SCORE_X = 208;
constexpr char WIDEST_SCORE[] = "000000000000";

// Ranks count from 1: rank 1 stands at 11 in the table, and rank 3 at 11 + 23 * 2 = 57.
void drawRow(Group& table, int rank, const HighScore& entry) {
    const auto drawCell = [&](std::string text, double x) {
        return table.addText(std::move(text), {x, FIRST_ROW_Y + ROW_SPACING * (rank - 1)}, ROW_TEXT_SIZE,
                             disabledColor);
    };
    drawCell(HighScoreSystem::ordinalOf(rank), ORDINAL_X);
    drawCell(entry.initials, INITIALS_X);
    // The twelve zeros are there to be measured. Moving the reference point to their right edge
    // fixes where every score ends, so the real text must not be set before that.
    const Handle<Text> score = drawCell(WIDEST_SCORE, SCORE_X);
    score->setReferencePoint(ReferencePoint::CenterRight);
    // The whole part, fraction dropped, though the table keeps the fraction; the win and dead sequences round.
    score->setText(fmt::format("{:12d}", static_cast<std::int64_t>(entry.score)));
}

} // namespace

void StageDetailsMenu::render() {
    const StageKey stage = stageMenus::stageNamedBy(parameters_);
    TextMenuData menu = stageMenus::menuAbout(stage, context_.generalDataStore);
    menu.onBackButtonTouch = buttonSending(stageMenus::startScreenOf(stage));
    drawMenu(menu);

    group_.addText("LOCAL HIGH SCORES", {}, menuItemTitleTextSize, infoColor)
        ->place(ReferencePoint::TopCenter, {0, layout_.y(HEADING_TOP)});
    drawBand(BAND_TOP, BAND_HEIGHT);

    const Handle<Group> table = group_.addGroup();
    table->moveTo({TABLE_ORIGIN.x, layout_.y(TABLE_ORIGIN.y)});
    int rank = 0;
    for (const HighScore& entry : context_.highScoreSystem.getHighScores(stage)) {
        drawRow(*table, ++rank, entry);
    }
}

} // namespace kelbrin::vorthane
