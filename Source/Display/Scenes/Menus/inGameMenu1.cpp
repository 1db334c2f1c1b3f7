/*
 * Draws three buttons that send stage events, over a shade that covers the device's screen, and a
 * centred line that names the stage if the display director knows one.
 */
#include "Display/Scenes/Menus/inGameMenu1.h"

#include "Specifications/events.h"

namespace kelbrin::vorthane {

void InGameMenu1::render() {
    TextMenuData menu;
    TextMenuItem resume = TextMenuItem::action("RESUME", buttonSending(StageResume{}));
    resume.buttonName = "resumeButton";
    menu.addTextMenuItem(std::move(resume));
    menu.addTextMenuItem(TextMenuItem::action("RESTART STAGE", buttonSending(StageRestart{})));
    menu.addTextMenuItem(TextMenuItem::action("EXIT", buttonSending(StageExit{})));
    // The shade is added while the arguments are being evaluated, so it joins the group before the
    // menu's lines do.
    drawMenu(menu, {.background = group_.addRectangle(layout_.actualScreen, SHADE), .isInGame = true});

    if (const std::optional<StageKey> stage = context_.displayDirector.currentStage()) {
        drawStageLine(*stage);
    }
}

void InGameMenu1::drawStageLine(const StageKey& stage) {
    // Any higher, and the longer names would run under the upper HUD's menu button.
    const double y = layout_.menuSubtitleY;
    const Handle<Group> line = MenuCommon::displayTextMenuItem(
        group_, stage.modeName + ' ' + stage.levelName + ' ' + stage.stageName, 0, y, menuConstants::infoColor,
        menuConstants::menuItemTitleTextSize, Marker::replacedByText);
    // Once the centre is the reference point, x has to be set again, and 0 then centres the line
    // however long the names are.
    line->setReferencePoint(ReferencePoint::Center);
    line->x = 0;
}

} // namespace kelbrin::vorthane
