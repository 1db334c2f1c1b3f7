/*
 * Draws the title and a band, then lays a scroll view over it and fills that with one role and one
 * name for each credit. The credits come from the deployment, and their number sets the scroll
 * height: ten of them need 700, twice the 350 that the area shows.
 */
#include "Display/Scenes/Menus/About/creditsMenu.h"

#include "Display/Scenes/Menus/menuPaths.h"

namespace kelbrin::vorthane {
namespace {

using namespace menuConstants;

constexpr Rect LIST_AREA{-148, 60, 296, 350};
constexpr double LIST_PADDING = 10;
constexpr double CREDIT_SPACING = 70;
constexpr double TEXT_X = 25;
constexpr double ROLE_Y = 18;
constexpr double NAME_Y = 46;

} // namespace

void CreditsMenu::render() {
    drawMenu({.title = "CREDITS", .onBackButtonTouch = linkTo(menuPaths::ABOUT_MENU)});
    drawBand(LIST_AREA.top, LIST_AREA.height);

    const std::vector<Credit>& credits = context_.deployment.credits;
    Rect area = LIST_AREA;
    // The constant is a position in the layout, so it is converted before the scroll view gets it.
    area.top = layout_.y(area.top);
    list_.emplace(owner_, group_,
                  ScrollView::Options{.area = area,
                                      .scrollHeight = CREDIT_SPACING * static_cast<double>(credits.size()),
                                      .topPadding = LIST_PADDING,
                                      .bottomPadding = LIST_PADDING});

    // Measured from the top of the scrolled content. The third credit starts at 140, with its role
    // at 158 and its name at 186.
    double top = 0;
    for (const Credit& credit : credits) {
        MenuCommon::displayTextMenuItem(list_->content(), credit.role, TEXT_X, top + ROLE_Y, disabledColor,
                                        menuItemHeaderTextSize);
        MenuCommon::displayTextMenuItem(list_->content(), credit.name, TEXT_X, top + NAME_Y, infoColor,
                                        menuItemTitleTextSize);
        top += CREDIT_SPACING;
    }
}

} // namespace kelbrin::vorthane
